// A frame core over a season with two teams (the open game's fixture), the
// program's profile INI, its own message folder with another program that
// hears the broadcasts, recording ports and a recording frame window.
#pragma once

#include <memory>
#include <string>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/shell/frame/core/FrameCore.h"
#include "engine/shell/frame/testing/FrameDoubles.h"
#include "platform/sys/testing/MessageBusFixture.h"

namespace frame_testing {

class FrameCoreFixture : public activecomp_testing::ActiveCompTest {
 protected:
  FrameCoreFixture() { EXPECT_TRUE(m_otherProgram.Join()); }

  // A core over the settings as they stand, in message mode (1) or network mode (0).
  std::unique_ptr<CTavrixFrameCore> MakeCore(int messageMode, int silent = 0) {
    m_profile.Store("Preferences", "VXTI Message Mode", std::to_string(messageMode));
    m_profile.Store("Preferences", "VXTI Silent Mode", std::to_string(silent));
    auto core = std::make_unique<CTavrixFrameCore>(m_window, &m_ports);
    m_window.m_pCore = core.get();
    return core;
  }

  ScopedProfile m_profile{m_root.Path()};
  platform::ScopedMessageFolder m_messageFolder;
  platform::CRecordingBusMember m_otherProgram;
  CRecordingPorts m_ports;
  CRecordingFrameWindow m_window;
};

}  // namespace frame_testing
