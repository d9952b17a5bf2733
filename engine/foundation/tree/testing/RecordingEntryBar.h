// A play entry bar that records every call as a line of text ("focus",
// "start next 0x...", "edit mode 0 1"), for the tests of the field regions,
// the mediators and the editor.
#pragma once

#include <string>
#include <vector>

#include "engine/foundation/tree/PlayDialogClient.h"
#include "engine/foundation/tree/PlayEntryBar.h"

class CTavrixSegment;

// Calls arrive through the ITavrixPlayEntryBar interface and end as lines in m_log, in call order.
// Some arguments are also kept whole in the public fields, and other fields hold the answers the
// bar gives, which a test may set beforehand.
class CRecordingEntryBar : public ITavrixPlayEntryBar {
 public:
  // Registers the bar as the process's play entry bar.
  CRecordingEntryBar() : m_registration(GTavrixPlayDialogClient::Install(this)) {}

  // The line carries two numbers, such as "switch 3 1", so the whole tuple is kept in m_tuples
  // too.
  void SwitchState(const TPlayTuple& tuple) override {
    m_tuples.push_back(tuple);
    Log("switch " + std::to_string(tuple.GetPlay()) + " " + std::to_string(tuple.GetSubPlay()));
  }
  int SwitchState(int kind) override {
    Log("switch kind " + std::to_string(kind));
    return 1;
  }
  void SetTeamNames(const std::string& home, const std::string& visitor) override {
    Log("teams " + home + " " + visitor);
  }
  // Null stands for the first play of all; the pointer is kept without ownership.
  void StartNextPlay(const CTavrixSegment* last) override {
    m_pLastStarted = last;
    Log(last ? "start next play" : "start first play");
  }
  void EnablePlayEntry(int enable) override { Log("enable " + std::to_string(enable)); }
  void RefreshPlayers() override { Log("refresh players"); }
  void SetFocus() override { Log("focus"); }
  // The answer is m_nShowResult, 1 unless the test changes it, so a test can also play a bar that
  // returns 0.
  int ShowObject(CTavrixSegment* play) override {
    m_pShown = play;
    Log("show play");
    return m_nShowResult;
  }
  void ShowPlayer(const TPlrID& player) override { Log("show player " + player.GetString()); }
  void CheckPlayFinished() override { Log("check finished"); }
  // Only logged: m_tuples holds the tuples of SwitchState alone.
  void SetCoordinates(const TPlayTuple& point) override {
    Log("point " + std::to_string(point.GetPlay()) + " " + std::to_string(point.GetSubPlay()));
  }
  int GetEditMode() const override { return m_bEditMode; }
  // The flag is what GetEditMode answers from then on; restore has no effect beyond the log line.
  void SetEditMode(int edit, int restore) override {
    m_bEditMode = edit;
    Log("edit mode " + std::to_string(edit) + " " + std::to_string(restore));
  }
  void SetGIPTime(const std::string& text) override { Log("gip time " + text); }
  // Answers the field the test sets; SetMainClockText does not change it.
  TTime GetMainPEDTimeClock() const override { return m_mainClock; }
  void SetMainClockText(const std::string& text) override {
    m_sMainClockText = text;
    Log("main clock " + text);
  }

  int OnTimerMessagePseudo(uint32_t seconds) override {
    Log("clock " + std::to_string(seconds));
    return 1;
  }
  void TimeStartStop(uint32_t code) override { Log("start stop " + std::to_string(code)); }
  void UpdateInterfaceMode() override { Log("interface mode"); }
  void UpdateWebCastStatus() override { Log("webcast status"); }
  void SetUpPlayEntryButtons() override { Log("set up buttons"); }

  void Log(const std::string& line) { m_log.push_back(line); }
  // Compares whole lines: after "edit mode 0 1", asking for "edit mode" gives false. Order and
  // repeats do not count here; a test that needs them reads m_log.
  bool Logged(const std::string& line) const {
    for (const std::string& entry : m_log)
      if (entry == line) return true;
    return false;
  }

  int m_bEditMode = 0;
  int m_nShowResult = 1;
  TTime m_mainClock{0};
  std::string m_sMainClockText;
  const CTavrixSegment* m_pLastStarted = nullptr;
  CTavrixSegment* m_pShown = nullptr;
  std::vector<TPlayTuple> m_tuples;
  std::vector<std::string> m_log;

 private:
  // Declared last, so it is made after the other fields and destroyed before them.
  GTavrixPlayDialogClient::Registration m_registration;
};
