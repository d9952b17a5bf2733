/*
 * Shows and edits the box score of the open game: a list of players for each team, the line score,
 * a period selector and buttons for steps and details. The constructor makes the controls,
 * OnInitialUpdate fills them from the game, and OnRecalc works out the rectangles into which the
 * team commands place the lists. The list that last reported the focus receives the steps of the +
 * and - buttons. Period changes and accepted dialogs end by bringing the lists up to date.
 */
#include "soccer/ui/box/SocViewBox.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/ui/lists/ListMessage.h"
#include "engine/ui/lists/StaticPlayer.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"
#include "soccer/sport/boxscore/SocBoxColumns.h"
#include "soccer/sport/boxscore/SocBoxScoreGame.h"
#include "soccer/ui/box/SocViewBoxListCtrl.h"
#include "soccer/ui/details/DetailDialogs.h"
#include "soccer/ui/goalie/SocDlgGameFinish.h"
#include "soccer/ui/lists/SocLineScoreListCtrl.h"

namespace {

// Asks the client on each call instead of keeping the pointer. OnInitialUpdate dereferences the
// result, so it needs an open game.
CTavrixDBActiveComp* Game() { return GTavrixActiveCompClient::GetActiveComp(); }

template <typename Widget>
Widget* Named(Widget* widget, int id) {
  widget->setObjectName(QString::number(id));
  return widget;
}

void MoveTo(QWidget* widget, int x, int y) { widget->move(x, y); }

// A Rect holds left, top, right and bottom, while Qt wants a width and height: {4, 22, 796, 596}
// becomes 792 wide and 574 high.
void Place(QWidget* widget, const CVXSocViewBox::Rect& rect) {
  widget->setGeometry(rect[0], rect[1], rect[2] - rect[0], rect[3] - rect[1]);
}

}  // namespace

CVXSocViewBox::CVXSocViewBox()
    : CVXSocView(IDD),
      m_pScoring(Named(new QPushButton("Scoring", this), IDC_SCORING)),
      m_pCards(Named(new QPushButton("R/Y Cards", this), IDC_CARDS)),
      m_pPeriodLabel(Named(new QLabel("Select &Period:", this), IDC_PERIOD_LABEL)),
      m_pPlayer(Named(new CTavrixStaticPlayer(this), IDC_PLAYER)),
      m_pVisitingList(Named(new CVXSocViewBoxListCtrl(this), IDC_VISITING_LIST)),
      m_pHomeList(Named(new CVXSocViewBoxListCtrl(this), IDC_HOME_LIST)),
      m_pLineScore(Named(new CVXSocLineScoreListCtrl(this), IDC_LINE_SCORE)),
      m_pPeriod(Named(new QComboBox(this), IDC_PERIOD)),
      m_pStepUp(Named(new QPushButton("+", this), IDC_STEP_UP)),
      m_pStepDown(Named(new QPushButton("-", this), IDC_STEP_DOWN)) {
  // The template's sizes: buttons wide enough for their captions, the labels
  // one line high beside the line score.
  const QFontMetrics metrics = fontMetrics();
  // Measures one long caption and gives all four buttons that width. OnRecalc later derives their
  // positions from the size set here.
  const int buttonWidth = metrics.horizontalAdvance("R/Y Cards") + 12;
  const int lineHeight = metrics.height() + 10;
  for (QPushButton* button : {m_pStepUp, m_pStepDown, m_pScoring, m_pCards}) {
    button->resize(buttonWidth, lineHeight);
    button->setFocusPolicy(Qt::NoFocus);  // the list keeps the focus and its selected cell
  }
  m_pPeriodLabel->setBuddy(m_pPeriod);
  // The width is measured without the ampersand, which Qt draws as an underline and not as a
  // character. With the buddy set, the shortcut moves the focus to the selector.
  m_pPeriodLabel->setGeometry(0, 4, metrics.horizontalAdvance("Select Period:") + 8, lineHeight);
  m_pPlayer->setText("## Player");
  m_pPlayer->setGeometry(0, lineHeight + 10, 32 * metrics.averageCharWidth(), lineHeight);
  // These entries don't last: OnInitialUpdate replaces them when entry is by period and hides the
  // selector otherwise.
  m_pPeriod->addItems({"Match", "Game 1", "Game 2", "Game 3", "Game 4", "Game 5"});
  // Both lists start hidden, and OnRecalc reads their hidden state to find out which one is shown
  // alone.
  for (CTavrixListCtrl* list : std::initializer_list<CTavrixListCtrl*>{m_pVisitingList, m_pHomeList}) list->hide();

  connect(m_pStepUp, &QPushButton::clicked, this, [this] { OnStep(1); });
  connect(m_pStepDown, &QPushButton::clicked, this, [this] { OnStep(-1); });
  platform::ConnectGuarded(m_pCards, &QPushButton::clicked, this, [this] { OnCards(); });
  platform::ConnectGuarded(m_pScoring, &QPushButton::clicked, this, [this] { OnScoring(); });
  // The activated signal comes from a choice by the user only, so setCurrentIndex in
  // ShowOpenPeriod doesn't lead back into OnPeriodChanged.
  platform::ConnectGuarded(m_pPeriod, &QComboBox::activated, this, [this](int index) { OnPeriodChanged(index); });
}

