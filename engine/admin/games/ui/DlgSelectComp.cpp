/*
 * Lets the user pick a season and one of its games, and opens that game through m_select on OK.
 * Choosing a season selects it in m_select and refills the game list; choosing a game enables OK;
 * changing the sort order refills the list and finds the selected game again. accept turns the
 * outcome of the opening into the dialog's result.
 */
#include "engine/admin/games/ui/DlgSelectComp.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "engine/database/lists/ui/ItemSelection.h"
#include "engine/ui/dialogs/BannerImage.h"
#include "engine/ui/dialogs/EngineBanner.h"
#include "engine/database/lists/ui/RecordLists.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

QString IdName(int id) { return QString::number(id); }

// Returns the control it names, so that the constructor can create, name and store each one within
// its initializer list.
template <typename Control>
Control* Named(Control* control, int id) {
  control->setObjectName(IdName(id));
  return control;
}

}  // namespace

CTavrixDlgSelectComp::CTavrixDlgSelectComp(QWidget* parent)
    : QDialog(parent),
      m_pSeasons(Named(new QComboBox(this), kSeasonCombo)),
      m_pPrompt(Named(new QLabel(this), kPromptLabel)),
      m_pGames(Named(new QComboBox(this), kGameCombo)),
      m_pAscending(Named(new QRadioButton("Ascending", this), kAscending)),
      m_pDescending(Named(new QRadioButton("Descending", this), kDescending)),
      m_pOk(Named(new QPushButton("OK", this), platform::IDOK)) {
  setObjectName(IdName(IDD));
  setWindowFlag(Qt::WindowSystemMenuHint, false);
  // The template's layout, in pixels: season, game, sort order, buttons.
  resize(600, 140);
  (new QLabel("Season:", this))->setGeometry(10, 12, 90, 22);
  m_pSeasons->setGeometry(105, 10, 485, 24);
  m_pPrompt->setGeometry(10, 44, 90, 22);
  m_pGames->setGeometry(105, 42, 485, 24);
  (new QLabel("Sort by Date:", this))->setGeometry(10, 76, 90, 22);
  m_pAscending->setGeometry(105, 76, 110, 22);
  m_pDescending->setGeometry(220, 76, 120, 22);
  auto* cancel = Named(new QPushButton("Cancel", this), platform::IDCANCEL);
  m_pOk->setGeometry(420, 106, 80, 26);
  cancel->setGeometry(510, 106, 80, 26);
  m_pOk->setDefault(true);
  auto* sort = new QButtonGroup(this);
  sort->addButton(m_pAscending, 0);
  sort->addButton(m_pDescending, 1);

  platform::RunGuarded([&] {
    ListSeasonDBs(m_pSeasons, 1);
    setWindowTitle(QString::fromStdString(m_select.GetCaption()));
    m_pPrompt->setText(QString::fromStdString(m_select.GetPrompt()));
    if (m_pSeasons->currentIndex() < 0) {
      m_pGames->clear();
      m_pGames->setEnabled(false);
    } else {
      OnSelchangeSeason();
    }
    // The current order is passed back with force, because a refusal by SetSortOrder would leave
    // both radio buttons unchecked.
    OnSortChange(m_select.GetSortOrder(), true);
  });
  // OK waits for a game: filling the list selects none, and OnSelchangeGame enables the button.
  m_pOk->setEnabled(false);
  m_images.append(EngineBannerImage());
  UTavrixEngineBanner::SetUp(m_banner, *this, "Select the season, then the competition",
                             "The text following the date will tell you the entry mode (play-by-play or box) and "
                             "status (not started, incomplete, or complete",
                             m_images, kBannerHeight);
  // The size is fixed after the banner is set up, so a change of size made there is kept.
  setFixedSize(size());

  // activated and idClicked come from the user's choices and not from setCurrentIndex or
  // setChecked, so filling the lists in code does not run these slots.
  platform::ConnectGuarded(m_pSeasons, &QComboBox::activated, this, [this] { OnSelchangeSeason(); });
  QObject::connect(m_pGames, &QComboBox::activated, this, [this] { OnSelchangeGame(); });
  platform::ConnectGuarded(sort, &QButtonGroup::idClicked, this, [this](int order) { OnSortChange(order, false); });
  QObject::connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CTavrixDlgSelectComp::OnSelchangeSeason() {
  if (m_pSeasons->currentIndex() < 0) return;
  m_pGames->setEnabled(true);
  m_select.SelectSeason(m_pSeasons->currentText().toStdString());
  FillGames();
}

void CTavrixDlgSelectComp::OnSelchangeGame() {
  if (m_pGames->currentIndex() >= 0) m_pOk->setEnabled(true);
}

void CTavrixDlgSelectComp::OnSortChange(int order, bool force) {
  if (!m_select.SetSortOrder(order, force)) return;
  (order ? m_pDescending : m_pAscending)->setChecked(true);
  if (m_pGames->count() == 0) return;
  // Zero stands for no selection. The game is remembered by its item data because its row changes
  // with the order: the first of three games by date becomes the last when descending.
  const uint32_t selected = m_pGames->currentIndex() >= 0 ? GetItemData(m_pGames, m_pGames->currentIndex()) : 0;
  if (!m_select.GetSeason().empty()) FillGames();
  if (selected != 0) SetCurSelByItemData(m_pGames, selected);
}

void CTavrixDlgSelectComp::FillGames() { ListCompetitions(m_pGames, 0); }

void CTavrixDlgSelectComp::accept() {
  const int index = m_pGames->currentIndex();
  // Starts as not opened, so a guarded call that ends without assigning it closes the dialog with
  // 0.
  CTavrixSelectComp::EOpenResult result = CTavrixSelectComp::kNotOpened;
  platform::RunGuarded([&] { result = m_select.Open(index >= 0 ? GetItemData(m_pGames, index) : 0); });
  // Without a game the dialog stays open for another choice; index -1 reaches Open as 0.
  if (result == CTavrixSelectComp::kNoGame) return;
  done(result == CTavrixSelectComp::kOpened ? platform::IDOK : 0);
}

void CTavrixDlgSelectComp::reject() {
  platform::RunGuarded([] { CTavrixSelectComp::Cancel(); });
  done(0);
}
