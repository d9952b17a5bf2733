// Start Next Period and Game Finished of the play-by-play view: they end
// the open period and start the next one (overtimes counted in the game's
// NUMPERIODS), or end the game with its End of Competition play at the end
// time, asking an overtime's final scoreboard time, then settle the goalie
// decision. They work through the soccer mediator and its panes; the two
// windows they open come from the view.
#pragma once

#include <string>

class CVXSocPlaybyPlayMediator;

class IVXSocPeriodWindows {
 public:
  virtual ~IVXSocPeriodWindows() = default;
  // Asks the final scoreboard time, starting from `text`: false when the
  // scorer cancels, else true with the typed text.
  virtual bool AskEndTime(std::string& text) = 0;
  // The goalie decision dialog, modal.
  virtual void RunGoalieDecision() = 0;
};

class CVXSocPeriodCommands {
 public:
  CVXSocPeriodCommands(CVXSocPlaybyPlayMediator& mediator, IVXSocPeriodWindows& windows)
      : m_mediator(mediator), m_windows(windows) {}

  // Play entry is idle, the open period is 3 or below and in progress, and
  // the game is not finished.
  bool CanStartNextPeriod() const;
  // Asks, then adds the next period and shows its start clock: 1 when the
  // period was added.
  int StartNextPeriod();
  // The game is not finished and both teams have players on the field.
  bool CanFinishGame() const;
  // Asks (and in overtime takes the final scoreboard time), adds the End of
  // Competition play and runs the goalie decision: 1 when the play was
  // added.
  int GameFinished();

 private:
  static bool IsEntryInEditMode();
  // The end time in elapsed seconds; false when the scorer cancelled.
  bool AskGameEndTime(int period, int32_t& endTime);

  CVXSocPlaybyPlayMediator& m_mediator;
  IVXSocPeriodWindows& m_windows;
};
