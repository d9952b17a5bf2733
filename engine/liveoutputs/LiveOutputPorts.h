// The frame's three ports: to the interface program, from its clock, and to
// the shot-chart generator. They are protocol ports of the communications
// library without a channel type yet, so none opens and nothing is sent
// through one; the interface program on this machine is reached by messages
// and the shared memory instead.
#pragma once

#include <string>

#include "comm/port/CommPortEx.h"
#include "engine/liveoutputs/InterfaceMemory.h"

// "App Data to VXTI"; it owns the quick-display request's shared memory.
class CTavrixMainPortEx : public CVxCommPortEx {
 public:
  CTavrixMainPortEx() { SetName("App Data to VXTI"); }
  int Do801Message(const std::string& text) { return m_memory.Do801Message(text); }

 private:
  CTavrixInterfaceMemory m_memory;
};

// "Clock Data from VXTI".
class CTavrixMsgPortEx : public CVxCommPortEx {
 public:
  CTavrixMsgPortEx() { SetName("Clock Data from VXTI"); }
};

// "App Data for Shot Chart Generator".
class CTavrixChartGenPortEx : public CVxCommPortEx {
 public:
  CTavrixChartGenPortEx() { SetName("App Data for Shot Chart Generator"); }
};
