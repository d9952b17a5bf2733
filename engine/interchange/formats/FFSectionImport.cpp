// Reading a section's records from a roster file and matching them with the
// players of its team.
#include <algorithm>

#include "engine/database/teams/PlayerRec.h"
#include "engine/interchange/ImportChooser.h"
#include "engine/interchange/formats/FFDataRecord.h"
#include "engine/interchange/formats/FFSection.h"
#include "platform/ui/Prompt.h"

namespace {

// The characters no value of a roster file may hold, and line ends.
bool IsDropped(char byte) {
  switch (byte) {
    case '\n':
    case '\r':
    case '<':
    case '>':
    case '{':
    case '}':
    case '[':
    case ']':
      return true;
    default:
      return false;
  }
}

bool SamePlayer(const CTavrixDBPlayerRec& candidate, const CTavrixDBPlayerRec& player) {
  return platform::CompareNoCase(candidate.m_sNumber, player.m_sNumber) == 0 &&
         platform::CompareNoCase(candidate.m_sFirstName, player.m_sFirstName) == 0 &&
         platform::CompareNoCase(candidate.m_sLastName, player.m_sLastName) == 0;
}

}  // namespace

int CTavrixFFSection::ReadSection(const std::string& file, size_t& from, std::string& importText) {
  const bool separated = m_sSectionSep.size() == 1;
  const size_t before = importText.size();
  size_t at = std::min(from, file.size());
  for (; at < file.size(); ++at) {
    const char byte = file[at];
    if (separated && byte == m_sSectionSep[0]) {
      ++at;
      break;
    }
    if (!IsDropped(byte)) importText += byte;
  }
  from = at;
  return static_cast<int>(importText.size() - before);
}

int CTavrixFFSection::GetSection(const std::string& importText) {
  size_t position = 0;
  while (position < importText.size()) {
    auto record = std::make_shared<CTavrixFFDataRecord>(this, m_aFields);
    m_aDataRecords.push_back(record);
    const int taken = record->GetRecord(importText, position);
    if (taken < 0) return taken;
    if (taken == 0) {
      m_aDataRecords.pop_back();
      break;
    }
    position += static_cast<size_t>(taken);
  }
  return static_cast<int>(position);
}

int CTavrixFFSection::ResolvePlayers() {
  const TTmID team(m_ulMasterValue);
  std::vector<CTavrixDBPlayerRec> candidates;
  if (team.IsValid()) {
    const platform::StringArray byNumber = {"NUMBER"};
    CTavrixDBPlayerRec::GetArray(candidates, team, 0, &byNumber, 1);
  }
  for (const auto& record : m_aDataRecords) {
    CTavrixDBPlayerRec player = record->GetPlayer(m_ulMasterValue);
    if (m_bNewTeam && !player.IsTeamPlayer()) {
      record->SetMasterValue(AddPlayerDBRecord(player));
      if (!WriteAtOnce(*record)) return 0;
      continue;
    }
    bool resolved = false;
    for (auto candidate = candidates.begin(); candidate != candidates.end(); ++candidate) {
      candidate->m_sNumber = platform::TrimLeft(candidate->m_sNumber);
      if (SamePlayer(*candidate, player)) {
        record->SetMasterValue(candidate->GetAutoNumber());
        record->SetUpdateDB(0);
        candidates.erase(candidate);
        resolved = true;
        break;
      }
      if (player.IsTeamPlayer()) {
        record->SetMasterValue(team.GetTeamPlayer());
        record->SetUpdateDB(0);
        resolved = true;
        break;
      }
    }
    if (!resolved && !ResolvePlayersDialog(player, candidates, *record)) return 0;
  }
  return 1;
}

int CTavrixFFSection::ResolvePlayersDialog(const CTavrixDBPlayerRec& player,
                                           std::vector<CTavrixDBPlayerRec>& candidates, CTavrixFFDataRecord& record) {
  const STavrixResolveAnswer answer = ITavrixImportChooser::AskResolvePlayer(
      candidates, JoinResolveItem(player.m_sNumber, player.m_sFirstName, player.m_sLastName));
  if (answer.m_nModalResult != platform::IDOK) return 0;
  switch (answer.m_eChoice) {
    case eResolveImportAddNew: {
      // The new row takes the file's values at once, so that no placeholder
      // is left when a later player is not resolved.
      CTavrixDBPlayerRec placeholder = player;
      placeholder.m_sNumber = "0";
      placeholder.m_sFirstName = " ";
      placeholder.m_sLastName = "Add New Player";
      record.SetMasterValue(AddPlayerDBRecord(placeholder));
      if (!WriteAtOnce(record)) return 0;
      break;
    }
    case eResolveImportSelect:
    case eResolveImportSelectAndUpdate:
      record.SetMasterValue(answer.m_ulSelected);
      record.SetUpdateDB(answer.m_eChoice == eResolveImportSelectAndUpdate ? 1 : 0);
      break;
    default:
      return 0;
  }
  const auto chosen = std::find_if(candidates.begin(), candidates.end(), [&](const CTavrixDBPlayerRec& candidate) {
    return candidate.GetAutoNumber() == record.GetMasterValue();
  });
  if (chosen != candidates.end()) candidates.erase(chosen);
  return 1;
}

TPlrID CTavrixFFSection::AddPlayerDBRecord(CTavrixDBPlayerRec& player) {
  player.m_lTmID = static_cast<int32_t>(m_ulMasterValue);
  if (!player.AddRecord()) return TPlrID();
  return TPlrID(player.GetAutoNumber());
}

bool CTavrixFFSection::WriteAtOnce(CTavrixFFDataRecord& record) {
  if (!record.GetMasterValue() || !record.UpdateDBFields()) return false;
  record.SetUpdateDB(0);  // written: UpdateDatabase need not write it again
  return true;
}

int CTavrixFFSection::UpdateDatabase() {
  for (const auto& record : m_aDataRecords)
    if (record->GetUpdateDB() && !record->UpdateDBFields()) return 0;
  return 1;
}

void CTavrixFFSection::ReportMissingColumn(const std::string& column) {
  platform::StringArray& reported = *m_pMissingColumns;
  if (std::find(reported.begin(), reported.end(), column) != reported.end()) return;
  reported.push_back(column);
  platform::ShowMessage("The following field could not be found in your database " + column);
}
