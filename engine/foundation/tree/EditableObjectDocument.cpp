/*
 * Turns an object tree into bytes in memory and puts those bytes on disk, and reads such a file
 * back into a tree. A change arrives through SaveDocument or SaveDocumentFrom, which mark what has
 * to be stored. SaveNoted then holds the save, looks for the first file, or passes on to WriteTo,
 * OnSaveDocument and StoreForSave. StoreForSave uses up the marks and either extends the kept
 * archive or builds a new one. A failed store or write drops that archive, so the next save stores
 * everything.
 */
#include "engine/foundation/tree/EditableObjectDocument.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <system_error>
#include <vector>

#include "engine/foundation/tree/EditableObject.h"
#include "platform/archive/AtomicFile.h"
#include "platform/archive/Digest.h"
#include "platform/error/Exception.h"
#include "platform/sys/FileSearch.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

VX_IMPLEMENT_SERIAL(IQelLibEditableObjectDocument, platform::CObject,
                    platform::VERSIONABLE_SCHEMA | 120);

namespace fs = std::filesystem;
using platform::CArchive;

namespace {

// The newest document schema of the old form, whose root has no object tag.
constexpr uint32_t kLastOldFormSchema = 10;
// The longest error text shown when a save fails.
constexpr size_t kMaxErrorText = 255;

#ifdef NDEBUG
bool g_bCheckPartialStores = false;
#else
bool g_bCheckPartialStores = true;
#endif

// The regular files that a search for the path finds.
std::vector<fs::path> FindFiles(const fs::path& path) {
  // A bare name such as a.qel has an empty parent path, so the search is given the current folder
  // instead.
  return platform::FindFiles(path.has_parent_path() ? path.parent_path() : fs::path("."),
                             path.filename().string());
}
}  // namespace

IQelLibEditableObjectDocument::~IQelLibEditableObjectDocument() { delete m_pRoot; }

void IQelLibEditableObjectDocument::Serialize(CArchive& archive) {
  if (archive.IsStoring()) {
    archive.WriteObject(GetRoot());
    return;
  }
  // Schema 10 still takes this branch, 11 does not. The root must exist beforehand, because it
  // reads its own part in place.
  if (archive.GetObjectSchema() <= kLastOldFormSchema) {
    IQelLibEditableObject* root = GetRoot();
    if (!root)
      throw platform::CArchiveException(platform::CArchiveException::badClass,
                                        archive.GetFileName(), "The document has no root to read.");
    root->Serialize(archive);
    return;
  }
  delete m_pRoot;
  // ReadObject can throw; a null root keeps the destructor or DeleteContents from deleting the old
  // tree twice.
  m_pRoot = nullptr;
  m_pRoot = static_cast<IQelLibEditableObject*>(
      archive.ReadObject(VX_RUNTIME_CLASS(IQelLibEditableObject)));
}

void IQelLibEditableObjectDocument::DeleteContents() {
  delete m_pRoot;
  m_pRoot = nullptr;
  // The kept archive and the noted change describe objects that were just deleted, so they must go
  // together with the root.
  m_pLastSave.reset();
  m_pChangedFrom = nullptr;
  m_bStoreWhole = 0;
  m_sFilePath.clear();
  m_sFirstSavePath.clear();
  m_sFileDigest.clear();
  m_bFirstSave = 1;
}

int IQelLibEditableObjectDocument::OnNewDocument() {
  DeleteContents();
  return 1;
}

int IQelLibEditableObjectDocument::OnOpenDocument(const fs::path& file) {
  DeleteContents();
  try {
    CArchive archive(file, CArchive::load);
    Serialize(archive);
    m_sFileDigest = platform::Sha256Hex(archive.GetBytes());
  } catch (...) {
    DeleteContents();
    throw;
  }
  return 1;
}

void IQelLibEditableObjectDocument::OnSaveDocument(const fs::path& file) {
  const std::vector<uint8_t>& bytes = StoreForSave();
  try {
    platform::ReplaceFileBytes(file, bytes);
  } catch (...) {
    // The file still holds the old bytes while the kept archive holds the new ones. The digest is
    // left alone and so still matches the file.
    m_pLastSave.reset();
    throw;
  }
  m_sFileDigest = platform::Sha256Hex(bytes);
}

