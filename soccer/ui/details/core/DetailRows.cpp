/*
 * Holds what the detail grids share whatever their table: the game's teams and rosters, the one
 * open editor, and the texts and choices for teams, players and periods. An edit runs from
 * BeginEdit, which gets the entries from OpenEditor and keeps them, to EndEdit, which turns the
 * chosen index into a value for TakeEdit. Initialize must run first, as the team and player
 * helpers read what it loads.
 */
#include "soccer/ui/details/core/DetailRows.h"

#include "engine/foundation/types/ActiveTeam.h"
#include "platform/text/Text.h"

void CVXSocDetailRows::Initialize() {
  m_tmidHome = GActiveTeam::GetHomeTMID();
  m_tmidVisitor = GActiveTeam::GetVisitorTMID();
  m_sHomeAbbr = m_tmidHome.GetAbbr();
  m_sVisitorAbbr = m_tmidVisitor.GetAbbr();
  const platform::StringArray byJersey{"NUMBER"};
  m_homePlayers.clear();
  m_visitorPlayers.clear();
  CTavrixDBPlayerRec::GetArray(m_homePlayers, m_tmidHome, 1, &byJersey, 1);
  CTavrixDBPlayerRec::GetArray(m_visitorPlayers, m_tmidVisitor, 1, &byJersey, 1);
  // Comes last because building the row texts needs the team ids and abbreviations set above.
  LoadRows();
}

SDetailEditor CVXSocDetailRows::BeginEdit(int row, int column) {
  SDetailEditor editor;
  // The range is tested before CanEditCell, whose overrides may read the row's cells.
  if (m_bEditing || row < 0 || row >= GetRowCount() || !CanEditCell(row, column)) return editor;
  editor.m_sText = GetText(row, column);
  OpenEditor(row, column, editor);
  if (editor.m_kind == SDetailEditor::kNone) return editor;
  m_bEditing = 1;
  m_openKind = editor.m_kind;
  m_openChoices = editor.m_choices;
  for (size_t entry = 0; entry < editor.m_choices.size(); ++entry) {
    // Preselects the first entry that begins with the cell's text: "OT 2" in the period list gives
    // index 3. Without a match the index stays -1.
    if (platform::StartsWithNoCase(editor.m_choices[entry].m_sText, editor.m_sText)) {
      editor.m_nSelected = static_cast<int>(entry);
      break;
    }
  }
  return editor;
}

void CVXSocDetailRows::EndEdit(int row, int column, const std::string* text, int selected) {
  if (!m_bEditing) return;
  // The open state is reset before the text is looked at, so an abandoned edit does not block the
  // next one. For a drop-down the index picks the value: index 2 of the period list passes on 3
  // with the text "OT 1".
  m_bEditing = 0;
  const std::vector<SDetailChoice> choices = std::move(m_openChoices);
  m_openChoices.clear();
  if (!text || row < 0 || row >= GetRowCount()) return;
  if (m_openKind == SDetailEditor::kEdit) {
    TakeEdit(row, column, *text, 0);
  } else if (selected >= 0 && selected < static_cast<int>(choices.size())) {
    TakeEdit(row, column, *text, choices[selected].m_value);
  }
}

bool CVXSocDetailRows::ChangeTeam(int row, int teamColumn, const std::string& team,
                                  std::initializer_list<int> playerColumns) {
  std::vector<std::string>& cells = m_cells[row];
  if (team == cells[teamColumn]) return false;
  cells[teamColumn] = team;
  for (int column : playerColumns) cells[column] = kNone;
  return true;
}

int CVXSocDetailRows::HasTeam(int row, int column) const {
  const std::string& team = GetText(row, column);
  return team == m_sHomeAbbr || team == m_sVisitorAbbr;
}

std::string CVXSocDetailRows::TeamText(const TPlrID& player) const {
  return player.GetTeam() == m_tmidHome ? m_sHomeAbbr : m_sVisitorAbbr;
}

std::string CVXSocDetailRows::PlayerText(const TPlrID& player) {
  if (!player.IsValid()) return kNone;
  // Looked up by id rather than in the loaded rosters, so the text does not depend on who is in
  // those lists.
  CTavrixDBPlayerRec record(player.GetValue());
  record.GetRecord();
  return record.m_sNumber + " " + record.m_sLastName;
}

std::vector<SDetailChoice> CVXSocDetailRows::TeamChoices() const {
  return {{kNone, 0}, {m_sVisitorAbbr, m_tmidVisitor.GetValue()}, {m_sHomeAbbr, m_tmidHome.GetValue()}};
}

// The entries have the same form as PlayerText, which lets BeginEdit find the current player among
// them. Without a team the list is empty and lacks even kNone.
std::vector<SDetailChoice> CVXSocDetailRows::PlayerChoices(int row, int teamColumn) const {
  const std::string& team = GetText(row, teamColumn);
  const std::vector<CTavrixDBPlayerRec>* players = team == m_sHomeAbbr      ? &m_homePlayers
                                                   : team == m_sVisitorAbbr ? &m_visitorPlayers
                                                                            : nullptr;
  if (!players) return {};
  std::vector<SDetailChoice> choices{{kNone, 0}};
  for (const CTavrixDBPlayerRec& player : *players)
    choices.push_back({player.m_sNumber + " " + player.m_sLastName, player.GetAutoNumber()});
  return choices;
}

std::vector<SDetailChoice> CVXSocDetailRows::PeriodChoices() {
  return {{"1", 1}, {"2", 2}, {PeriodText(3), 3}, {PeriodText(4), 4}};
}

std::string CVXSocDetailRows::PeriodText(int32_t period) {
  // 3 gives "OT 1" and 4 gives "OT 2"; values below 3, 0 included, are printed as they are.
  return period < 3 ? platform::Format("%d", period) : platform::Format("OT %d", period - 2);
}
