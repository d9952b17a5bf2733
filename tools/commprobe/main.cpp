// commprobe: a port for trying out peers by hand. It prints every block it
// receives and sends each line typed on its input.
//   commprobe [--tcp | --http] [--ertd] <port number> [destination list]
//   commprobe --com [--profile <ini>] [--ertd] <COM number> [baud]
//   commprobe --file [--ertd] <input file> [output file [seconds]]
// A UDP port unless --tcp or --http asks for a TCP port (listening on the
// number and connecting to each destination) or an HTTP port (a server on
// the number, posting to each destination). Without a destination list a
// UDP port broadcasts. --com opens a serial line (its device named by the
// profile, which --profile sets), --file a file pair (one file for both
// without an output file; read on changes, or every so many seconds). With
// --ertd the port
// frames what it receives as RTD frames and packets, prints each handler
// call, and sends each typed line as enhanced-RTD data.
#include <cstring>
#include <iostream>
#include <string>

#include "platform/settings/AppProfile.h"
#include "tools/commprobe/CommProbeErtdPort.h"
#include "tools/commprobe/CommProbePort.h"

namespace {

void PrintStatus(const CVxCommPort& port) { std::cout << "status: " + port.GetPortStatus() << std::endl; }

// Sets the port up from the arguments from `first` on.
void Setup(CVxCommPort& port, int type, int argc, char** argv, int first) {
  port.SetName("Probe");
  const char* second = argc > first + 1 ? argv[first + 1] : nullptr;
  if (type == CVxCommPort::kFile) {
    const uint32_t seconds = argc > first + 2 ? static_cast<uint32_t>(std::atoi(argv[first + 2])) : 0;
    port.SetupFile(argv[first], seconds, second ? second : argv[first]);
    return;
  }
  const int baud = type == CVxCommPort::kSerial && second ? std::atoi(second) : 9600;
  port.SetupPort(type, std::atoi(argv[first]), baud, "N", 8);
  if (type != CVxCommPort::kSerial && second) {
    port.SetBroadcast(0);
    port.SetOutputAddrList(second);
  }
}

// Opens the port on the arguments from `first` on and sends each typed line.
template <class Send>
int Run(CVxCommPort& port, int type, int argc, char** argv, int first, Send send) {
  Setup(port, type, argc, argv, first);
  const int opened = port.Open();
  PrintStatus(port);
  if (!opened) return 1;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!send(line)) PrintStatus(port);
  }
  port.Close();
  PrintStatus(port);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int type = CVxCommPort::kUdp;
  bool ertd = false;
  int first = 1;
  for (; first < argc && std::strncmp(argv[first], "--", 2) == 0; ++first) {
    if (std::strcmp(argv[first], "--ertd") == 0) {
      ertd = true;
    } else if (std::strcmp(argv[first], "--tcp") == 0) {
      type = CVxCommPort::kTcp;
    } else if (std::strcmp(argv[first], "--http") == 0) {
      type = CVxCommPort::kHttp;
    } else if (std::strcmp(argv[first], "--com") == 0) {
      type = CVxCommPort::kSerial;
    } else if (std::strcmp(argv[first], "--file") == 0) {
      type = CVxCommPort::kFile;
    } else if (std::strcmp(argv[first], "--profile") == 0 && first + 1 < argc) {
      platform::AppProfile::SetIniPath(argv[++first]);
    } else {
      first = argc;  // an unknown option
    }
  }
  if (first >= argc) {
    std::cerr << "usage: commprobe [--tcp | --http] [--ertd] <port number> [destination list]\n"
                 "       commprobe --com [--profile <ini>] [--ertd] <COM number> [baud]\n"
                 "       commprobe --file [--ertd] <input file> [output file [seconds]]"
              << std::endl;
    return 2;
  }
  if (ertd) {
    CCommProbeErtdPort port(std::cout);
    port.SetHandleRtdDirect(1);
    port.SetMaxTransLength(5000);
    return Run(port, type, argc, argv, first, [&](const std::string& line) {
      return port.ERTDSendData(0, line.data(), static_cast<int>(line.size()), 0, 0, 0);
    });
  }
  CCommProbePort port(std::cout);
  return Run(port, type, argc, argv, first, [&](const std::string& line) {
    return port.Write(line.data(), static_cast<int>(line.size()));
  });
}
