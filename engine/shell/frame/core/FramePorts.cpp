#include "engine/shell/frame/core/FramePorts.h"

void CTavrixFramePorts::OpenAtCreation(bool networkMode) {
  if (networkMode) m_mainPort.Open();
  m_clockPort.Open();
  m_clockPort.SetHandleRtdDirect(1);
}

void CTavrixFramePorts::SetNetworkPortsOpen(bool open) {
  for (CVxCommPort* port : {static_cast<CVxCommPort*>(&m_mainPort),
                            static_cast<CVxCommPort*>(&m_clockPort)}) {
    if (open && !port->IsOpen()) port->Open();
    if (!open && port->IsOpen()) port->Close();
  }
}
