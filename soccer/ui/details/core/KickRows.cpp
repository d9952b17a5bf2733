/*
 * Finds out whether the season database has a shootout table and maps the game's shots to grid
 * rows and back. A shot whose m_nOrd is 0 has no order number yet and gets one in SaveRecord. The
 * team cell of a loaded row is derived from the kicker, and choosing another team clears the
 * kicker.
 */
#include "soccer/ui/details/core/KickRows.h"

#include "engine/database/seasondb/SeasonDBClient.h"
#include "platform/error/Exception.h"

namespace {

// Neither 0 nor -1.
bool HasKicker(const TPlrID& player) { return player.IsValid(); }

// Used for the cells and for the drop-down entries alike, so BeginEdit can find the current result
// in its list. Values outside the three cases read as kNone.
std::string ResultText(int32_t result) {
  switch (result) {
    case CVXSocDBShootoutRec::RESULT_MISSED:
      return "Missed";
    case CVXSocDBShootoutRec::RESULT_SCORED:
      return "Made";
    case CVXSocKickRows::RESULT_NO_SHOT:
      return "No Shot";
    default:
      return CVXSocDetailRows::kNone;
  }
}

}  // namespace

int CVXSocKickRows::HasShootoutTable() {
  // A database exception ends in the same answer as a missing table, so the shootout dialog is not
  // opened then.
  try {
    platform::CDaoDatabase& season = *GTavrixSeasonDBClient::GetSeasonDB();
    for (int index = 0; index < season.GetTableDefCount(); ++index) {
      platform::CDaoTableDefInfo table;
      season.GetTableDefInfo(index, table);
      if (table.m_strName == "SHOOTOUT") return 1;
    }
  } catch (const platform::CException&) {
  }
  return 0;
}

const std::vector<SDetailColumn>& CVXSocKickRows::GetColumns() const {
  static const std::vector<SDetailColumn> columns{{"Team", 75}, {"Player", 150}, {"Result", 100}};
  return columns;
}

int CVXSocKickRows::CanEditCell(int, int column) const {
  // The row is not consulted, so a player cell opens without a team too; PlayerChoices then gives
  // an empty list and the edit changes nothing.
  return IsEditable() && column >= kTeam && column <= kResult;
}

void CVXSocKickRows::LoadRecords(std::vector<CVXSocDBShootoutRec>& records) const {
  CVXSocDBShootoutRec::GetArray(records, open_game::OpenCompID(), TPlrID());
}

void CVXSocKickRows::SaveRecord(CVXSocDBShootoutRec& kick) const {
  if (kick.m_nOrd == 0 && HasKicker(kick.m_PlrID)) {
    // The number is drawn when the shot is saved, not when its row is added, and a new shot
    // without a kicker draws none.
    kick.m_nOrd = CVXSocDBShootoutRec::GetNextOrder();
    if (!kick.m_CompID.IsValid()) kick.m_CompID = open_game::OpenCompID();
    if (kick.HasRequiredData()) kick.AddRecord();
  } else if (kick.HasRequiredData()) {
    kick.SetRecord();
  }
}

std::vector<std::string> CVXSocKickRows::RowTexts(const CVXSocDBShootoutRec& kick, int) const {
  // Without a kicker the team reads kNone, as the player column does, so a new row names no team.
  const std::string team = HasKicker(kick.m_PlrID) ? kick.m_PlrID.GetTeam().GetAbbr() : std::string(kNone);
  return {team, PlayerText(kick.m_PlrID), ResultText(kick.m_nResult)};
}

void CVXSocKickRows::OpenEditor(int row, int column, SDetailEditor& editor) const {
  editor.m_kind = SDetailEditor::kDropDown;
  switch (column) {
    case kTeam:
      editor.m_choices = TeamChoices();
      break;
    case kPlayer:
      editor.m_choices = PlayerChoices(row, kTeam);
      break;
    default:
      // Counts through the result values, so they must be consecutive up to RESULT_NO_SHOT; a gap
      // would add another kNone entry. TakeEdit reverses the cast to uint32_t.
      for (int32_t result = CVXSocDBShootoutRec::RESULT_NONE; result <= RESULT_NO_SHOT; ++result)
        editor.m_choices.push_back({ResultText(result), static_cast<uint32_t>(result)});
  }
}

void CVXSocKickRows::TakeEdit(int row, int column, const std::string& text, uint32_t value) {
  CVXSocDBShootoutRec& kick = RecordAt(row);
  switch (column) {
    case kTeam:
      if (ChangeTeam(row, kTeam, text, {kPlayer})) kick.m_PlrID = TPlrID();
      return;
    case kPlayer:
      kick.m_PlrID = TPlrID(value);
      break;
    case kResult:
      kick.m_nResult = static_cast<int32_t>(value);
      break;
    default:
      return;
  }
  m_cells[row][column] = text;
}
