// The commands of the play-by-play view and when each is offered.
#include <QToolBar>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/ui/dialogs/DlgGetString.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/qt/ModalDialog.h"
#include "soccer/sport/pbpcommands/PbpCommandRules.h"
#include "soccer/ui/entry/DlgBarPlayEntry.h"
#include "soccer/ui/field/WndField.h"
#include "soccer/ui/goalie/SocDlgGameFinish.h"
#include "soccer/ui/pbp/SocViewPbp.h"
#include "soccer/ui/reportselect/SocDlgPrintShotChart.h"

namespace {

// isHidden reports the widget's own state, so a bar or field still counts as shown while a window
// around it is hidden. A null widget counts as not shown.
bool IsShown(const QWidget* widget) { return widget && !widget->isHidden(); }

}  // namespace

bool CVXSocViewPbp::IsFinished() { return GTavrixActiveCompClient::IsCompFinished() != 0; }

ITavrixEditableObject* CVXSocViewPbp::Selected() const {
  // The cast lets the const GetCommandState ask the tree's editor for its selection; nothing is
  // changed through it here.
  return const_cast<CTavrixQtPbpTree&>(m_tree).GetEditor().GetSelectedObject();
}

// True means the id belongs to this view, even if nothing was done, as when a deletion finds no
// selection. Ids not listed go to the base class.
bool CVXSocViewPbp::OnCommand(uint32_t id) {
  switch (id) {
    case IDC_HOME:
      OnTeamButton(GActiveTeam::GetHomeTMID());
      return true;
    case IDC_VISITOR:
      OnTeamButton(GActiveTeam::GetVisitorTMID());
      return true;
    case ID_INSERT_PLAY:
    case ID_ADD_PLAY:
      // Both commands share this call, and the last argument tells adding from inserting.
      UVXSocPbpCommandRules::InsertDummyPlay(m_mediator, Selected(), id == ID_ADD_PLAY);
      return true;
    case ID_DELETE_PLAY:
    case ID_DELETE_EVENT:
      if (ITavrixEditableObject* selected = Selected()) m_mediator.DeleteObject(selected);
      return true;
    case ID_INSERT_PERIOD:
      m_mediator.InsertPeriodBeforeSelection();
      return true;
    case ID_DELETE_PERIOD:
      m_mediator.DeleteSelectedPeriod();
      return true;
    case ID_INSERT_SUB:
      // Without a selection neither step runs, so the bar does not enter edit mode for a
      // substitution that was not inserted.
      if (ITavrixEditableObject* selected = Selected()) {
        m_mediator.InsertSubstitution(selected);
        if (m_pEntryBar) m_pEntryBar->SetEditMode(0, 1);
      }
      return true;
    case ID_REBUILD_STATS: {
      // The braces end the wait cursor's life with the rebuild.
      platform::CWaitCursor wait;
      m_mediator.RebuildComp(0);
      return true;
    }
    case ID_START_NEXT_PERIOD:
      m_periods.StartNextPeriod();
      return true;
    case ID_GAME_FINISHED:
      m_periods.GameFinished();
      return true;
    case ID_WIN_LOSS_TIE:
      RunGoalieDecisionDialog();
      return true;
    case ID_PREVIOUS_STARTERS:
      m_mediator.UsePreviousStarters();
      return true;
    case ID_SWAP_TEAMS:
      OnSwapTeams();
      return true;
    case ID_TOGGLE_ACTIVE_TEAM:
      m_mediator.ToggleActiveTeam();
      // The bar shows whichever team is active, so it is refreshed after the toggle.
      if (m_pEntryBar) m_pEntryBar->ShowActiveTeam();
      return true;
    case ID_PRINT_SHOT_CHART: {
      CVXSocDlgPrintShotChart dialog;
      platform::RunModalDialog(dialog);
      return true;
    }
    case ID_HOME_TEAM_ONLY:
      ShowLists(1, 0);
      return true;
    case ID_VISITING_TEAM_ONLY:
      ShowLists(1, 1);
      return true;
    case ID_BOTH_TEAMS:
      ShowLists(2, -1);
      return true;
    case ID_GAME_IN_PROGRESS:
      if (IVXSocFrameBars* bars = GetFrameBars()) {
        // The new state is the opposite of what is on screen, not of the stored flag, and the flag
        // is then written to match.
        const bool show = !bars->IsGameInProgressBarShown();
        bars->ShowGameInProgressBar(show);
        CVxRegistry().SetShowdlgbarGIP(show ? 1 : 0);
      }
      // Focus goes back to the entry bar even when there is no frame bar to switch, so typing can
      // go on.
      if (m_pEntryBar) m_pEntryBar->SetFocus();
      return true;
    case ID_TWITTER:
      if (QWidget* bar = FindTwitterBar()) {
        const bool show = bar->isHidden();
        bar->setVisible(show);
        CVxRegistry().SetShowdlgbarTwitter(show ? 1 : 0);
      }
      return true;
    case ID_FIELD:
      // The flag must be stored before the recalculation, because LayOut reads it back to decide
      // on the field. With the field shown this writes 0, and the new layout hides it and widens
      // the entry bar and tree.
      CVxRegistry().SetShowdlgbarFieldCourt(!IsShown(m_pField.get()));
      OnRecalc(0, kRecalcCode);
      return true;
    case ID_FIELD_REFRESH:
      OnFieldRefresh();
      return true;
    default:
      return CVXSocView::OnCommand(id);
  }
}

