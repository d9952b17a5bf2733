/*
 * Shows the seasons in a list with buttons to add, edit, delete and update them. The rules sit in
 * m_page: selecting a season asks it which buttons apply and which entry mode to show, and
 * deleting and updating are passed on to it. Refill is the common way back to the starting state,
 * with a fresh list, no selection and the season buttons off; it runs when the page is built or
 * shown and after a successful change by dialog or delete.
 */
#include "engine/admin/ui/PPSeasons.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "engine/admin/ui/DlgEditSeason.h"
#include "engine/database/lists/ui/RecordLists.h"
#include "engine/ui/buttons/ButtonST.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

// Hands back the button it was given, so a button can be created and named within the
// constructor's initializer list.
QPushButton* AddButton(QPushButton* button, const char* id, const char* text) {
  button->setObjectName(id);
  button->setText(text);
  return button;
}

}  // namespace

CTavrixPPSeasons::CTavrixPPSeasons(const std::string& currentSeason, QWidget* parent)
    : QWidget(parent),
      m_page(currentSeason),
      m_pList(new QListWidget(this)),
      m_pEntryMode(new QLabel(kNoSelection, this)),
      m_pAdd(AddButton(new QPushButton(this), "6005", "&Add")),
      m_pEdit(AddButton(new QPushButton(this), "6006", "&Edit")),
      m_pDelete(AddButton(new QPushButton(this), "6007", "&Delete")),
      m_pUpdate(new CTavrixButtonST(this)) {
  setObjectName("Seasons");
  m_pList->setObjectName("6008");
  m_pEntryMode->setObjectName("6010");
  AddButton(m_pUpdate, "6179", "&Update");
  m_pUpdate->SetFlat(false);
  m_pUpdate->setToolTip(
      "Checks to see if there are new fields to be added to the season database.\n"
      "This may be needed to open older season files with new versions of the software.");

  auto* layout = new QGridLayout(this);
  layout->addWidget(m_pList, 0, 0, 5, 1);
  layout->addWidget(m_pAdd, 0, 1);
  layout->addWidget(m_pEdit, 1, 1);
  layout->addWidget(m_pDelete, 2, 1);
  layout->addWidget(m_pUpdate, 3, 1);
  layout->addWidget(new QLabel("Default Play Entry Mode:", this), 5, 0, 1, 2);
  layout->addWidget(m_pEntryMode, 6, 0, 1, 2);
  layout->setRowStretch(4, 1);

  platform::ConnectGuarded(m_pList, &QListWidget::itemSelectionChanged, this, [this] { OnSelchangeListSeasons(); });
  platform::ConnectGuarded(m_pAdd, &QPushButton::clicked, this, [this] { OnButtonAdd(); });
  platform::ConnectGuarded(m_pEdit, &QPushButton::clicked, this, [this] { OnButtonEdit(); });
  platform::ConnectGuarded(m_pDelete, &QPushButton::clicked, this, [this] { OnButtonDelete(); });
  platform::ConnectGuarded(m_pUpdate, &QPushButton::clicked, this, [this] { OnButtonUpdate(); });
  Refill();
}

void CTavrixPPSeasons::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  platform::RunGuarded([this] { Refill(); });
}

void CTavrixPPSeasons::Refill() {
  // The selection handler stays silent while the list is rebuilt, so the label and buttons have to
  // be reset explicitly below.
  const QSignalBlocker quiet(m_pList);
  ListSeasonDBs(m_pList, 0);
  m_pList->setCurrentRow(-1);
  m_pEntryMode->setText(kNoSelection);
  EnableSeasonButtons(false, false);
}

void CTavrixPPSeasons::EnableSeasonButtons(bool edit, bool remove) {
  // Edit and Update share one flag: both need a selected season, while Delete can be refused
  // separately.
  m_pEdit->setEnabled(edit);
  m_pUpdate->setEnabled(edit);
  m_pDelete->setEnabled(remove);
}

std::string CTavrixPPSeasons::SelectedSeason() const {
  const QListWidgetItem* item = m_pList->currentItem();
  // In Qt the current item may remain after it is deselected, so both are tested. An empty string
  // stands for no selection, and the callers rely on that.
  return item && item->isSelected() ? item->text().toStdString() : std::string();
}

void CTavrixPPSeasons::OnSelchangeListSeasons() {
  const std::string season = SelectedSeason();
  if (season.empty()) return;
  const CTavrixSeasonsPage::SSelection selection = m_page.Select(season);
  EnableSeasonButtons(selection.m_bEdit, selection.m_bDelete);
  if (!selection.m_sEntryMode.empty()) m_pEntryMode->setText(QString::fromStdString(selection.m_sEntryMode));
}

// The value of edit is 0 for a new season and 1 for an existing one. Only OK refills the list,
// which also drops the selection; after Cancel the selected season stays.
int CTavrixPPSeasons::RunEditDialog(int edit, const std::string& season, const std::string& current) {
  CTavrixDlgEditSeason dialog(edit, season, current, this);
  const int result = platform::RunModalDialog(dialog);
  if (result == platform::IDOK) Refill();
  return result;
}

// A new season has no name yet, so a blank and the literal text "NULL" are passed in place of the
// two season names.
void CTavrixPPSeasons::OnButtonAdd() { RunEditDialog(0, " ", "NULL"); }

void CTavrixPPSeasons::OnButtonEdit() {
  const std::string season = SelectedSeason();
  if (season.empty()) {
    platform::ShowMessage("Please select a season name");
    return;
  }
  RunEditDialog(1, season, m_page.GetCurrentSeason());
}

void CTavrixPPSeasons::OnButtonDelete() {
  // The name is read before Refill, which rebuilds the list and loses the selection. If the season
  // is not deleted, the list stays and the buttons remain off until the selection changes.
  const std::string season = SelectedSeason();
  EnableSeasonButtons(false, false);
  if (m_page.Delete(season)) Refill();
}

void CTavrixPPSeasons::OnButtonUpdate() {
  const std::string season = SelectedSeason();
  if (season.empty()) EnableSeasonButtons(false, false);
  m_page.Update(season);
  // Turned off so the same season isn't updated twice in a row; selecting a season that may be
  // edited turns it on again.
  m_pUpdate->setEnabled(false);
}
