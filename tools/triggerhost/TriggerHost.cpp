/*
 * Reads an application's triggering rules, reports the state of its ports and then feeds the
 * engine from the input stream, line by line, until the stream ends. Log lines, messages and the
 * host's own lines all go through one locked output. The objects depend on each other's lifetimes:
 * the output outlives the prompt's use, and the log receiver outlives the engine that posts to it.
 */
#include "tools/triggerhost/TriggerHost.h"

#include <iostream>
#include <memory>
#include <mutex>
#include <sstream>

#include "engine/liveoutputs/triggering/TriggeringLogReceiver.h"
#include "engine/liveoutputs/triggering/TriggeringSystem.h"
#include "platform/ui/Prompt.h"

namespace {

// Lines from the log thread and the main thread, one at a time.
class CLockedOutput {
 public:
  explicit CLockedOutput(std::ostream& out) : m_out(out) {}
  void Print(const std::string& line) {
    std::lock_guard<std::mutex> hold(m_mutex);
    m_out << line << std::endl;
  }

 private:
  std::ostream& m_out;
  std::mutex m_mutex;
};

// Message boxes printed, answered with their default button.
class CPrintingPrompt : public platform::IPrompt {
 public:
  explicit CPrintingPrompt(CLockedOutput& out) : m_out(out) {}
  // Does not wait for anyone, so a message cannot hold up a run without a user.
  platform::MessageAnswer ShowMessage(const std::string& text, const std::string&, uint32_t buttons) override {
    m_out.Print("message: " + text);
    return platform::DefaultAnswer(buttons);
  }
  bool PostToMainWindow(uint32_t, uintptr_t, intptr_t) override { return false; }

 private:
  CLockedOutput& m_out;
};

}  // namespace

int RunTriggerHost(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out) {
  std::vector<std::string> names;
  std::string destination;
  for (size_t i = 0; i < arguments.size(); ++i) {
    // As the last argument, with no address after it, the option counts as a name.
    if (arguments[i] == "--destination" && i + 1 < arguments.size()) {
      destination = arguments[++i];
    } else {
      names.push_back(arguments[i]);
    }
  }
  if (names.size() != 2) {
    std::cerr << "usage: triggerhost [--destination ADDRESS] <file> <application>" << std::endl;
    return 2;
  }
  CLockedOutput output(out);
  // The previous prompt is kept so that it can be put back at the end.
  const auto previous = platform::InstallPrompt(std::make_shared<CPrintingPrompt>(output));
  {
    // Declared before the engine and so destroyed after it.
    CTavrixTriggeringLogReceiver log([&](const std::string& line) { output.Print(line); });
    CTavrixTriggeringSystem engine;
    engine.SetLogDataThreadId(log.ThreadId());
    CTavrixTriggerPortArray* ports = engine.ReadTriggeringXml(names[0], names[1]);
    for (STriggerPortInfo& port : *ports) {
      // Ports that did not open are left alone; an open one is closed, given its new destination
      // and opened again.
      if (!destination.empty() && port.Port().IsOpen()) {
        port.Port().Close();
        port.Port().SetBroadcast(0);
        port.Port().SetOutputAddrList(destination);
        port.Port().Open();
      }
      output.Print("port " + std::to_string(port.m_nNumber) + ": " + port.Port().GetPortStatus());
    }
    for (std::string line; std::getline(in, line);) {
      std::istringstream fields(line);
      int portId = 0;
      int start = 0;
      std::string data;
      // "4 2 1200" gives port 4, start 2 and data "1200". Exactly one space is taken after the
      // start, so further spaces belong to the data. A line with no data is reported and skipped.
      if (!(fields >> portId >> start) || fields.get() != ' ' || !std::getline(fields, data)) {
        output.Print("not \"<port id> <start> <data>\": " + line);
        continue;
      }
      engine.AnalyzeData(data, portId, start);
    }
    engine.Close();
  }
  // The installed prompt refers to the local output, so it must be replaced before this function
  // returns.
  platform::InstallPrompt(previous);
  return 0;
}
