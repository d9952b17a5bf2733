/*
 * Hands text from the chart generator to the main frame and opens or closes the main and clock
 * ports.
 */
#include "engine/shell/frame/core/FramePorts.h"

#include "engine/shell/frame/core/FrameHooks.h"

CTavrixFramePorts::CTavrixFramePorts()
    : m_chartPort([](std::string& text) {
        if (ITavrixFrameHooks* frame = GTavrixMainFrameClient::GetFrame()) frame->OnReceiveChartGenData(text);
      }) {}

void CTavrixFramePorts::OpenAtCreation(bool networkMode) {
  if (networkMode) m_mainPort.Open();
  m_clockPort.Open();
}

void CTavrixFramePorts::SetNetworkPortsOpen(bool open) {
  for (CVxCommPort* port : {static_cast<CVxCommPort*>(&m_mainPort),
                            static_cast<CVxCommPort*>(&m_clockPort)}) {
    // A port already in the wanted state is left alone, so a repeated call changes nothing.
    if (open && !port->IsOpen()) port->Open();
    if (!open && port->IsOpen()) port->Close();
  }
}
