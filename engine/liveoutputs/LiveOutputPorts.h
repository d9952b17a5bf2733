// The frame's three ports: to the interface program, from its clock, and to
// the shot-chart generator. They are ports of the communications library
// without a channel type yet, so none opens and nothing is sent through one;
// the interface program on this machine is reached by messages and the
// shared memory instead.
#pragma once

#include <string>

#include "comm/port/CommPort.h"
#include "engine/liveoutputs/InterfaceMemory.h"

// "App Data to VXTI"; it owns the quick-display request's shared memory.
class CTavrixMainPortEx : public CVxCommPort {
 public:
  CTavrixMainPortEx() { SetName("App Data to VXTI"); }
  int Do801Message(const std::string& text) { return m_memory.Do801Message(text); }
  // Sends the text as enhanced-RTD data packets; 0, since the port is closed.
  int ERTDSendData(const std::string&) { return 0; }

 private:
  CTavrixInterfaceMemory m_memory;
};

// "Clock Data from VXTI".
class CTavrixMsgPortEx : public CVxCommPort {
 public:
  CTavrixMsgPortEx() { SetName("Clock Data from VXTI"); }
  // Received RTD data would go straight to the port's handler; a closed
  // port receives nothing.
  void SetHandleRtdDirect(int) {}
};

// "App Data for Shot Chart Generator".
class CTavrixChartGenPortEx : public CVxCommPort {
 public:
  CTavrixChartGenPortEx() { SetName("App Data for Shot Chart Generator"); }
  // As the main port's.
  int ERTDSendData(const std::string&) { return 0; }
};
