/*
 * Lists the tournaments of a chosen season and lets the user add, edit or delete them. Choosing a
 * season opens its database, and ListTournaments then reads from it; after each change the list is
 * read again instead of being patched. The season box's index decides whether there is anything to
 * list, and the buttons follow it: all off without a season, Add alone after a listing, all three
 * once a tournament is selected.
 */
#include "engine/admin/ui/DlgTournaments.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "engine/admin/Tournaments.h"
#include "engine/admin/ui/DlgEditTournament.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/lists/ui/ItemSelection.h"
#include "engine/database/lists/ui/RecordLists.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

QPushButton* Button(const char* id, const char* text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(id);
  return button;
}

}  // namespace

CTavrixDlgTournaments::CTavrixDlgTournaments(QWidget* parent)
    : QWidget(parent),
      m_pSeasons(new QComboBox(this)),
      m_pList(new QListWidget(this)),
      m_pAdd(Button("6005", "&Add", this)),
      m_pEdit(Button("6006", "&Edit", this)),
      m_pDelete(Button("6007", "&Delete", this)) {
  setObjectName("Tournaments");
  m_pSeasons->setObjectName("6011");
  m_pList->setObjectName("6003");
  m_pList->setSortingEnabled(true);

  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel("Season:", this), 0, 0);
  layout->addWidget(m_pSeasons, 1, 0);
  layout->addWidget(new QLabel("Tournaments:", this), 2, 0);
  layout->addWidget(m_pList, 3, 0, 4, 1);
  layout->addWidget(m_pAdd, 3, 1);
  layout->addWidget(m_pEdit, 4, 1);
  layout->addWidget(m_pDelete, 5, 1);
  layout->setRowStretch(6, 1);

  platform::ConnectGuarded(m_pSeasons, &QComboBox::currentIndexChanged, this, [this] { OnSelchangeSeason(); });
  // An emptied selection is ignored here, because the code that clears or refills the list sets
  // the buttons itself.
  connect(m_pList, &QListWidget::itemSelectionChanged, this, [this] {
    if (!m_pList->selectedItems().isEmpty()) EnableTournamentButtons(true, true);
  });
  platform::ConnectGuarded(m_pAdd, &QPushButton::clicked, this, [this] { RunNameDialog(0); });
  platform::ConnectGuarded(m_pEdit, &QPushButton::clicked, this, [this] { RunNameDialog(1); });
  platform::ConnectGuarded(m_pDelete, &QPushButton::clicked, this, [this] { OnButtonDelete(); });
  EnableTournamentButtons(false, false);
  platform::RunGuarded([this] { FillSeasons(); });
}

CTavrixDlgTournaments::~CTavrixDlgTournaments() {
  platform::RunGuarded([] { GTavrixActiveCompClient::SynchronizeOpenSeasonDatabases(); });
}

// FillSeasons leaves no season selected, so ListTournaments takes its early exit here: it empties
// the list and turns all the buttons off.
void CTavrixDlgTournaments::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  platform::RunGuarded([this] {
    FillSeasons();
    ListTournaments();
  });
}

void CTavrixDlgTournaments::FillSeasons() {
  // currentIndexChanged is also sent for changes made by code, and a combo box selects the first
  // item it is given. Without the blocker, filling the box would open a season nobody chose.
  const QSignalBlocker quiet(m_pSeasons);
  ListSeasonDBs(m_pSeasons, 0);
  m_pSeasons->setCurrentIndex(-1);
}

void CTavrixDlgTournaments::EnableTournamentButtons(bool add, bool change) {
  m_pAdd->setEnabled(add);
  m_pEdit->setEnabled(change);
  m_pDelete->setEnabled(change);
}

void CTavrixDlgTournaments::OnSelchangeSeason() {
  if (m_pSeasons->currentIndex() < 0) return;
  EnableTournamentButtons(true, false);
  // The season has to be opened before listing: CTavrixTournaments::List takes no season argument,
  // so the listing depends on which one is open.
  GTavrixSeasonDBClient::OpenSeason(m_pSeasons->currentText().toStdString(),
                                    GTavrixNameGenerator::GetCommonTavrixAppPath());
  ListTournaments();
}

void CTavrixDlgTournaments::ListTournaments() {
  m_pList->clear();
  if (m_pSeasons->currentIndex() < 0) {
    EnableTournamentButtons(false, false);
    return;
  }
  ListEntries entries;
  for (const CTavrixDBTournRec& tournament : CTavrixTournaments::List())
    entries.push_back({tournament.m_sTournName, tournament.m_ulTournID});
  FillWithEntries(m_pList, entries);
  EnableTournamentButtons(true, false);
}

// Mode 0 adds and 1 edits. Only editing needs a current item; adding passes id 0. When the dialog
// is cancelled, the list and buttons stay as they are.
void CTavrixDlgTournaments::RunNameDialog(int mode) {
  const QListWidgetItem* item = m_pList->currentItem();
  if (mode && !item) return;
  CTavrixDlgEditTournament dialog(mode, item ? item->text().toStdString() : std::string(),
                                  mode ? GetItemData(m_pList, m_pList->row(item)) : 0, this);
  if (dialog.DoModal() != platform::IDOK) return;
  EnableTournamentButtons(true, false);
  ListTournaments();
}

void CTavrixDlgTournaments::OnButtonDelete() {
  const QListWidgetItem* item = m_pList->currentItem();
  if (!item) return;
  // The id is copied out first, because ListTournaments clears the list and with it destroys the
  // item.
  const uint32_t tournId = GetItemData(m_pList, m_pList->row(item));
  EnableTournamentButtons(true, false);
  CTavrixTournaments::Delete(tournId);
  ListTournaments();
}
