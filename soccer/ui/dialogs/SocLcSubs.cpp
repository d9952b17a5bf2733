/*
 * Edits a team's rows in place, with position and jersey kept as cell text and the player's id as
 * item data, so that GetLineupRows can read the result straight from the grid. BeginSubItemEdit
 * opens one editor at a time under m_bEditing, and EndSubItemEdit writes the outcome into the
 * cells. Jersey input, from the editor or as plain digits, goes through ShowJersey, which looks
 * the player up in m_roster. InitializeTeam must run before SetRows, as it makes the columns and
 * loads that roster.
 */
#include "soccer/ui/dialogs/SocLcSubs.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "platform/text/Text.h"

namespace {

// The goalkeeper's position is row 0's alone.
const char* const kPositionChoices[] = {"F", "MF", "D"};

}  // namespace

CVXSocLcSubs::CVXSocLcSubs(QWidget* parent) : CQLGridListCtrl(parent) {}

void CVXSocLcSubs::InitializeTeam(const TTmID& team, int variant) {
  m_team = team;
  SetGridFlags(variant ? kReadOnlyFlags : kEditableFlags);
  DeleteAllItems();
  DeleteAllColumns();
  InsertColumn(kPositionColumn, "Pos", kLeft, 50);
  InsertColumn(kJerseyColumn, "#", kLeft, 40);
  InsertColumn(kPlayerColumn, "Player", kLeft, 120);
  m_roster.Load(team);
}

void CVXSocLcSubs::SetRows(const CVXSocSubstitution::Rows& rows) {
  DeleteAllItems();
  for (const CVXSocSubstitution::SRow& shown : rows) {
    const int row = InsertItem(rowCount(), shown.m_sPosition);
    SetItemText(row, kJerseyColumn, shown.m_sJersey);
    SetItemText(row, kPlayerColumn, shown.m_sPlayer);
    // The id in the item data is what GetLineupRows reads back; the name in the cell is for
    // display.
    SetItemData(row, shown.m_player.GetValue());
  }
}

SVXSocLineupRows CVXSocLcSubs::GetLineupRows() const {
  SVXSocLineupRows rows{m_team, {}};
  for (int row = 0; row < rowCount(); ++row)
    rows.m_rows.push_back({TPlrID(GetItemData(row)), GetItemText(row, kPositionColumn),
                           platform::AtoI(GetItemText(row, kJerseyColumn))});
  return rows;
}

void CVXSocLcSubs::ShowPlayer(int row, const TPlrID& player, const std::string& name) {
  // Name and id change together, so a row left without a player holds 0 and not the former id.
  SetItemText(row, kPlayerColumn, player.IsValid() ? name : CVXSocSubsRoster::kNoPlayer);
  SetItemData(row, player.IsValid() ? player.GetValue() : 0);
}

void CVXSocLcSubs::ShowJersey(int row, const std::string& jersey) {
  SetItemText(row, kJerseyColumn, jersey);
  // Runs after each typed digit: on the way to 12, the 1 first shows the player with jersey 1, if
  // there is one, and the 2 then looks up 12.
  const CVXSocSubsRoster::SPlayer* found = m_roster.FindJersey(jersey);
  ShowPlayer(row, found ? found->m_id : TPlrID(), found ? found->m_sName : std::string());
}

void CVXSocLcSubs::BeginSubItemEdit(int row, int column) {
  if (m_bEditing || row < 0 || row >= rowCount()) return;
  if (column == kPositionColumn && row == 0) return;
  CQLGridListCtrl::BeginSubItemEdit(row, column);
  // An opener that gets no editor must reset this, or the first check here would refuse later
  // edits.
  m_bEditing = 1;
  if (column == kPositionColumn) {
    OpenPositionEditor(row);
  } else if (column == kJerseyColumn) {
    OpenJerseyEditor(row);
  } else if (column == kPlayerColumn) {
    OpenPlayerEditor(row);
  } else {
    m_bEditing = 0;
  }
}

