/*
 * Maps goal records to the cells of the goals grid and back. The scorer and both assists share one
 * team cell, which unlocks them, supplies their lists and resets all three when it changes. When a
 * row is built, the team shown is derived from the scorer.
 */
#include "soccer/ui/details/core/GoalRows.h"

#include "engine/foundation/types/Time.h"
#include "platform/text/Text.h"

const std::vector<SDetailColumn>& CVXSocGoalRows::GetColumns() const {
  static const std::vector<SDetailColumn> columns{{"#", 25},          {"Time", 70},         {"Period", 70},
                                                  {"Team", 70},       {"Goal by", 120},     {"Assist by", 110},
                                                  {"2nd Asst by", 110}, {"Goal Description", 195}};
  return columns;
}

int CVXSocGoalRows::CanEditCell(int row, int column) const {
  if (!IsEditable() || column < kTime || column > kDescription) return 0;
  // One range test covers the scorer and both assists, which relies on the three being neighbours
  // in EColumn (4 to 6).
  if (column >= kScorer && column <= kAssist2) return HasTeam(row, kTeam);
  return 1;
}

void CVXSocGoalRows::LoadRecords(std::vector<CVXSocDbGoalRec>& records) const {
  CVXSocDbGoalRec::GetArray(records, open_game::OpenCompID(), TPlrID());
}

CVXSocDbGoalRec CVXSocGoalRows::NewRecord() const {
  CVXSocDbGoalRec goal;
  goal.m_sGoalTime = "00:00";
  return goal;
}

std::vector<std::string> CVXSocGoalRows::RowTexts(const CVXSocDbGoalRec& goal, int number) const {
  // One text for each EColumn value, in that order, since cells are read by column index.
  return {platform::Format("%d", number), goal.m_sGoalTime,          PeriodText(goal.m_nPeriod),
          TeamText(goal.m_PlrID),         PlayerText(goal.m_PlrID),  PlayerText(goal.m_Asst1ID),
          PlayerText(goal.m_Asst2ID),     goal.m_sGoalDesc};
}

void CVXSocGoalRows::OpenEditor(int row, int column, SDetailEditor& editor) const {
  editor.m_kind = SDetailEditor::kDropDown;
  switch (column) {
    case kPeriod:
      editor.m_choices = PeriodChoices();
      break;
    case kTeam:
      editor.m_choices = TeamChoices();
      break;
    case kScorer:
    case kAssist1:
    case kAssist2:
      editor.m_choices = PlayerChoices(row, kTeam);
      break;
    default:
      editor.m_kind = SDetailEditor::kEdit;
  }
}

void CVXSocGoalRows::TakeEdit(int row, int column, const std::string& text, uint32_t value) {
  CVXSocDbGoalRec& goal = RecordAt(row);
  std::vector<std::string>& cells = m_cells[row];
  switch (column) {
    case kTime:
      // The time is stored as TTime formats it, and the cell takes that text instead of the typed
      // one.
      goal.m_sGoalTime = TTime(text, 0).GetFormattedTime(':');
      cells[kTime] = goal.m_sGoalTime;
      return;
    case kPeriod:
      goal.m_nPeriod = static_cast<int32_t>(value);
      break;
    case kTeam:
      // ChangeTeam resets the three player cells, and the three ids must be cleared with them, or
      // the record would keep players of the old team. Choosing the same team again changes
      // nothing.
      if (ChangeTeam(row, kTeam, text, {kScorer, kAssist1, kAssist2}))
        goal.m_PlrID = goal.m_Asst1ID = goal.m_Asst2ID = TPlrID();
      return;
    case kScorer:
      goal.m_PlrID = TPlrID(value);
      break;
    case kAssist1:
      goal.m_Asst1ID = TPlrID(value);
      break;
    case kAssist2:
      goal.m_Asst2ID = TPlrID(value);
      break;
    case kDescription:
      goal.m_sGoalDesc = text;
      break;
    default:
      return;
  }
  // Reached by the columns that show the chosen or typed text unchanged; time and team have
  // already set their cells and returned.
  cells[column] = text;
}
