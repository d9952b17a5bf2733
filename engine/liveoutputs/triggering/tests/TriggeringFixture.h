// What the triggering tests share: an engine whose lists the test may read,
// a data root with the fixture files, the log collected on a thread of its
// own, and the message boxes recorded.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "comm/testing/UdpPeers.h"
#include "engine/liveoutputs/triggering/TriggeringLogReceiver.h"
#include "engine/liveoutputs/triggering/TriggeringSystem.h"
#include "platform/sys/CriticalSectionLock.h"
#include "platform/sys/ThreadMessageQueue.h"
#include "platform/sys/WindowMessageRegistry.h"
#include "platform/text/Text.h"
#include "platform/ui/PromptRecorder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"

namespace triggering_test {

class CTestTriggering : public CTavrixTriggeringSystem {
 public:
  using CTavrixTriggeringSystem::m_aActions;
  using CTavrixTriggeringSystem::m_aChecks;
  using CTavrixTriggeringSystem::m_aFields;
  using CTavrixTriggeringSystem::m_aPendingData;
  using CTavrixTriggeringSystem::m_aPorts;
  using CTavrixTriggeringSystem::m_aRules;
  using CTavrixTriggeringSystem::m_aSequences;
  using CTavrixTriggeringSystem::m_aWaits;
  using CTavrixTriggeringSystem::m_csAnalysis;
  using CTavrixTriggeringSystem::m_csData;
  using CTavrixTriggeringSystem::m_nWorkerThreadId;
};

// The log lines, in order, as the host receives them.
class CLogCollector {
 public:
  CLogCollector() : m_receiver([this](const std::string& line) { Add(line); }) {}

  uint32_t ThreadId() const { return m_receiver.ThreadId(); }
  std::vector<std::string> Lines() {
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_lines;
  }
  void Clear() {
    std::lock_guard<std::mutex> hold(m_mutex);
    m_lines.clear();
  }
  size_t Count(const std::string& line) {
    std::lock_guard<std::mutex> hold(m_mutex);
    return static_cast<size_t>(std::count(m_lines.begin(), m_lines.end(), line));
  }
  // Every line posted before this call has arrived: a marker sent after them
  // comes last.
  void Settle() {
    const std::string marker = platform::Format("<settled %d>", ++m_markers);
    char* text = new char[marker.size() + 1];
    std::copy(marker.c_str(), marker.c_str() + marker.size() + 1, text);
    ASSERT_TRUE(platform::PostThreadMessage(ThreadId(), LogMessage(), 0, reinterpret_cast<intptr_t>(text)));
    ASSERT_TRUE(testing_support::WaitUntil([&] { return Count(marker) == 1; }));
    std::lock_guard<std::mutex> hold(m_mutex);
    m_lines.erase(std::remove(m_lines.begin(), m_lines.end(), marker), m_lines.end());
  }
  bool WaitFor(const std::string& line, size_t count = 1,
               std::chrono::milliseconds limit = std::chrono::milliseconds(10000)) {
    return testing_support::WaitUntil([&] { return Count(line) >= count; }, limit);
  }

 private:
  static uint32_t LogMessage() {
    return platform::CWindowMessageRegistry::RegisterWindowMessage(CTavrixTriggeringSystem::kLogMessageName);
  }
  void Add(const std::string& line) {
    std::lock_guard<std::mutex> hold(m_mutex);
    m_lines.push_back(line);
  }

  std::mutex m_mutex;
  std::vector<std::string> m_lines;
  int m_markers = 0;
  CTavrixTriggeringLogReceiver m_receiver;
};

inline const char* kAnalysisDone = "Triggering: Analyzing VXTI Data Complete";

class TriggeringTest : public ::testing::Test {
 protected:
  TriggeringTest() { m_engine->SetLogDataThreadId(m_log.ThreadId()); }
  ~TriggeringTest() override {
    m_engine.reset();  // before the log goes
  }

  std::filesystem::path Folder() const { return m_root.Path() / "Common" / "Triggering"; }

  // Copies a fixture file into the triggering folder, "{P1}", "{P2}"... replaced.
  void Install(const std::string& name, const std::vector<uint16_t>& ports = {}) {
    std::string text = testing_support::ReadFile(std::filesystem::path(VX_TRIGGERING_TEST_DATA) / name);
    for (size_t i = 0; i < ports.size(); ++i) {
      platform::ReplaceAll(text, platform::Format("{P%zu}", i + 1), std::to_string(ports[i]));
    }
    std::filesystem::create_directories(Folder());
    testing_support::WriteFile(Folder() / name, text);
  }

  // Reads, then aims every port that opened at the capture address alone.
  CTavrixTriggerPortArray* ReadAimed(const std::string& file, const std::string& application) {
    CTavrixTriggerPortArray* ports = m_engine->ReadTriggeringXml(file, application);
    for (STriggerPortInfo& port : *ports) {
      if (!port.Port().IsOpen()) continue;
      port.Port().Close();
      port.Port().SetBroadcast(0);
      port.Port().SetOutputAddrList("127.0.0.2");
      port.Port().Open();
    }
    return ports;
  }

  // Passes the item and waits until its analysis is done and logged.
  void Analyze(const std::string& data, int portId, int start = 0) {
    const size_t done = m_log.Count(kAnalysisDone);
    m_engine->AnalyzeData(data, portId, start);
    ASSERT_TRUE(m_log.WaitFor(kAnalysisDone, done + 1));
    m_log.Settle();
  }

  std::vector<std::string> Boxes() const { return m_prompt->Texts(); }

  testing_support::ScopedDataRoot m_root;
  platform::ScopedPromptRecorder m_prompt;
  CLogCollector m_log;
  std::unique_ptr<CTestTriggering> m_engine = std::make_unique<CTestTriggering>();
};

// Lines of `lines` that start with the prefix, in order.
inline std::vector<std::string> LinesStarting(const std::vector<std::string>& lines, const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& line : lines) {
    if (platform::StartsWith(line, prefix)) found.push_back(line);
  }
  return found;
}

}  // namespace triggering_test