CVXSocViewBox::~CVXSocViewBox() = default;

void CVXSocViewBox::OnInitialUpdate() {
  GetTeamViewMode();
  const CTavrixDBCompRec& game = Game()->GetActiveComp();
  const TTmID visitor(game.GetVisitorTMID());
  const TTmID home(game.GetHomeTMID());
  const int overtimes = game.GetNumPeriods();
  m_pLineScore->InitializeList(1, 1);

  CTavrixColumnArray columns;
  BuildBoxScoreColumns(columns, GetViewMode());
  const int nameColumn = columns.GetColFromStat("LASTNAME");
  // One column array serves both lists. The name column's header is the team's abbreviation, so it
  // must be set before the InitializeList call of that team's list.
  columns.SetColumnHeader(nameColumn, visitor.GetAbbr());
  m_pVisitingList->InitializeList(visitor, overtimes, &columns, 1);
  columns.SetColumnHeader(nameColumn, home.GetAbbr());
  m_pHomeList->InitializeList(home, overtimes, &columns, 1);

  const bool byPeriod = GetViewMode() == EM_BOX_BY_PERIOD;
  if (byPeriod) {
    // Drops the constructor's entries, so that an entry's index is its period number less one, as
    // ShowOpenPeriod counts.
    m_pPeriod->clear();
    for (const std::string& name : UVXSocBoxScoreGame::PeriodNames(overtimes))
      m_pPeriod->addItem(QString::fromStdString(name));
    ShowOpenPeriod();
    m_pLineScore->SetHighlightCurrentPeriod(1);
  } else {
    m_pPeriodLabel->hide();
    m_pPeriod->hide();
  }
  // Showing the home list now lets a later OnRecalc find it unhidden and lay it out as the single
  // list.
  if (m_eTeamViewMode == kTeamViewSingle) OnHomeTeamOnly();
  EnableDetailButtons(!GTavrixActiveCompClient::IsCompFinished());
  m_pPlayer->UpdateSelectedPlr(TPlrID());
  for (CVXSocViewBoxListCtrl* list : {m_pVisitingList, m_pHomeList}) {
    list->SetPlayerStatic(m_pPlayer);
    list->SetView(this);
  }
  m_pLineScore->SetView(this);
}

// Goes through all three lists and doesn't rely on m_pFocusedList, so the result is the same
// wherever the focus was last.
void CVXSocViewBox::GetLastEdit() {
  m_pLineScore->SetBufferToCell();
  m_pHomeList->SetBufferToCell();
  m_pVisitingList->SetBufferToCell();
}

