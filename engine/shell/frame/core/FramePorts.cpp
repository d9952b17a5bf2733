#include "engine/shell/frame/core/FramePorts.h"

void CTavrixFramePorts::OpenAtCreation(bool networkMode) {
  if (networkMode) m_mainPort.Open();
  m_clockPort.Open();
  m_clockPort.SetHandleRtdDirect(1);
}

void CTavrixFramePorts::SetNetworkPortsOpen(bool open) {
  for (CTavrixLiveOutputPort* port : {static_cast<CTavrixLiveOutputPort*>(&m_mainPort),
                                      static_cast<CTavrixLiveOutputPort*>(&m_clockPort)}) {
    if (open && !port->IsOpen()) port->Open();
    if (!open && port->IsOpen()) port->Close();
  }
}
