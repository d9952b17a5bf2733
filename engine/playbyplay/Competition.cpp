/*
 * Implements the root of the play-by-play tree, whose one field of its own is the competition id.
 * The id serves both the label and the stored record, and in both an id of 0 gives way to the open
 * game's id: the label only looks it up, while archiving writes it into the member. Work on
 * periods is passed to the tree base, and its results are cast back to the period class.
 */
#include "engine/playbyplay/Competition.h"

#include "engine/foundation/types/TmID.h"
#include "engine/playbyplay/PbpGameData.h"
#include "engine/playbyplay/Period.h"

VX_IMPLEMENT_SERIAL(CTavrixCompetition, ITavrixEditableObject, platform::VERSIONABLE_SCHEMA | 60);

using platform::CArchive;

namespace {

// The newest competition schema that is read in the older node form.
constexpr uint32_t kLastOlderFormSchema = 1;

}  // namespace

CTavrixCompetition* CTavrixCompetition::Clone() const { return new CTavrixCompetition(*this); }

std::string CTavrixCompetition::GetString() const {
  ITavrixPbpGameData& data = ITavrixPbpGameData::Get();
  TTmID visitor, home;
  // A failed look-up resets both ids, so a half-filled pair never reaches the label. With no game
  // open the names are empty and the text is just " at ".
  if (!data.GetCompetitionTeams(m_nCompID ? m_nCompID : data.GetOpenCompIDValue(), visitor, home))
    visitor = home = TTmID();
  return data.GetTeamShortName(visitor) + " at " + data.GetTeamShortName(home);
}

int CTavrixCompetition::AddPeriod(CTavrixPeriod* period, CTavrixPeriod* after) {
  return AddObject(period, after);
}

int CTavrixCompetition::DeletePeriod(CTavrixPeriod* period) { return DeleteObject(period); }

CTavrixPeriod* CTavrixCompetition::GetHeadPeriod() const {
  return dynamic_cast<CTavrixPeriod*>(GetHeadChild());
}

CTavrixPeriod* CTavrixCompetition::GetTailPeriod() const {
  return dynamic_cast<CTavrixPeriod*>(GetTailChild());
}

// --- archive ---

void CTavrixCompetition::SerializeHeader(CArchive& archive) {
  // Storing gives false without asking for a schema. On loading, schema 1 gives true and schema 2
  // gives false.
  SerializeEngineHeader(archive, archive.IsLoading() && archive.GetObjectSchema() <= kLastOlderFormSchema);
}

void CTavrixCompetition::SerializeFields(CArchive& archive) {
  ITavrixEditableObject::SerializeFields(archive);
  if (archive.IsLoading()) archive >> m_nCompID;
  // Standing between the read and the write, this one test serves both directions. Storing
  // therefore also changes the object in memory, and the id stays 0 when no game is open.
  if (m_nCompID == 0) m_nCompID = ITavrixPbpGameData::Get().GetOpenCompIDValue();
  if (archive.IsStoring()) archive << m_nCompID;
}