intptr_t CVXSocViewBox::OnRecalc(uintptr_t wParam, intptr_t lParam) {
  // With any other lParam nothing is laid out and the base class isn't called.
  if (lParam != 330) return 0;
  const int width = this->width();
  const int height = this->height();
  m_pLineScore->hide();
  m_pLineScore->setGeometry(4, 4, width / 3, 10);
  m_pLineScore->show();
  // Read back after the list is shown and not taken from the values passed in, so a size the
  // control sets for itself carries over to everything placed beside and below it.
  const QRect score = m_pLineScore->geometry();
  const int scoreRight = score.x() + score.width();
  const int scoreBottom = score.y() + score.height();

  const QSize step = m_pStepUp->size();
  m_pStepUp->move(width - 2 * step.width(), 3);
  m_pStepDown->setGeometry(width - 2 * step.width(), step.height() + 7, step.width(), step.height());
  // Both step buttons must be in place already, since each detail button copies the geometry of
  // its neighbour. With a step button at x 660 and 70 wide, the detail button starts at 582, is 74
  // wide and ends 4 pixels before it.
  for (auto [button, beside] : {std::pair{m_pScoring, m_pStepUp}, std::pair{m_pCards, m_pStepDown}}) {
    const QRect next = beside->geometry();
    button->setGeometry(next.x() - next.width() - 8, next.y(), next.width() + 4, next.height());
  }

  const QRect label = m_pPeriodLabel->geometry();
  MoveTo(m_pPeriodLabel, scoreRight + 5, label.y());
  m_pPeriod->setGeometry(scoreRight + label.width() + 10, label.y(), label.width() + 20, label.height());
  MoveTo(m_pPlayer, scoreRight + 5, m_pPlayer->y());

  m_oneTeam = {4, scoreBottom + 8, width - 4, height - 4};
  // Splits the space under the line score nearly in half. With the score at y 4 and 10 high in a
  // view 600 high, the middle is (4 + 600 - 14 - 12) / 2 + 14 + 6 = 309: the visitors get 22 to
  // 309 and the home team 313 to 596.
  const int middle = (score.y() + height - scoreBottom - 12) / 2 + scoreBottom + 6;
  m_bothVisiting = {4, scoreBottom + 8, width - 4, middle};
  m_bothHome = {4, middle + 4, width - 4, height - 4};

  // Runs the current choice again so that the lists move into the new rectangles. In single mode
  // the unhidden list decides, the home list being asked first; if both are hidden, both teams are
  // shown.
  if (m_eTeamViewMode != kTeamViewSingle) {
    OnBothTeams();
  } else if (!m_pHomeList->isHidden()) {
    OnHomeTeamOnly();
  } else if (!m_pVisitingList->isHidden()) {
    OnVisitingTeamOnly();
  } else {
    OnBothTeams();
  }
  return CVXSocView::OnRecalc(wParam, 330);
}

void CVXSocViewBox::UpdateView() {
  UpdateViewTeamControls(0);
  UpdateViewPlayerControls(0);
}

void CVXSocViewBox::UpdateViewTeamControls(uint32_t) {}

// A team number of 0 refreshes both lists, which is what UpdateView asks for; another number
// refreshes just the list whose active team matches.
void CVXSocViewBox::UpdateViewPlayerControls(uint32_t teamId) {
  ShowOpenPeriod();
  if (teamId == 0 || TTmID(teamId) == GActiveTeam::m_tmidH) m_pHomeList->UpdateStatsList();
  if (teamId == 0 || TTmID(teamId) == GActiveTeam::m_tmidV) m_pVisitingList->UpdateStatsList();
}

bool CVXSocViewBox::OnCommand(uint32_t id) {
  switch (id) {
    case ID_BOTH_TEAMS:
      OnBothTeams();
      return true;
    case ID_VISITING_TEAM_ONLY:
      OnVisitingTeamOnly();
      return true;
    case ID_HOME_TEAM_ONLY:
      OnHomeTeamOnly();
      return true;
    case ID_GAME_FINISHED:
      platform::RunGuarded([this] { OnGameFinished(); });
      return true;
    case ID_WIN_LOSS_TIE:
      platform::RunGuarded([this] { OnWinLossTie(); });
      return true;
    default:
      return CVXSocView::OnCommand(id);
  }
}

std::optional<STavrixCommandState> CVXSocViewBox::GetCommandState(uint32_t id) const {
  switch (id) {
    case ID_GAME_FINISHED:
      return STavrixCommandState::Checked(UVXSocBoxScoreGame::IsEntryView(GetViewMode()),
                                          GTavrixActiveCompClient::IsCompFinished() != 0);
    case ID_BOTH_TEAMS:
    case ID_VISITING_TEAM_ONLY:
    case ID_HOME_TEAM_ONLY:
    case ID_WIN_LOSS_TIE:
      return STavrixCommandState::Enabled(true);
    default:
      return CVXSocView::GetCommandState(id);
  }
}

bool CVXSocViewBox::event(QEvent* event) {
  if (event->type() == static_cast<QEvent::Type>(CTavrixListMessage::kListFocused)) {
    auto* list = reinterpret_cast<CTavrixListCtrl*>(static_cast<CTavrixListMessage*>(event)->m_wParam);
    // The pointer from the message is kept only if it is one of this view's three lists, a rule
    // the cast in OnStep relies on. A message from another list leaves the earlier choice
    // standing.
    if (list == m_pLineScore || list == m_pHomeList || list == m_pVisitingList) m_pFocusedList = list;
    return true;
  }
  return CVXSocView::event(event);
}

