// commprobe: a UDP port for trying out peers by hand. It prints every block
// it receives and sends each line typed on its input.
//   commprobe [--ertd] <port number> [destination list]
// Without a destination list the port broadcasts. With --ertd the port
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
int Run(CVxCommPort& port, int argc, char** argv, int first, Send send) {
  port.SetName("Probe");
  port.SetupPort(CVxCommPort::kUdp, std::atoi(argv[first]), 9600, "N", 8);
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
  const bool ertd = argc > 1 && std::strcmp(argv[1], "--ertd") == 0;
  if (argc < (ertd ? 3 : 2)) {
    std::cerr << "usage: commprobe [--ertd] <port number> [destination list]" << std::endl;
    return 2;
  }
  if (ertd) {
    CCommProbeErtdPort port(std::cout);
    port.SetHandleRtdDirect(1);
    port.SetMaxTransLength(5000);
    return Run(port, argc, argv, 2, [&](const std::string& line) {
      return port.ERTDSendData(0, line.data(), static_cast<int>(line.size()), 0, 0, 0);
    });
  }
  CCommProbePort port(std::cout);
  return Run(port, argc, argv, 1, [&](const std::string& line) {
    return port.Write(line.data(), static_cast<int>(line.size()));
  });
}
