/*
 * Ties the play-by-play tree to the open game and to its file. A document normally registers with
 * the game when constructed and withdraws in its destructor; in between, GetRoot makes sure that a
 * competition exists, which the other methods build on. Saving passes a digest of the file to the
 * game's statistics, and loading rejects a root of the wrong class.
 */
#include "engine/playbyplay/PbpDoc.h"

#include "engine/foundation/naming/NameGenerator.h"
#include "engine/playbyplay/Competition.h"
#include "engine/playbyplay/PbpGameData.h"
#include "engine/playbyplay/Period.h"
#include "platform/error/Exception.h"

// Made by the document template; never written to a file.
VX_IMPLEMENT_SERIAL(CTavrixPbpDoc, IQelLibEditableObjectDocument, platform::kNoSchema);

using platform::CArchive;

CTavrixPbpDoc::CTavrixPbpDoc() : CTavrixPbpDoc(1) {}

CTavrixPbpDoc::CTavrixPbpDoc(int registerWithGame) {
  if (registerWithGame) ITavrixPbpGameData::Get().SetDocument(this);
}

CTavrixPbpDoc::~CTavrixPbpDoc() {
  // Neither the open game nor the nodes may keep a document that is gone.
  ITavrixPbpGameData& game = ITavrixPbpGameData::Get();
  // Each registration is cleared only if it still names this document, so destroying an old
  // document does not detach a newer one.
  if (game.GetDocument() == this) game.SetDocument(nullptr);
  if (ITavrixEditableObject::GetDocument() == this) ITavrixEditableObject::SetDocument(nullptr);
}

IQelLibEditableObject* CTavrixPbpDoc::GetRoot() {
  // The base's version is named explicitly, since a plain GetRoot() would call this override again
  // without end.
  if (!IQelLibEditableObjectDocument::GetRoot()) SetRoot(new CTavrixCompetition);
  return IQelLibEditableObjectDocument::GetRoot();
}

CTavrixCompetition* CTavrixPbpDoc::GetCompetition() {
  // The cast is unchecked. It relies on the root being a competition, which is what GetRoot and
  // DeleteContents create and what Serialize insists on after loading.
  return static_cast<CTavrixCompetition*>(GetRoot());
}

void CTavrixPbpDoc::DeleteContents() {
  IQelLibEditableObjectDocument::DeleteContents();
  // Comes after the base's clearing, which would otherwise act on the new root as well.
  SetRoot(new CTavrixCompetition);
}

int CTavrixPbpDoc::GenerateFilePath() {
  CTavrixCompetition* root = GetCompetition();
  uint32_t compId = root->GetCOMPID();
  // 0xFFFFFFFF is -1 as an unsigned number. With a root id of -1 and open game 1234, the root
  // becomes 1234 and the path is made for 1234; with no open game both use 0.
  if (compId == 0 || compId == 0xFFFFFFFFu) {
    compId = ITavrixPbpGameData::Get().GetOpenCompIDValue();
    root->SetCOMPID(compId);
  }
  SetFirstSavePath(GTavrixNameGenerator::GetPbpFilePath(compId));
  return 1;
}

void CTavrixPbpDoc::RefreshVolatileData() {
  for (IQelLibEditableObject* object = GetRoot()->GetHeadChild(); object;
       object = object->GetNext())
    if (auto* period = dynamic_cast<CTavrixPeriod*>(object)) period->RefreshGIPs();
}

void CTavrixPbpDoc::ResetAllStatsSetFlags() { GetCompetition()->ResetAllStatsSetFlags(); }

void CTavrixPbpDoc::OnSaveDocument(const std::filesystem::path& file) {
  IQelLibEditableObjectDocument::OnSaveDocument(file);
  // The digest is asked for after the base has saved, so that it describes the new bytes. A
  // document that is not the active one leaves the recorded digest alone.
  if (ITavrixActiveCompDocument::GetActiveDocument() == this) ITavrixPbpGameData::Get().RecordFileDigest(GetFileDigest());
}

void CTavrixPbpDoc::Serialize(CArchive& archive) {
  archive.SerializeClass(VX_RUNTIME_CLASS(IQelLibEditableObjectDocument));
  IQelLibEditableObjectDocument::Serialize(archive);
  // Asks the base, because this class's GetRoot would create an empty competition where none was
  // read. A null root is accepted, and the next GetRoot call fills it in.
  IQelLibEditableObject* root = IQelLibEditableObjectDocument::GetRoot();
  if (archive.IsLoading() && root && !root->IsKindOf(VX_RUNTIME_CLASS(CTavrixCompetition)))
    throw platform::CArchiveException(platform::CArchiveException::badClass, archive.GetFileName(),
                                      "The root is not a competition.");
}
