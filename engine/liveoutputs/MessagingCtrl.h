// The logic of the messaging dialog: whether this program and the interface
// program exchange window messages and shared memory on one machine (setting
// "VXTI Message Mode" 1, radio index 0) or UDP packets between machines (0,
// index 1), for the running program or for another program by its title.
#pragma once

#include <string>

#include "engine/liveoutputs/DialogControls.h"

class CTavrixMessagingCtrl {
 public:
  static constexpr int kSameMachine = 6422;
  static constexpr int kDifferentMachine = 6423;

  // For another program its folders under the data root are made when missing.
  CTavrixMessagingCtrl(ITavrixDialogControls& controls, int otherProgram, const std::string& programTitle);
  // The settings store's title is the running program's again.
  ~CTavrixMessagingCtrl();
  CTavrixMessagingCtrl(const CTavrixMessagingCtrl&) = delete;
  CTavrixMessagingCtrl& operator=(const CTavrixMessagingCtrl&) = delete;

  // Selects the radio button of the stored mode.
  void OnInitDialog();
  // Stores the chosen mode; the running program switches to it at once
  // through the main frame (which tells the other programs of a change).
  void OnOK();
  void OnCancel();
  int GetMode() const { return m_nMode; }

 private:
  void ReadControls();

  ITavrixDialogControls& m_controls;
  int m_nMode = -1;
  int m_bOtherProgram = 0;
  std::string m_strProgramTitle;
};
