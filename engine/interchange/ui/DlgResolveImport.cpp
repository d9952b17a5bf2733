/*
 * Lets the user match an item of an imported file to a season team or player, or pick a player for
 * a report. Each public entry stores its candidates and type, then goes through Run, which resets
 * the answer, fills the window and blocks until it closes. The list is rebuilt from the stored
 * records, and each row carries its record's id. Select, Add New and Cancel leave their outcome in
 * m_eChoice and m_ulSelected, which callers read once Run has returned.
 */
#include "engine/interchange/ui/DlgResolveImport.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include "platform/ui/qt/DialogUnits.h"
#include "engine/interchange/ui/DialogControls.h"
#include "engine/ui/dialogs/BannerImage.h"
#include "engine/ui/dialogs/EngineBanner.h"
#include "engine/ui/lists/ListCtrlSortable.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

constexpr int kBannerHeight = 110;

}  // namespace

CTavrixDlgResolveImport::CTavrixDlgResolveImport(QWidget* parent) : QDialog(parent) {
  setObjectName("5034");
  setWindowTitle("Resolve Player/Team");
  const UDialogUnits units(*this);
  resize(units.Size(352, 271));
  m_pSelect = NamedButton(this, "&Select", units.Rect(5, 45, 70, 14));
  m_pUpdate = NamedButton(this, "Select and &Update", units.Rect(96, 45, 70, 14));
  m_pAddNew = NamedButton(this, "&Add New", units.Rect(187, 45, 70, 14));
  QPushButton* cancel = NamedButton(this, "&Cancel", units.Rect(275, 45, 70, 14));
  m_pShowDisabled = new QCheckBox("Show Disabled", this);
  m_pShowDisabled->setObjectName("Show Disabled");
  m_pShowDisabled->setGeometry(units.Rect(275, 10, 70, 10));
  m_pList = new CTavrixListCtrlSortable(this);
  m_pList->setObjectName("ResolveList");
  m_pList->setGeometry(units.Rect(5, 65, 340, 200));
  m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
  m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_pList->setRootIsDecorated(false);
  QPushButton* ok = NamedButton(this, "OK", units.Rect(295, 25, 50, 14));
  // QDialog presses its default button on Enter only while that button is visible, so with this
  // hidden one as the default, Enter presses nothing.
  ok->setDefault(true);
  ok->hide();
  m_pFileItem = NamedText(this, "FileItem", {}, units.Rect(50, 10, 205, 25), Qt::AlignLeft);
  m_pLabels = NamedText(this, "FileItemLabels", {}, units.Rect(6, 10, 39, 25), Qt::AlignRight);
  m_pFileTitle = NamedText(this, "Data from file being imported", "Data from file being imported",
                           units.Rect(50, 0, 120, 8), Qt::AlignLeft);

  platform::ConnectGuarded(m_pSelect, &QPushButton::clicked, this, [this] { OnButtonSelect(eResolveImportSelect); });
  platform::ConnectGuarded(m_pUpdate, &QPushButton::clicked, this,
                           [this] { OnButtonSelect(eResolveImportSelectAndUpdate); });
  connect(m_pAddNew, &QPushButton::clicked, this, [this] { OnButtonAddnew(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  platform::ConnectGuarded(m_pShowDisabled, &QCheckBox::clicked, this, [this] { OnCheckVxResolveDisabled(); });
}

// The candidates are stored before the type is set, because on a window already built SetDlgType
// redraws the list from them at once. Run then fills it again, this time with the new item for the
// best guess.
int CTavrixDlgResolveImport::ResolvePlayer(const std::vector<CTavrixDBPlayerRec>& players, const std::string& item) {
  m_players = players;
  m_players.shrink_to_fit();
  if (m_nType != kPlayer) SetDlgType(kPlayer);
  m_strFileItem = item;
  return Run("Please select the appropriate PLAYER", "Jersey\nFirst Name\nLast Name");
}

int CTavrixDlgResolveImport::ResolveTeam(const std::vector<CTavrixDBTeamRec>& teams, const std::string& item,
                                         int type) {
  m_teams = teams;
  m_teams.shrink_to_fit();
  // A negative type keeps the current one: -1 on a fresh dialog leaves it at kTeam, while 2
  // switches to kTeamSelectOnly.
  if (type != m_nType && type >= 0) SetDlgType(type);
  m_strFileItem = item;
  return Run("Please select the appropriate TEAM", "Location\nNickname\nAbbrev");
}

TPlrID CTavrixDlgResolveImport::SelectPlayerForReport(const std::vector<CTavrixDBPlayerRec>& players,
                                                      const std::string& title) {
  m_players = players;
  m_players.shrink_to_fit();
  if (m_nType != kPlayer) SetDlgType(kPlayer);
  m_strReportTitle = title;
  // Nothing here turns report mode off again, so a dialog used for a report stays in that mode for
  // its life.
  m_bReportMode = true;
  Run("Please select the PLAYER for the " + title + " report", "");
  return GetSelected();
}

// Shows the window for one question. The answer of an earlier run is cleared first, so the members
// hold only what this run chose.
int CTavrixDlgResolveImport::Run(const std::string& caption, const std::string& labels) {
  setWindowTitle(QString::fromStdString(caption));
  m_pLabels->setText(QString::fromStdString(labels));
  m_pFileItem->setText(QString::fromStdString(m_strFileItem));
  m_eChoice = eResolveImportCancelled;
  m_ulSelected = 0;
  OnInitDialog();
  platform::RunModalDialog(*this);
  // The result is derived from the recorded choice and not from the modal loop's own return value,
  // so the two getters and this answer agree.
  return m_eChoice == eResolveImportCancelled ? platform::IDCANCEL : platform::IDOK;
}

// Runs before every showing. InitializeList has to come first, as it puts the title and
// description into the banner that SetUp reads back below.
void CTavrixDlgResolveImport::OnInitDialog() {
  for (QWidget* control : std::initializer_list<QWidget*>{m_pAddNew, m_pUpdate, m_pFileItem, m_pFileTitle})
    control->setVisible(!m_bReportMode);
  m_pShowDisabled->setChecked(m_bShowDisabled);
  InitializeList();
  ShowDataToList();
  // From here on SetDlgType redraws the list itself; before this the columns and rows have not
  // been built.
  m_bInitialized = true;
  // In the select-only type the user must take an existing team.
  m_pAddNew->setEnabled(m_nType != kTeamSelectOnly);
  m_pUpdate->setEnabled(false);
  // The banner is set up on the first run only. Later runs change just its texts through
  // InitializeList, and the window keeps its fixed size.
  if (m_images.isEmpty()) {
    m_images.append(EngineBannerImage());
    UTavrixEngineBanner::SetUp(m_banner, *this, m_banner.GetTitleStr().toUtf8().constData(),
                               m_banner.GetDescStr().toUtf8().constData(), m_images,
                               m_bReportMode ? m_banner.GetHeaderHeight() : kBannerHeight);
    setFixedSize(size());
  }
}

// Sets the columns and banner texts for the type; both team types share the second branch. Widths
// are integer fractions of the list's width: at 800 pixels a player list gets 100, 266 and 266, a
// team list 400, 200 and 133.
void CTavrixDlgResolveImport::InitializeList() {
  m_pList->clear();
  const int width = m_pList->width();
  if (m_nType == kPlayer) {
    m_pList->setHeaderLabels({"Jersey", "First Name", "Last Name"});
    m_pList->setColumnWidth(0, width / 8);
    m_pList->setColumnWidth(1, width / 3);
    m_pList->setColumnWidth(2, width / 3);
    if (m_bReportMode) {
      m_banner.SetTitleText(("PLAYER needed..." + m_strReportTitle).c_str());
      m_banner.SetDescText(
          "The report you selected is designed for a single player only.  Select the player whose stats you wish to "
          "show.");
    } else {
      m_banner.SetTitleText("Problem Resolving Player...");
      m_banner.SetDescText(
          "The player (shown below) does not appear to match any existing player.  Please select the player from "
          "the list that matches the player being imported and click Select. Click Add New if the player does not "
          "exist and needs to be created. Click Select and Update to overwrite the player's information with the "
          "data from the file being imported.");
    }
  } else {
    m_pList->setHeaderLabels({"Location", "Nickname", "Abbrev."});
    m_pList->setColumnWidth(0, width / 2);
    m_pList->setColumnWidth(1, width / 4);
    m_pList->setColumnWidth(2, width / 6);
    m_banner.SetTitleText("Problem Resolving Team...");
    m_banner.SetDescText(
        "The team (shown below) does not appear to match any existing team.  Please select the team from the list "
        "that matches the team being imported and click Select. Click Add New if the team does not exist and needs "
        "to be created. Click Select and Update to overwrite the team's information with the data from the file "
        "being imported.");
  }
}

// Refills the rows from the stored candidates, so it can be called whenever the type or the Show
// Disabled state changes.
void CTavrixDlgResolveImport::ShowDataToList() {
  m_pList->clear();
  const std::vector<STavrixResolveRow> rows = m_nType == kPlayer
                                                  ? ResolvePlayerRows(m_players, m_bShowDisabled, m_bReportMode)
                                                  : ResolveTeamRows(m_teams, m_bShowDisabled);
  for (const STavrixResolveRow& row : rows) {
    auto* item = new QTreeWidgetItem(m_pList);
    for (int column = 0; column < 3; ++column)
      item->setText(column, QString::fromStdString(row.m_cells[static_cast<size_t>(column)]));
    // The id sits in the first column's user role, where GetCurrentSelection looks for it. The row
    // number would not do, since hidden candidates make rows and records differ.
    item->setData(0, Qt::UserRole, row.m_ulId);
  }
  // Clearing the list also dropped its selection, so a refill ends with a new best guess instead
  // of the row picked before.
  if (m_pList->selectedItems().isEmpty()) SelectBestGuess();
}

// The cells are read back from the list and not from the records, so that the index guessed is a
// position in the list as shown. A guess of 2 selects the third row; a negative one selects
// nothing.
void CTavrixDlgResolveImport::SelectBestGuess() {
  std::vector<TResolveRowCells> cells;
  for (int row = 0; row < m_pList->topLevelItemCount(); ++row) {
    const QTreeWidgetItem* item = m_pList->topLevelItem(row);
    cells.push_back({item->text(0).toStdString(), item->text(1).toStdString(), item->text(2).toStdString()});
  }
  const int guess = FindResolveBestGuess(m_strFileItem, cells);
  if (guess >= 0) m_pList->topLevelItem(guess)->setSelected(true);
}

// Besides answering the row, this refreshes m_ulSelected, which OnButtonSelect passes on straight
// afterwards.
int CTavrixDlgResolveImport::GetCurrentSelection() {
  const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
  m_ulSelected = selected.isEmpty() ? 0 : selected.front()->data(0, Qt::UserRole).toUInt();
  return selected.isEmpty() ? -1 : m_pList->indexOfTopLevelItem(selected.front());
}

int CTavrixDlgResolveImport::SetDlgType(int type) {
  if (type == kTeam || type == kPlayer) {
    m_nType = type;
    // Before the first showing only the type is recorded, as OnInitDialog will build the list
    // anyway.
    if (m_bInitialized) {
      InitializeList();
      ShowDataToList();
    }
  } else if (type == kTeamSelectOnly) {
    // No redraw here: the type takes effect at the next OnInitDialog, which disables Add New for
    // it.
    m_nType = type;
  }
  return type;
}

// Serves both select buttons, which differ only in the choice they pass. Without a selected row
// the user is told so and the dialog stays open.
void CTavrixDlgResolveImport::OnButtonSelect(eResolveImport choice) {
  if (GetCurrentSelection() < 0) {
    m_ulSelected = 0;
    platform::ShowMessage("Please select an item before pressing this button!", {}, platform::MB_OK);
    return;
  }
  Finish(choice, m_ulSelected);
}

// Id 0 goes with this choice, because no existing record was selected.
void CTavrixDlgResolveImport::OnButtonAddnew() { Finish(eResolveImportAddNew, 0); }

void CTavrixDlgResolveImport::OnCheckVxResolveDisabled() {
  // Kept in a member so that the next run restores the check box and filters the same way.
  m_bShowDisabled = m_pShowDisabled->isChecked();
  ShowDataToList();
}

// Cancel, Escape and the close box all end here, as QDialog routes the last two to reject. The id
// is zeroed too, so GetSelected answers 0 after a cancel.
void CTavrixDlgResolveImport::reject() {
  m_eChoice = eResolveImportCancelled;
  m_ulSelected = 0;
  QDialog::done(platform::IDCANCEL);
}

// The answer is stored before done ends the modal loop, since Run reads it as soon as the loop
// returns. The call goes to done because accept is empty.
void CTavrixDlgResolveImport::Finish(eResolveImport choice, uint32_t selected) {
  m_eChoice = choice;
  m_ulSelected = selected;
  QDialog::done(platform::IDOK);
}
