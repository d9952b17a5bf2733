// The scripted game of LiveGame.h entered again in a window as the scorer
// enters it: the soccer play entry bar, the play-by-play tree (the editor
// the mediator works through), both in-game strips, both statistics lists,
// the line score and the game-in-progress bar over the real soccer
// mediator, with the substitution dialog for line-ups and substitutions.
// Only the start of a period and the end of the game, commands of the
// play-by-play view, go to the mediator directly.
#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "engine/database/formulas/ColumnArray.h"
#include "engine/playbyplay/editor/ui/QtPbpTree.h"
#include "soccer/sport/formats/SocRules.h"
#include "soccer/ui/dialogs/SocLineupDialogsQt.h"
#include "soccer/ui/entry/DlgBarPlayEntry.h"
#include "soccer/ui/gip/SocDlgBarGameInProgress.h"
#include "soccer/ui/lists/SocInGameListCtrl.h"
#include "soccer/ui/lists/SocLineScoreListCtrl.h"
#include "soccer/ui/lists/SocPbpStatListCtrl.h"
#include "tests/scenarios/LiveGame.h"

namespace scenario_testing {

// The view's part: the players of the window's in-game strips.
class CWindowPbpView : public IVXSocPbpView {
 public:
  CWindowPbpView(CVXSocPlaybyPlayMediator& mediator, const CVXSocInGameListCtrl& home,
                 const CVXSocInGameListCtrl& visitor)
      : m_mediator(mediator), m_home(home), m_visitor(visitor) {}
  void SetActiveTeam(const TTmID&) override {}
  void DrawShot(const CVXSocShot&) override {}
  TTmID GetTopTeam() const override { return TTmID(); }
  void RefreshField() override {}
  int GetInGamePlayers(const TTmID& team, std::vector<CTavrixDBPlayerRec>& players) override;
  void SelectTeam(const TTmID& team) override { m_mediator.SetActiveTeam(team); }

 private:
  CVXSocPlaybyPlayMediator& m_mediator;
  const CVXSocInGameListCtrl& m_home;
  const CVXSocInGameListCtrl& m_visitor;
};

class LiveWindowTest : public LiveGameTest {
 protected:
  LiveWindowTest();
  ~LiveWindowTest() override;

  // Enters the step through the window: 1 when the game took it.
  int EnterStepThroughWindow(const SGameStep& step);

  // Presses the key where the keyboard focus is.
  void Key(Qt::Key key);
  // Types into the bar's control, emptied first.
  void Type(const char* control, const std::string& text);
  // The play's clock as the bar shows it in its period.
  static std::string ShownClock(int32_t seconds, int period);
  // Both line-ups typed into the substitution dialog opened by Subs.
  int EnterLineupsThroughTheDialog(int period);
  // The substitution typed into the dialog: the incoming jersey in the
  // outgoing player's row.
  int SubstituteThroughTheDialog(const SGameStep& step);
  // The jersey of a roster player, trimmed.
  std::string Jersey(uint32_t player) const;

  // What the panes show: the strip's jerseys, the line score's row of a
  // team ("ABC 1 0 1"), a counter of the game-in-progress bar and a cell
  // of a statistics list (the player's row, the column's heading).
  static std::vector<std::string> Strip(const CVXSocInGameListCtrl& strip);
  std::string LineScoreRow(int row) const;
  std::string GIPText(const char* control) const;
  std::string StatCell(const CVXSocPbpStatListCtrl& list, uint32_t player, const std::string& heading) const;

  struct CApplication {
    CApplication();
  } m_application;  // before any widget
  CVXSocRules m_socRules;
  CTavrixColumnArray m_columns;
  QWidget m_window;
  CTavrixQtPbpTree m_tree{&m_window};
  CVXSocInGameListCtrl m_homeField{&m_window};
  CVXSocInGameListCtrl m_visitorField{&m_window};
  CVXSocPbpStatListCtrl m_homeList{&m_window};
  CVXSocPbpStatListCtrl m_visitorList{&m_window};
  CVXSocPbpLineScoreListCtrl m_score{&m_window};
  CVXSocDlgBarGameInProgress m_gip{&m_window};
  CWindowPbpView m_windowView{m_mediator, m_homeField, m_visitorField};
  CTavrixPlaybyPlayMediator::ViewRegistration m_windowViewInstalled;
  CVXSocLineupDialogs m_lineupDialogs{m_mediator, &m_window};
  std::unique_ptr<CVXSocDlgBarPlayEntry> m_pBar;
};

}  // namespace scenario_testing
