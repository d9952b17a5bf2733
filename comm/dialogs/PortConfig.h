// The work of the port configuration dialog: a working copy of the caller's
// port, the lists the dialog offers, the fields it shows, their validation
// and the write-back into the caller's port. The dialog moves texts in and
// out and shows or hides controls as the modes say.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "comm/dialogs/WorkingPort.h"

class CVxCommPortConfig {
 public:
  // The comm events in list order: CTS, DSR, RLSD, RING.
  static constexpr int kCommEvents = 4;

  // The dialog's fields as texts and choices.
  struct SFields {
    std::string m_sName;
    int m_nType = CVxCommPort::kNone;  // the port type list's index
    int m_bEnableRx = 1;
    int m_bEnableTx = 1;
    std::string m_sProtocol;
    std::string m_sMaxTransLength;
    int m_bTextMode = 0;
    std::string m_sLineLength;
    std::string m_sTabSize;
    std::string m_sReadInterval;
    std::string m_sInPath;
    std::string m_sOutPath;
    // The list entries chosen, -1 for a list that shows none.
    std::array<int, kCommEvents> m_commEvents{-1, -1, -1, -1};
    std::string m_sComPort;
    std::string m_sIpxSocket;
    std::string m_sUdpPort;
    std::string m_sTcpPort;
    std::string m_sHttpPort;
    std::string m_sBaud;
    int m_nParity = 0;    // None, Even, Odd
    int m_nDataBits = 0;  // 8, 7
    bool m_bOneStopBit = true;
    std::string m_sTcpDestinations;
    std::string m_sHttpDestinations;
    std::string m_sDdeServer;
    std::string m_sDdeTopic;
    std::vector<std::string> m_ddeItems;
    std::string m_sDdeFieldLength;
    int m_nDdeJustification = 0;
  };

  // What a refused save says, and the control that gets the focus (0: none).
  struct SRefusal {
    std::string m_sMessage;
    int m_nFocus = 0;
  };

  // Which controls HandleModes shows or enables.
  struct SModes {
    bool m_bReceiveOptions = false;
    bool m_bCommEventsShown = false;
    bool m_bReadIntervalEnabled = false;
    bool m_bTextModeShown = false;
    bool m_bTextFieldsEnabled = false;
    bool m_bProtocolShown = false;
    bool m_bMaxTransLengthShown = false;
  };

  // The working port copies the caller's, as an extended port when the
  // caller's port is one.
  CVxCommPortConfig(CVxCommPort* caller, int showRxOptions);

  // The option members the caller may set before the dialog shows.
  int m_bShowRxOptions;
  int m_bDisableRx = 0;
  int m_bDisableTx = 0;
  int m_bDisableName = 0;
  int m_bShowProtocol = 1;
  int m_bShowMaxTransLength = 1;
  int m_bShowCommEvents = 1;
  std::vector<int> m_aProtocols{0, 1, 2, 3, 4, 5};

  CVxCommPortEx& GetWorkingPort() { return m_working.Get(); }
  bool IsCallerExtended() const { return m_working.IsCallerExtended(); }

  // Shifts the comm-event indexes up by one, so that "none" is entry 0.
  void Initialise();
  // The entries of the four comm-event lists: empty when they are not
  // filled, else "Disable Comm Event" and one per transaction.
  std::vector<std::string> CommEventEntries() const;

  static std::vector<std::string> ComPortEntries();
  // "%5d" of base to base + 4 for every base from first to last in steps of 1000.
  static std::vector<std::string> SocketEntries(int firstBase = 17000, int lastBase = 32000);
  static std::vector<std::string> HttpPortEntries() { return SocketEntries(80, 31080); }
  // The names of the offered protocols with their numbers.
  std::vector<std::pair<std::string, int>> ProtocolEntries() const;
  static std::vector<std::string> JustificationEntries() { return {"Left", "Center", "Right"}; }

  SFields LoadFields() const;
  // Saves the fields into the working port; the first rule that fails is
  // returned and stops the save.
  std::optional<SRefusal> SaveFields(const SFields& fields);
  // Saves, then writes the working port into the caller's, closing and
  // reopening it when it was open. A refusal leaves the caller as it was.
  std::optional<SRefusal> Apply(const SFields& fields);

  SModes HandleModes(int enableRx, int enableTx, int textMode);

  // atoi with blanks skipped and trailing text ignored, saturating at the
  // ends of int.
  static int ReadNumber(const std::string& text);

 private:
  void SaveCommEvents(const SFields& fields);

  CVxCommWorkingPort m_working;
};
