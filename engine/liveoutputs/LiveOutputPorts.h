// The frame's three ports: to the interface program, from its clock, and to
// the shot-chart generator. The ports of the communications library are not
// part of the program yet, so no port opens and nothing is sent through one;
// the interface program on this machine is reached by messages and the
// shared memory instead.
#pragma once

#include <string>

#include "engine/liveoutputs/InterfaceMemory.h"

class CTavrixLiveOutputPort {
 public:
  const std::string& GetName() const { return m_sName; }
  // 0: the port cannot be opened.
  int Open() { return 0; }
  void Close() {}
  int IsOpen() const { return 0; }
  // Sends the text as enhanced-RTD data packets; 0, since the port is closed.
  int ERTDSendData(const std::string& text);

 protected:
  explicit CTavrixLiveOutputPort(std::string name) : m_sName(std::move(name)) {}

 private:
  std::string m_sName;
};

// "App Data to VXTI"; it owns the quick-display request's shared memory.
class CTavrixMainPortEx : public CTavrixLiveOutputPort {
 public:
  CTavrixMainPortEx() : CTavrixLiveOutputPort("App Data to VXTI") {}
  int Do801Message(const std::string& text) { return m_memory.Do801Message(text); }

 private:
  CTavrixInterfaceMemory m_memory;
};

// "Clock Data from VXTI".
class CTavrixMsgPortEx : public CTavrixLiveOutputPort {
 public:
  CTavrixMsgPortEx() : CTavrixLiveOutputPort("Clock Data from VXTI") {}
  // Received RTD data would go straight to the port's handler; a closed
  // port receives nothing.
  void SetHandleRtdDirect(int) {}
};

// "App Data for Shot Chart Generator".
class CTavrixChartGenPortEx : public CTavrixLiveOutputPort {
 public:
  CTavrixChartGenPortEx() : CTavrixLiveOutputPort("App Data for Shot Chart Generator") {}
};
