#include "engine/liveoutputs/LiveOutputPorts.h"

#include <gtest/gtest.h>

namespace {

TEST(LiveOutputPortsTest, TheFramesPortsAreNamedProtocolPortsThatDoNotOpenYet) {
  CTavrixMainPortEx main;
  CTavrixMsgPortEx clock;
  CTavrixChartGenPortEx chart;
  EXPECT_EQ(main.GetName(), "App Data to VXTI");
  EXPECT_EQ(clock.GetName(), "Clock Data from VXTI");
  EXPECT_EQ(chart.GetName(), "App Data for Shot Chart Generator");
  for (CVxCommPort* port : {static_cast<CVxCommPort*>(&main), static_cast<CVxCommPort*>(&clock),
                            static_cast<CVxCommPort*>(&chart)}) {
    EXPECT_EQ(port->GetType(), CVxCommPort::kNone);
    EXPECT_EQ(port->Open(), 0);
    EXPECT_EQ(port->IsOpen(), 0);
    EXPECT_EQ(port->GetPortStatus(), "");
    EXPECT_EQ(port->Close(), 1);
  }
  EXPECT_EQ(main.ERTDSendData(0, "data", 4, 0, 0, 0), 0) << "a closed port sends nothing";
}

}  // namespace
