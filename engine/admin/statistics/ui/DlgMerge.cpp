/*
 * Lets the user narrow the games down by season and then by team, and hands each choice on to
 * m_merge, which decides what is listed and whether the pair may be merged. Control runs
 * downwards: a new season refills the teams, clears the team, refills the games and sets the
 * button anew; a new team does the last two. The button's state and the pair to be merged come
 * from the same call, so EnableMergeButton has to follow each change of the list or its selection.
 * After a merge the season handler runs again and reloads everything.
 */
#include "engine/admin/statistics/ui/DlgMerge.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/database/lists/ui/RecordLists.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/ui/lists/LBCompetition.h"
#include "platform/text/Text.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

// Word wrap lets the long explanations follow the width of the window instead of forcing it wide.
QLabel* WrappedLabel(const char* text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

}  // namespace

CTavrixDlgMerge::CTavrixDlgMerge(QWidget* parent)
    : QDialog(parent),
      m_pSeasons(new QComboBox(this)),
      m_pTeams(new QComboBox(this)),
      m_pGames(new CTavrixLBCompetition(this)),
      m_pMerge(new QPushButton("&Merge", this)) {
  setWindowTitle("Merge Competition Files");
  m_pSeasons->setObjectName("6387");
  m_pTeams->setObjectName("6388");
  m_pGames->setObjectName("6386");
  // In this mode a click toggles a row and leaves the others as they are, so two games can be
  // picked without holding a key.
  m_pGames->setSelectionMode(QAbstractItemView::MultiSelection);
  m_pMerge->setObjectName("6389");
  m_pMerge->setDefault(true);
  auto* done = new QPushButton("&DONE", this);
  done->setObjectName("1");
  // Without this the button would become the default one when focused, and Enter would close the
  // window instead of merging.
  done->setAutoDefault(false);

  auto* choices = new QGridLayout;
  choices->addWidget(new QLabel("1. Select Season", this), 0, 0);
  choices->addWidget(m_pSeasons, 1, 0);
  choices->addWidget(new QLabel("2. Select Team", this), 0, 1);
  choices->addWidget(m_pTeams, 1, 1);
  auto* steps = WrappedLabel(
      "1. Select a season\n2. Select a team\n3. Select two compeitions to merge\n"
      "4. Click the Merge button.",
      this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_pMerge);
  buttons->addWidget(done);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(WrappedLabel(
      "This dialog allows you to merge two competitions into a single competition.  It will allow competitions "
      "that have the same home and visiting team to be merged into a single competition.  This feature should be "
      "used carefully as it can NOT be undone.",
      this));
  layout->addWidget(steps);
  layout->addLayout(choices);
  layout->addWidget(new QLabel("3. Select TWO competitions to merge", this));
  layout->addWidget(m_pGames, 1);
  layout->addWidget(WrappedLabel(
      "Only Competitions involving the selected team and having the same home and visiting teams will be listed.  "
      "Only competitions  that have the same home and visiting teams and same entry mode will be allowed to be "
      "merged.",
      this));
  layout->addLayout(buttons);
  resize(600, 440);

  connect(done, &QPushButton::clicked, this, &QDialog::accept);
  connect(m_pMerge, &QPushButton::clicked, this, [this] { OnBtnDsMergeComp(); });
  // The first fill reads the database, so it runs guarded like the slots. The combo boxes'
  // activated signal answers to the user alone, not to setCurrentIndex, which is why the season
  // handler is called by hand below.
  platform::RunGuarded([this] {
    ListSeasonDBs(m_pSeasons, 0);
    // A filled combo box would otherwise start on its first entry, and that season would be taken
    // as chosen even when none is open.
    m_pSeasons->setCurrentIndex(-1);
    const std::string open = platform::Trim(GTavrixSeasonDBClient::GetOpenSeasonName());
    // The entry needs only to begin with the open season's name. If none does, findText gives -1
    // and the season handler returns without doing anything.
    if (!open.empty())
      m_pSeasons->setCurrentIndex(m_pSeasons->findText(QString::fromStdString(open), Qt::MatchStartsWith));
    OnSelchangeComboDsMergeSeason();
    // Sorted by their texts unless the setting lists them by date.
    m_pGames->setSortingEnabled(!CTavrixCompMerge::IsSortedByDate());
    EnableMergeButton();
  });
  platform::ConnectGuarded(m_pSeasons, &QComboBox::activated, this, [this] { OnSelchangeComboDsMergeSeason(); });
  platform::ConnectGuarded(m_pTeams, &QComboBox::activated, this, [this] { OnSelchangeComboDsMergeTeams(); });
  platform::ConnectGuarded(m_pGames, &QListWidget::itemSelectionChanged, this,
                           [this] { OnSelchangeListDsMergeComp(); });
}

int CTavrixDlgMerge::DoModal() { return platform::RunModalDialog(*this); }

void CTavrixDlgMerge::OnSelchangeComboDsMergeSeason() {
  if (m_pSeasons->currentIndex() < 0) return;
  // 0 means the same season was picked again, so the team and the selection are kept. After a
  // merge the season has been forgotten, and the same text passes this line and reloads.
  if (!m_merge.SelectSeason(m_pSeasons->currentText().toStdString())) return;
  ListTeams(m_pTeams, 0, 0, 1);
  m_pTeams->setCurrentIndex(-1);
  // With no current entry this only sets the team to none and returns early, so the list and the
  // button still have to be refreshed here.
  OnSelchangeComboDsMergeTeams();
  ListCompetitions();
  EnableMergeButton();
}

void CTavrixDlgMerge::OnSelchangeComboDsMergeTeams() {
  if (m_pTeams->currentIndex() < 0) {
    m_merge.SelectTeam(0);
    return;
  }
  // Each entry carries its team's id as item data.
  m_merge.SelectTeam(m_pTeams->currentData().toUInt());
  ListCompetitions();
  EnableMergeButton();
}

void CTavrixDlgMerge::OnSelchangeListDsMergeComp() { EnableMergeButton(); }

void CTavrixDlgMerge::OnBtnDsMergeComp() {
  platform::RunGuarded([this] {
    // On 0 the message has been shown and both games are unchanged, so the lists and the selection
    // stay for another try.
    if (!m_merge.Merge()) return;
    OnSelchangeComboDsMergeSeason();
  });
}

void CTavrixDlgMerge::ListCompetitions() {
  // Refilling changes the selection too. Its signals are held back so that the button is not
  // worked out from a half-filled list; the callers do that once afterwards.
  const QSignalBlocker quiet(m_pGames);
  m_pGames->ListCompetitions(m_merge.ListCompetitions());
}

// EnableMerge also keeps the selected ids for Merge, so skipping this call after a change would
// leave the merge with an earlier pair.
void CTavrixDlgMerge::EnableMergeButton() { m_pMerge->setEnabled(m_merge.EnableMerge(SelectedGames())); }

// Walks the rows from the top, so the ids come in list order and not in the order of the clicks.
std::vector<uint32_t> CTavrixDlgMerge::SelectedGames() const {
  std::vector<uint32_t> games;
  for (int row = 0; row < m_pGames->count(); ++row)
    if (QListWidgetItem* item = m_pGames->item(row); item->isSelected())
      games.push_back(item->data(Qt::UserRole).toUInt());
  return games;
}
