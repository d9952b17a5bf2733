// The frame's three ports (to the interface program, from its clock, to the
// shot-chart generator) as the frame core uses them.
#pragma once

#include <string>

#include "engine/liveoutputs/InterfaceLink.h"
#include "engine/liveoutputs/LiveOutputPorts.h"

class ITavrixFramePorts : public ITavrixInterfacePorts {
 public:
  // At the frame's creation: the main port in network mode, the clock port always.
  virtual void OpenAtCreation(bool networkMode) = 0;
  // Writes the quick-display request into the shared memory: 1, or 0.
  virtual int Do801Message(const std::string& text) = 0;
};

class CTavrixFramePorts : public ITavrixFramePorts {
 public:
  // The chart port opens at once; what it receives goes to the main frame.
  CTavrixFramePorts();

  void OpenAtCreation(bool networkMode) override;
  void SetNetworkPortsOpen(bool open) override;
  // The text as enhanced-RTD data packets, sequence 0 (no answer wanted).
  void SendToMainPort(const std::string& text) override {
    m_mainPort.ERTDSendData(0, text.data(), static_cast<int>(text.size()), 0, 0, 0);
  }
  void SendToChartPort(const std::string& text) override { m_chartPort.SendChartData(text); }
  int Do801Message(const std::string& text) override { return m_mainPort.Do801Message(text); }
  // The port's channel settings are the live links' to give.
  CTavrixMainPortEx& GetMainPort() { return m_mainPort; }

 private:
  CTavrixMainPortEx m_mainPort;
  CTavrixMsgPortEx m_clockPort;
  CTavrixChartGenPortEx m_chartPort;
};
