// commprobe: a UDP port for trying out peers by hand. It prints every block
// it receives and sends each line typed on its input.
//   commprobe <port number> [destination list]
// Without a destination list the port broadcasts.
#include <iostream>
#include <string>

#include "tools/commprobe/CommProbePort.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: commprobe <port number> [destination list]" << std::endl;
    return 2;
  }
  CCommProbePort port(std::cout);
  port.SetName("Probe");
  port.SetupPort(CVxCommPort::kUdp, std::atoi(argv[1]), 9600, "N", 8);
  if (argc > 2) {
    port.SetBroadcast(0);
    port.SetOutputAddrList(argv[2]);
  }
  const int opened = port.Open();
  port.PrintStatus();
  if (!opened) return 1;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!port.Write(line.data(), static_cast<int>(line.size()))) port.PrintStatus();
  }
  port.Close();
  port.PrintStatus();
  return 0;
}
