// commprobe: a port for trying out peers by hand. It prints every block it
// receives and sends each line typed on its input.
//   commprobe [--tcp | --http] [--ertd] <port number> [destination list]
// A UDP port unless --tcp or --http asks for a TCP port (listening on the
// number and connecting to each destination) or an HTTP port (a server on
// the number, posting to each destination). Without a destination list a
// UDP port broadcasts. With --ertd the port
// frames what it receives as RTD frames and packets, prints each handler
// call, and sends each typed line as enhanced-RTD data.
#include <cstring>
#include <iostream>
#include <string>

#include "tools/commprobe/CommProbeErtdPort.h"
#include "tools/commprobe/CommProbePort.h"

namespace {

void PrintStatus(const CVxCommPort& port) { std::cout << "status: " + port.GetPortStatus() << std::endl; }

// Opens the port on the arguments from `first` on and sends each typed line.
template <class Send>
int Run(CVxCommPort& port, int type, int argc, char** argv, int first, Send send) {
  port.SetName("Probe");
  port.SetupPort(type, std::atoi(argv[first]), 9600, "N", 8);
  if (argc > first + 1) {
    port.SetBroadcast(0);
    port.SetOutputAddrList(argv[first + 1]);
  }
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
    } else {
      first = argc;  // an unknown option
    }
  }
  if (first >= argc) {
    std::cerr << "usage: commprobe [--tcp | --http] [--ertd] <port number> [destination list]" << std::endl;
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
