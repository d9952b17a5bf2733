#include "engine/liveoutputs/LiveOutputPorts.h"

int CTavrixLiveOutputPort::ERTDSendData(const std::string&) { return 0; }
