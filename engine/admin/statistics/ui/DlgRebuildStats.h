// "Rebuilding Database Statistics": replays the open game's play-by-play
// document into its statistics, all at once (Go) or one node a press
// (Step), with a progress bar; the label shows the node replayed last. It
// is the replay's runner in the program: the mediator's rebuild runs it and
// keeps the writes only when it finished. Escape closes it unfinished.
#pragma once

#include <QDialog>
#include <QElapsedTimer>

#include "engine/playbyplay/mediator/StatsReplay.h"

class QLabel;
class QProgressBar;
class QPushButton;

class CTavrixDlgRebuildStats : public QDialog {
 public:
  // `autoStart`: Go runs as soon as the dialog opens, which then closes.
  CTavrixDlgRebuildStats(CTavrixPbpDoc* document, int autoStart, CTavrixPlaybyPlayMediator* mediator,
                         QWidget* parent = nullptr);

  // Runs the dialog modally; with auto-start it waits for nobody: it shows
  // itself, rebuilds and closes (also where no dialog could be answered).
  // QDialog::Accepted when every node was replayed.
  int DoModal();
  bool IsFinished() const { return m_replay.IsFinished(); }

  // The replay runner: the dialog for the document.
  static bool Run(CTavrixPbpDoc* document, int automatic, CTavrixPlaybyPlayMediator* mediator);
  // Makes the dialog the replay's runner.
  static void Install() { CTavrixStatsReplay::SetRunner(&Run); }

 private:
  void OnGo();
  void OnStep();
  // Replays one node and shows it; Go and Step both end the dialog with
  // IDOK after the last node, and unfinished after a node that raised (the
  // error is shown).
  void StepOnce();
  void EndWhenFinished();

  CTavrixStatsReplay m_replay;
  int m_bAutoStart;
  bool m_bStarted = false;  // the progress range is set
  QProgressBar* m_pProgress;
  QLabel* m_pLabel;
  QPushButton* m_pGo;
  QPushButton* m_pStep;
  // Go replays without handling events: the window is repainted now and then.
  QElapsedTimer m_sinceRepaint;
};