std::optional<STavrixCommandState> CVXSocViewPbp::GetCommandState(uint32_t id) const {
  using Rules = UVXSocPbpCommandRules;
  using State = STavrixCommandState;
  // A lambda, so the selection is looked up only for the commands that depend on it.
  const auto selected = [this] { return SVXSocPbpSelection::Of(Selected()); };
  const bool editing = CTavrixPlaybyPlayMediator::GetEditFlag() != 0;
  switch (id) {
    case IDC_HOME:
    case IDC_VISITOR:
    case ID_WIN_LOSS_TIE:
    case ID_TOGGLE_ACTIVE_TEAM:
    case ID_PRINT_SHOT_CHART:
      return State::Enabled(true);
    case ID_INSERT_PLAY:
      return State::Enabled(Rules::CanInsertPlay(selected(), IsFinished()));
    case ID_ADD_PLAY:
      return State::Enabled(Rules::CanAddPlay(selected(), IsFinished()));
    case ID_DELETE_PLAY:
      return State::Enabled(Rules::CanDeletePlay(selected(), IsFinished()));
    case ID_DELETE_EVENT:
      return State::Enabled(Rules::CanDeleteEvent(selected(), IsFinished()));
    case ID_INSERT_PERIOD:
      return State::Enabled(Rules::CanInsertPeriod(selected(), IsFinished()));
    case ID_DELETE_PERIOD:
      return State::Enabled(Rules::CanDeletePeriod(selected(), IsFinished()));
    case ID_INSERT_SUB:
      return State::Enabled(Rules::CanInsertSub(selected(), IsFinished()));
    case ID_REBUILD_STATS:
      return State::Enabled(!editing);
    case ID_START_NEXT_PERIOD:
      return State::Enabled(m_periods.CanStartNextPeriod());
    case ID_GAME_FINISHED:
      // The first value says whether the command is offered, the second whether it carries a check
      // mark.
      return State::Checked(m_periods.CanFinishGame(), IsFinished());
    case ID_PREVIOUS_STARTERS:
      // Offered only outside editing, while there are no starters yet, and not in period 1, which
      // has no earlier period to take them from.
      return State::Enabled(!editing && !m_mediator.HaveStarters() && GTavrixActiveCompClient::GetOpenPeriod() != 1);
    case ID_SWAP_TEAMS:
      return State::Enabled(!IsFinished());
    case ID_HOME_TEAM_ONLY:
      // The mode is tested as well as the tab, because a tab is also current when both lists are
      // shown; in mode 2 only the command for both teams is checked.
      return State::Checked(true, m_nListMode == 1 && m_tabs.currentIndex() == 0);
    case ID_VISITING_TEAM_ONLY:
      return State::Checked(true, m_nListMode == 1 && m_tabs.currentIndex() == 1);
    case ID_BOTH_TEAMS:
      return State::Checked(true, m_nListMode == 2);
    case ID_GAME_IN_PROGRESS: {
      const IVXSocFrameBars* bars = GetFrameBars();
      return State::Checked(true, bars && bars->IsGameInProgressBarShown());
    }
    case ID_TWITTER:
      return State::Checked(true, IsShown(FindTwitterBar()));
    case ID_FIELD:
      return State::Checked(true, IsShown(m_pField.get()));
    case ID_FIELD_REFRESH:
      // Refreshing is offered under the same condition that OnFieldRefresh tests before it reloads
      // the shots.
      return State::Enabled(IsShown(m_pField.get()));
    default:
      return CVXSocView::GetCommandState(id);
  }
}

// Called by m_periods through its window interface. The prompt works on the caller's text, and a
// result of 0 is passed on as false.
bool CVXSocViewPbp::AskEndTime(std::string& text) {
  CXQelDlgGetString prompt;
  return prompt.DoGetString2("Please enter the end time.", "Please enter the final time on the scoreboard in the format of ##:##",
                             text, 1) != 0;
}

// Gives m_periods the same dialog that ID_WIN_LOSS_TIE opens directly.
void CVXSocViewPbp::RunGoalieDecision() { RunGoalieDecisionDialog(); }
