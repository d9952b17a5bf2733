// The frame's link to the scoring-and-timing interface program: the number
// that names the sport in every message, starting the program, the choice
// between same-machine messages and the network ports, the status sent every
// 10 seconds, and the messages to the shot-chart generator.
#pragma once

#include <filesystem>
#include <string>

// The frame's ports to the interface program, which the link opens in
// network mode and closes in message mode.
class ITavrixInterfacePorts {
 public:
  virtual ~ITavrixInterfacePorts() = default;
  // Opens the main port and the clock port where closed (true) or closes
  // them where open (false).
  virtual void SetNetworkPortsOpen(bool open) = 0;
  // Sends one text to the interface program through the main port.
  virtual void SendToMainPort(const std::string& text) = 0;
  // Sends one message to the shot-chart generator through the chart port.
  virtual void SendToChartPort(const std::string& text) = 0;
};

class CTavrixInterfaceLink {
 public:
  // ports: may be null (nothing is opened, closed or sent). Reads the
  // computer's name.
  CTavrixInterfaceLink(ITavrixInterfacePorts* ports, int messageMode);

  // The number of the running sport's abbreviation (exact spelling), 0 for
  // one of no known sport; every broadcast carries it as lParam.
  static int GetSportCommunicationValue();

  // Starts the interface program named by the naming service in the folder
  // "../VXTI" of the program folder, working there, with the argument "/sm/"
  // and the sport abbreviation (at most 10 characters). No shell takes part.
  // 1 when started; else shows "ERROR: Could not start VXTI" and gives 0.
  static int StartInterface(const std::filesystem::path& programFolder);
  static int StartInterface();

  // Broadcasts TAVRIX_MESSAGING (wParam 0, lParam the sport's number).
  static void ChangeVXTIMessageMode();

  // TRUE: same-machine messages; FALSE: network ports.
  int GetMessageMode() const { return m_bMessageMode; }
  // Switches the mode: the ports follow, and with `broadcast` the other
  // programs are told. The mode in force set again does nothing.
  void SetSameMachineMessageMode(int mode, int broadcast);

  // The status of the open game for the interface program; nothing while no
  // game is open. Message mode broadcasts the entry mode, the last open
  // season and competition and the number of periods; network mode sends
  // them, with the computer's name, as one "<StatsInterface>" text.
  void SendStatus(int gameOpen) const;
  // Sends a chart document, which declares ISO-8859-1, converted from UTF-8.
  void SendChartData(const std::string& document) const;

 private:
  ITavrixInterfacePorts* m_pPorts;
  int m_bMessageMode;
  std::string m_sComputerName;  // empty when the system cannot tell
};