const std::vector<uint8_t>& IQelLibEditableObjectDocument::StoreForSave() {
  // The order of the tests matters: the relink count rises when objects are deleted out of a tree,
  // so it must match before m_pChangedFrom is dereferenced. The count is shared by all trees, so
  // relinking in another document also leads to a whole store here.
  const bool partial = m_pLastSave && m_pChangedFrom && !m_bStoreWhole &&
                       IQelLibEditableObject::RelinkCount() == m_nRelinksAtLastSave &&
                       m_pChangedFrom->HasPartIn(*m_pLastSave);
  IQelLibEditableObject* changedFrom = m_pChangedFrom;
  m_pChangedFrom = nullptr;
  m_bStoreWhole = 0;
  m_bLastSavePartial = partial;
  try {
    if (partial) {
      changedFrom->StoreRestOfTree(*m_pLastSave);
      if (g_bCheckPartialStores) {
        // This archive does not keep positions, so storing into it leaves the positions recorded
        // for m_pLastSave intact.
        CArchive whole;
        Serialize(whole);
        if (whole.GetBytes() != m_pLastSave->GetBytes()) {
          std::fputs("A partial store of a document differs from its whole store.\n", stderr);
          std::abort();
        }
      }
    } else {
      m_pLastSave = std::make_unique<CArchive>();
      m_pLastSave->KeepPositions();
      Serialize(*m_pLastSave);
    }
  } catch (...) {
    m_pLastSave.reset();
    throw;
  }
  m_nRelinksAtLastSave = IQelLibEditableObject::RelinkCount();
  return m_pLastSave->GetBytes();
}

std::string IQelLibEditableObjectDocument::DigestOfContents() {
  CArchive archive;
  Serialize(archive);
  return platform::Sha256Hex(archive.GetBytes());
}

IQelLibEditableObject* IQelLibEditableObjectDocument::GetRoot() { return m_pRoot; }

int IQelLibEditableObjectDocument::NumberOfItems() {
  IQelLibEditableObject* root = GetRoot();
  return root ? root->NumberOfObjects(1) : 0;
}

int IQelLibEditableObjectDocument::WriteTo(const fs::path& file) {
  try {
    OnSaveDocument(file);
    return 1;
  } catch (const platform::CException& error) {
    m_bWriteFailed = 1;
    platform::ShowMessage(platform::FirstCharacters(error.GetErrorMessage(), kMaxErrorText), {},
                          platform::MB_OK);
    return 0;
  }
}

bool IQelLibEditableObjectDocument::CheckPartialStores(bool checked) {
  const bool was = g_bCheckPartialStores;
  g_bCheckPartialStores = checked;
  return was;
}

int IQelLibEditableObjectDocument::SaveDocument() {
  m_bStoreWhole = 1;
  return SaveNoted();
}

int IQelLibEditableObjectDocument::SaveDocumentFrom(IQelLibEditableObject* changed) {
  if (!m_pLastSave || !changed || !changed->HasPartIn(*m_pLastSave))
    m_bStoreWhole = 1;
  else
    NoteChangeAt(changed);
  return SaveNoted();
}

void IQelLibEditableObjectDocument::NoteChangeAt(IQelLibEditableObject* changed) {
  if (!m_pLastSave || !changed->HasPartIn(*m_pLastSave)) return;
  // Keeps the earliest part: after changes at 400 and 900 it stays at 400, and one at 250 then
  // replaces it. Comparing the saved number avoids touching the earlier object.
  if (!m_pChangedFrom || changed->GetStoredAt() < m_nChangedFromAt) {
    m_pChangedFrom = changed;
    m_nChangedFromAt = changed->GetStoredAt();
  }
}

int IQelLibEditableObjectDocument::SaveNoted() {
  m_bWriteFailed = 0;
  // Returns with the marks still set, so the save after the last hold ends covers every change
  // made meanwhile.
  if (m_nHeldSaves > 0) return 1;
  if (m_bFirstSave) return FirstTimeSave();
  return WriteTo(m_sFilePath);
}

int IQelLibEditableObjectDocument::GenerateFilePath() {
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  std::error_code error;
  fs::path folder = fs::current_path(error);
  // Only forms a name and creates no file. If the current folder cannot be read, the path is just
  // the name.
  m_sFirstSavePath = folder / platform::Format("QelTemp%d.qel", std::rand());
  return 1;
}

fs::path IQelLibEditableObjectDocument::GetFilePath() const { return m_sFilePath; }

int IQelLibEditableObjectDocument::FirstTimeSave() {
  if (m_sFirstSavePath.empty() && !GenerateFilePath()) return 0;
  std::vector<fs::path> found = FindFiles(m_sFirstSavePath);
  // Leaves m_bFirstSave set, so the next save searches again.
  if (found.size() != 1) return 0;
  m_sFilePath = found.front();
  m_bFirstSave = 0;
  return WriteTo(m_sFilePath);
}
