// The soccer game-in-progress bar: the game clock (which the scorer may
// correct while entry lets him), the period or overtime number, the team
// names and each team's fouls, corner kicks and offsides, with the webcast
// status icon. Its controls carry the numbers of the bar's template (1029
// to 1044, 1187, 1543, 1544). It is prepared for display, on its first
// counters or period, only while a rules object is loaded.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <string>

#include "engine/playbyplay/ui/DlgBarGameInProgress.h"
#include "soccer/sport/mediator/SocMediatorPanes.h"
#include "soccer/sport/play/SocGIPRec.h"

class CVXSocDlgBarGameInProgress : public CTavrixDlgBarGameInProgress, public IVXSocGameInProgressBar {
 public:
  static constexpr int kClockLength = 5;

  explicit CVXSocDlgBarGameInProgress(QWidget* parent = nullptr);

  // Prepares the bar when a rules object is loaded: the webcast icon, the
  // clock's length; else it is tried again on the next display.
  void InitializeBar();
  // Shows zeros, preparing the bar again.
  void ResetGIP();
  void SetTeamNames(const std::string& home, const std::string& guest);
  int IsInitialized() const { return m_bInitialized; }

  // IVXSocGameInProgressBar: the six counters (redrawn only when one
  // changed) and the period, or the overtime beyond the regular periods.
  void ShowGIP(const GIPRec& gip) override;
  void ShowPeriod(const CVXSocPeriodNumbersNum& period) override;
  // The first text since the bar was built is converted from elapsed time
  // to the count-down display, unless the clock counts up.
  void SetClockText(const std::string& text) override;
  std::string GetClockText() const override { return m_clock.text().toStdString(); }
  void EnableClock(int enable) override { m_clock.setEnabled(enable != 0); }
  void SetWebCastStatus(int status, int redraw) override {
    CTavrixDlgBarGameInProgress::SetWebCastStatus(status, redraw);
  }

 private:
  // A label of the template with its number and text.
  QLabel* Label(const char* number, const char* text, Qt::Alignment alignment);
  // The scorer changed the clock: it becomes the entry bar's game clock.
  void OnChangeClock();

  QLabel* m_pPeriodCaption;
  QLabel* m_pPeriod;
  QLabel* m_pGuestName;
  QLabel* m_pHomeName;
  QLabel* m_pGuestFouls;
  QLabel* m_pHomeFouls;
  QLabel* m_pGuestCornerKicks;
  QLabel* m_pHomeCornerKicks;
  QLabel* m_pGuestOffsides;
  QLabel* m_pHomeOffsides;
  QLabel* m_pWebCast;
  QLineEdit m_clock;
  GIPRec m_gip;
  int m_bInitialized = 0;
  int m_bClockShown = 0;
};