void CVXSocLcSubs::OpenPositionEditor(int row) {
  QComboBox* combo = CreateComboEditor(row, kPositionColumn, 0);
  if (!combo) {
    m_bEditing = 0;
    return;
  }
  for (const char* position : kPositionChoices) combo->addItem(position);
  // A position that is no choice stays shown until one is made.
  const QString current = QString::fromStdString(GetItemText(row, kPositionColumn));
  combo->setPlaceholderText(current);
  // Adding the first item to a combo box can select it; the -1 from findText, as for an empty
  // cell, takes that back, so that no position seems chosen.
  combo->setCurrentIndex(combo->findText(current));
}

void CVXSocLcSubs::OpenJerseyEditor(int row) {
  m_sJerseyBeforeEdit = GetItemText(row, kJerseyColumn);
  QLineEdit* edit = CreateEditEditor(row, kJerseyColumn, m_sJerseyBeforeEdit, 0);
  if (!edit) {
    m_bEditing = 0;
    return;
  }
  edit->setMaxLength(int(CVXSocSubsRoster::kJerseyDigits));
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
  // Typing replaces the jersey: the cell is full at two digits.
  edit->selectAll();
  connect(edit, &QLineEdit::textEdited, this,
          [this, row](const QString& text) { ShowJersey(row, text.toStdString()); });
}

void CVXSocLcSubs::OpenPlayerEditor(int row) {
  QComboBox* combo = CreateComboEditor(row, kPlayerColumn, 0);
  if (!combo) {
    m_bEditing = 0;
    return;
  }
  // The entry for no player sits at index 0, so roster entry i is at i + 1; its data 0 matches an
  // empty row's item data.
  combo->addItem(CVXSocSubsRoster::kNoPlayer, 0u);
  for (const CVXSocSubsRoster::SPlayer& player : m_roster.GetPlayers())
    combo->addItem(QString::fromStdString(player.m_sName), player.m_id.GetValue());
  const int current = combo->findData(GetItemData(row));
  combo->setCurrentIndex(current < 0 ? 0 : current);
}

void CVXSocLcSubs::EndSubItemEdit(int row, int column, const char* text, const SSubItemEditEnd& end) {
  // A repeated end of the same edit stops here, as the first one cleared the flag.
  if (!m_bEditing) return;
  m_bEditing = 0;
  if (column == kJerseyColumn) {
    // The editor found players while it was typed in; Escape puts the
    // jersey and its player back.
    ShowJersey(row, text ? std::string(text) : m_sJerseyBeforeEdit);
  } else if (text && column == kPositionColumn && end.m_nIndex >= 0) {
    SetItemText(row, kPositionColumn, text);
  } else if (text && column == kPlayerColumn && end.m_nIndex >= 0) {
    const auto& players = m_roster.GetPlayers();
    // Undoes the shift by the first entry: index 1 is players[0], while index 0 gives -1 and
    // clears the jersey and player.
    const int chosen = end.m_nIndex - 1;
    if (chosen < 0 || chosen >= int(players.size())) {
      SetItemText(row, kJerseyColumn, "");
      ShowPlayer(row, TPlrID(), "");
    } else {
      SetItemText(row, kJerseyColumn, players[chosen].m_sJersey);
      ShowPlayer(row, players[chosen].m_id, players[chosen].m_sName);
    }
  }
  CQLGridListCtrl::EndSubItemEdit(row, column, text, end);
}

void CVXSocLcSubs::keyPressEvent(QKeyEvent* event) {
  const int row = GetFocusedRow();
  // Digits of the top row and of the keypad have the same key codes.
  const bool digit = event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9 && !(event->modifiers() & Qt::ControlModifier);
  // With an editor open, or on another column, the key goes to the base class.
  if (!m_bEditing && digit && row >= 0 && GetCurrentColumn() == kJerseyColumn) {
    const char typed = static_cast<char>('0' + (event->key() - Qt::Key_0));
    ShowJersey(row, CVXSocSubsRoster::AppendDigit(GetItemText(row, kJerseyColumn), typed));
    viewport()->update();
    return;
  }
  CQLGridListCtrl::keyPressEvent(event);
}