// Relies on rectangles from OnRecalc. Besides showing the lists it stores the choice in the
// registry, so each layout pass through here writes it again.
void CVXSocViewBox::OnBothTeams() {
  Place(m_pVisitingList, m_bothVisiting);
  Place(m_pHomeList, m_bothHome);
  m_pVisitingList->show();
  m_pHomeList->show();
  m_eTeamViewMode = kTeamViewAll;
  CVxRegistry().SetShowBothTeams(1);
}

void CVXSocViewBox::OnVisitingTeamOnly() { ShowOneTeam(*m_pVisitingList, *m_pHomeList); }

void CVXSocViewBox::OnHomeTeamOnly() { ShowOneTeam(*m_pHomeList, *m_pVisitingList); }

// Leaves exactly one list unhidden, which is how OnRecalc later knows which team to lay out again.
void CVXSocViewBox::ShowOneTeam(QWidget& shown, QWidget& hidden) {
  hidden.hide();
  Place(&shown, m_oneTeam);
  shown.show();
  m_eTeamViewMode = kTeamViewSingle;
  CVxRegistry().SetShowBothTeams(0);
}

void CVXSocViewBox::OnStep(int n) {
  // The lists and the line score run their steps through the engine's guard.
  if (m_pFocusedList == m_pLineScore) {
    n > 0 ? m_pLineScore->IncrementStat(n) : m_pLineScore->DecrementStat();
  } else if (auto* list = static_cast<CVXSocViewBoxListCtrl*>(m_pFocusedList)) {
    n > 0 ? list->IncrementStat(n) : list->DecrementStat();
  }
}

void CVXSocViewBox::OnPeriodChanged(int index) {
  // A negative index means no entry is chosen. The period is selected before the lists are told to
  // change, because they show the open period.
  if (index >= 0) {
    UVXSocBoxScoreGame::SelectPeriod(index);
    m_pHomeList->ChangeStatsPeriod();
    m_pVisitingList->ChangeStatsPeriod();
  }
  m_pLineScore->RedrawBackground();
}

// Returns the flag that is handed to the detail dialogs. Outside the entry modes it warns first
// and gives 0, and the dialog still opens.
int CVXSocViewBox::EditableOrWarn(const char* warning) const {
  if (UVXSocBoxScoreGame::IsEntryView(GetViewMode())) return 1;
  platform::ShowMessage(warning, {}, platform::MB_OK);
  return 0;
}

void CVXSocViewBox::OnCards() {
  // The player lists are refilled only after OK; OnScoring ignores its dialog's result.
  if (RunCardsDialog(nullptr, EditableOrWarn(kCardsWarning)) == platform::IDOK) RefillLists();
}

void CVXSocViewBox::OnScoring() { RunScoringDialog(nullptr, EditableOrWarn(kScoringWarning)); }

// Finishing a game disables the detail buttons and reopening it enables them, the same rule as in
// OnInitialUpdate.
void CVXSocViewBox::OnGameFinished() { EnableDetailButtons(!UVXSocBoxScoreGame::ToggleFinished()); }

void CVXSocViewBox::OnWinLossTie() {
  CVXSocDlgGameFinish dialog;
  if (dialog.DoModal() == platform::IDOK) RefillLists();
}

void CVXSocViewBox::ShowOpenPeriod() {
  // The lists show the open period: the selector names that one.
  if (GetViewMode() != EM_BOX_BY_PERIOD) return;
  // Periods count from 1 and entries from 0. An open period beyond the entries, such as 3 with two
  // entries, gives index 2 and clears the selection with -1.
  const int index = GTavrixActiveCompClient::GetOpenPeriod() - 1;
  m_pPeriod->setCurrentIndex(index < m_pPeriod->count() ? index : -1);
}

void CVXSocViewBox::showEvent(QShowEvent* event) {
  CVXSocView::showEvent(event);
  // The open period may have changed while the view was hidden, so the selector is matched again
  // each time it appears.
  ShowOpenPeriod();
}

void CVXSocViewBox::RefillLists() {
  ShowOpenPeriod();
  m_pHomeList->UpdateStatsList();
  m_pVisitingList->UpdateStatsList();
}

void CVXSocViewBox::EnableDetailButtons(bool enable) {
  m_pCards->setEnabled(enable);
  m_pScoring->setEnabled(enable);
}
