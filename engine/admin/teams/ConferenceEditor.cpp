/*
 * Keeps one season and one working copy of a conference, and carries edits from there into the
 * season's store. ChooseSeason has to come first, because loading, adding and the default import
 * calls pass m_sSeason on. Load then fills m_conference, ShouldSave compares typed values with it,
 * and Save, Delete and SetDefaultImport act on it, changing nothing when it is not valid.
 */
#include "engine/admin/teams/ConferenceEditor.h"

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/ui/Prompt.h"

CTavrixConferenceEditor::~CTavrixConferenceEditor() { GTavrixActiveCompClient::SynchronizeOpenSeasonDatabases(); }

bool CTavrixConferenceEditor::ChooseSeason(const std::string& season) {
  // The comparison is exact, so a name that differs only in case opens the season again.
  if (season == m_sSeason) return false;
  m_sSeason = season;
  GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
  m_conference.Reset();
  return true;
}

void CTavrixConferenceEditor::ClearSeason() {
  m_sSeason.clear();
  m_conference.Reset();
}

void CTavrixConferenceEditor::Load(uint32_t id) {
  if (id == 0) {
    m_conference.Reset();
  } else if (id != m_conference.GetConfID()) {
    m_conference.Set(id, m_sSeason);
  }
}

bool CTavrixConferenceEditor::ShouldSave(const std::string& identifier, const std::string& printName,
                                         const std::vector<uint32_t>& teams) const {
  if (!m_conference.IsValid()) return false;
  // The typed values go into a copy, so asking leaves the loaded conference untouched.
  CTavrixConference edited = m_conference;
  edited.SetConfName(identifier);
  edited.SetConfPrintName(printName);
  edited.SetTeamIdArray(teams);
  return !edited.IsSimilar(m_conference);
}

int CTavrixConferenceEditor::Save(const std::string& identifier, const std::string& printName,
                                  const std::vector<uint32_t>& teams, bool unasked) {
  if (!unasked && platform::ShowMessage("Save Information to Updated Conference?", {},
                                        platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2) !=
                      platform::IDYES)
    return 0;
  // This test follows the question: without a conference, -1 comes back only after a yes or when
  // unasked, and declining gives 0.
  if (!m_conference.IsValid()) return -1;
  m_conference.SetConfName(identifier);
  m_conference.SetConfPrintName(printName);
  // The list is emptied first, or teams taken out by the user would stay in the conference.
  m_conference.RemoveAllTeams();
  for (uint32_t team : teams) m_conference.AddTeam(team);
  return m_conference.SaveToRegistry() ? 1 : 0;
}

uint32_t CTavrixConferenceEditor::AddNew() {
  if (!m_conference.Set(0, m_sSeason)) return 0;
  m_conference.SetConfName("Add New Conference");
  m_conference.SetConfPrintName("New Conf");
  if (!m_conference.SaveToRegistry()) {
    // Without the reset, the conference that was not written would stay loaded and a later Save
    // could store it.
    m_conference.Reset();
    return 0;
  }
  return m_conference.GetConfID();
}

int CTavrixConferenceEditor::Delete() {
  if (!m_conference.IsValid()) return 0;
  if (platform::ShowMessage("Are You Sure You Want To Delete Selected Conference?", {},
                            platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2) != platform::IDYES)
    return 0;
  // The id is taken before Reset wipes it. If conference 5 is deleted and the default is 5, the
  // default becomes 0; a default of 3 stays.
  const uint32_t deleted = m_conference.GetConfID();
  m_conference.DeleteFromRegistry();
  m_conference.Reset();
  uint32_t defaultId = 0;
  if (CTavrixConference::GetDefaultImport(m_sSeason, &defaultId) && defaultId == deleted)
    CTavrixConference::SetDefaultImport(m_sSeason, 0);
  return 1;
}

int CTavrixConferenceEditor::SetDefaultImport() {
  if (!m_conference.IsValid()) return 0;
  return CTavrixConference::SetDefaultImport(m_sSeason, m_conference.GetConfID());
}

std::string CTavrixConferenceEditor::GetDefaultImportName() const {
  uint32_t id = 0;
  if (!CTavrixConference::GetDefaultImport(m_sSeason, &id) || id == 0) return {};
  return CTavrixConference(id, m_sSeason).GetConfName();
}
