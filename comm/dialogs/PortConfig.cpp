/*
 * Moves a port's settings between dialog fields and a working copy, and replaces the caller's port
 * only once every rule has passed. The order is Initialise, LoadFields, then Apply, because the
 * comm-event indexes are held one higher while the dialog is being edited and Apply lowers them
 * again. SaveFields validates and stores as it goes, so a refusal can leave the working copy
 * partly changed. The option members decide which lists are filled, and HandleModes derives the
 * visible controls from the same options.
 */
#include "comm/dialogs/PortConfig.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <optional>

#include "comm/dialogs/NumberField.h"
#include "comm/dialogs/PortConfigIds.h"
#include "platform/text/Text.h"

namespace {

// The comm-event transaction indexes in list order: CTS, DSR, RLSD, RING.
int CommEvent(const CVxCommPort& port, int i) {
  switch (i) {
    case 0: return port.GetCTSTrans();
    case 1: return port.GetDSRTrans();
    case 2: return port.GetRLSDTrans();
    default: return port.GetRINGTrans();
  }
}

void SetCommEvent(CVxCommPort& port, int i, int index) {
  switch (i) {
    case 0: port.SetCTSTrans(index); break;
    case 1: port.SetDSRTrans(index); break;
    case 2: port.SetRLSDTrans(index); break;
    default: port.SetRINGTrans(index); break;
  }
}

// Moves all four indexes together: by 1, a stored -1 becomes entry 0 and transaction 0 becomes
// entry 1; by -1 this is undone.
void ShiftCommEvents(CVxCommPort& port, int by) {
  for (int i = 0; i < CVxCommPortConfig::kCommEvents; ++i) SetCommEvent(port, i, CommEvent(port, i) + by);
}

std::string Padded(int number) { return platform::Format("%5d", number); }

}  // namespace

CVxCommPortConfig::CVxCommPortConfig(CVxCommPort* caller, int showRxOptions)
    : m_bShowRxOptions(showRxOptions), m_working(caller) {}

int CVxCommPortConfig::ReadNumber(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
    // Stopping just past INT_MAX + 1 keeps value from overflowing on long digit runs. The extra
    // one lets "-2147483648" through exactly; larger magnitudes are clamped below.
    if (value > static_cast<long long>(INT_MAX) + 1) break;
  }
  if (negative) value = -value;
  return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, value)));
}

void CVxCommPortConfig::Initialise() { ShiftCommEvents(m_working.Get(), 1); }

std::vector<std::string> CVxCommPortConfig::CommEventEntries() const {
  // An empty result makes LoadFields give -1 for all four lists, and SaveCommEvents then leaves
  // the stored indexes alone.
  if (!m_bShowRxOptions || !m_working.IsCallerExtended() || !m_bShowCommEvents) return {};
  std::vector<std::string> entries{"Disable Comm Event"};
  for (int i = 0; i < m_working.Get().GetTransCount(); ++i) {
    // The fixed first entry puts transaction i at position i + 1, which matches the shifted index
    // and the number printed here.
    entries.push_back(platform::Format("%3d   %s", i + 1, m_working.Get().GetTransPtr(i)->GetDescription().c_str()));
  }
  return entries;
}

std::vector<std::string> CVxCommPortConfig::ComPortEntries() {
  std::vector<std::string> entries;
  for (int i = 1; i <= 256; ++i) entries.push_back(platform::Format("COM%d", i));
  return entries;
}

std::vector<std::string> CVxCommPortConfig::SocketEntries(int firstBase, int lastBase) {
  std::vector<std::string> entries;
  // The defaults 17000 to 32000 give 16 bases of five entries, so 80 in all, from 17000 to 32004.
  for (int base = firstBase; base <= lastBase; base += 1000) {
    for (int i = 0; i < 5; ++i) entries.push_back(Padded(base + i));
  }
  return entries;
}

std::vector<std::pair<std::string, int>> CVxCommPortConfig::ProtocolEntries() const {
  std::vector<std::pair<std::string, int>> entries;
  for (int protocol : m_aProtocols) {
    // The range test guards the index into the protocol text table, since m_aProtocols can be set
    // from outside.
    if (protocol >= 0 && protocol <= 5) entries.emplace_back(CVxCommPortEx::m_aszProtocolText[protocol], protocol);
  }
  return entries;
}

CVxCommPortConfig::SFields CVxCommPortConfig::LoadFields() const {
  const CVxCommPortEx& port = m_working.Get();
  SFields fields;
  fields.m_sName = port.GetName();
  fields.m_nType = port.GetType();
  fields.m_bEnableRx = port.GetEnableRx();
  fields.m_bEnableTx = port.GetEnableTx();
  const int protocol = port.GetProtocol();
  if (protocol >= 0 && protocol <= 5) fields.m_sProtocol = CVxCommPortEx::m_aszProtocolText[protocol];
  fields.m_sMaxTransLength = std::to_string(port.GetMaxTransLength());
  fields.m_bTextMode = port.GetTextMode();
  fields.m_sLineLength = std::to_string(port.GetLineLength());
  fields.m_sTabSize = std::to_string(port.GetTabSize());
  fields.m_sReadInterval = std::to_string(port.GetFileIn().GetPollInterval());
  fields.m_sInPath = port.GetFileIn().GetPath();
  fields.m_sOutPath = port.GetFileOut().GetPath();
  const int entries = static_cast<int>(CommEventEntries().size());
  for (int i = 0; i < kCommEvents; ++i) {
    const int index = CommEvent(port, i);
    // An index beyond the list becomes -1, which on saving means unchanged rather than disabled;
    // entry 0 is the one that disables.
    fields.m_commEvents[static_cast<size_t>(i)] = index >= 0 && index < entries ? index : -1;
  }
  const int number = port.GetPort();
  // Only the number field of the port's own type is filled; the other number texts stay empty.
  switch (port.GetType()) {
    case CVxCommPort::kSerial: fields.m_sComPort = platform::Format("COM%d", number); break;
    case CVxCommPort::kIpx: fields.m_sIpxSocket = Padded(number); break;
    case CVxCommPort::kUdp: fields.m_sUdpPort = Padded(number); break;
    case CVxCommPort::kTcp:
      fields.m_sTcpPort = Padded(number);
      fields.m_sTcpDestinations = port.GetOutputAddrList();
      break;
    case CVxCommPort::kHttp:
      fields.m_sHttpPort = Padded(number);
      fields.m_sHttpDestinations = port.GetOutputAddrList();
      break;
    default: break;
  }
  fields.m_sBaud = std::to_string(port.GetBaud());
  const std::string parity = port.GetParity();
  // Only the first letter counts, and anything but E or O is shown as None.
  fields.m_nParity = parity.rfind('E', 0) == 0 ? 1 : parity.rfind('O', 0) == 0 ? 2 : 0;
  fields.m_nDataBits = port.GetDatabits() == 7 ? 1 : 0;
  fields.m_bOneStopBit = port.GetStopbits() == CVxCommPort::kOneStopBit;
  const CQlCommDDE& dde = port.GetDde();
  fields.m_sDdeServer = dde.GetServer();
  fields.m_sDdeTopic = dde.GetTopic();
  fields.m_ddeItems = dde.GetItems();
  fields.m_sDdeFieldLength = dde.GetFieldLength();
  fields.m_nDdeJustification = dde.GetJustification();
  return fields;
}

std::optional<CVxCommPortConfig::SRefusal> CVxCommPortConfig::SaveFields(const SFields& fields) {
  using namespace port_config_ids;
  CVxCommPortEx& port = m_working.Get();
  // The fields bound as numbers refuse anything but a number of their type.
  const std::optional<long long> interval = ReadNumberField(fields.m_sReadInterval);
  // The upper limit lets the later cast to uint32_t keep the value exactly.
  if (!interval || *interval < 0 || *interval > UINT32_MAX) return SRefusal{"Please enter a positive integer.", kReadInterval};
  // Pairs each text with the control to focus and the setter to call, so both loops below handle
  // the three numbers alike.
  const struct {
    const std::string& text;
    int control;
    int (CVxCommPortEx::*set)(const int&);
  } numbers[] = {{fields.m_sMaxTransLength, kMaxTransLength, &CVxCommPortEx::SetMaxTransLength},
                 {fields.m_sLineLength, kLineLength, &CVxCommPortEx::SetLineLength},
                 {fields.m_sTabSize, kTabSize, &CVxCommPortEx::SetTabSize}};
  // All three texts are checked before any is stored, so a bad number here leaves the working port
  // as it was.
  for (const auto& number : numbers) {
    const std::optional<long long> value = ReadNumberField(number.text);
    if (!value || *value < INT_MIN || *value > INT_MAX) return SRefusal{"Please enter an integer.", number.control};
  }
  // Every text parses again here, because the loop above has already refused those without an int
  // value.
  for (const auto& number : numbers) (port.*number.set)(static_cast<int>(*ReadNumberField(number.text)));

  port.SetupFile(fields.m_sInPath, static_cast<uint32_t>(*interval), fields.m_sOutPath);
  port.SetType(fields.m_nType);
  port.SetName(fields.m_sName);
  port.SetTextMode(fields.m_bTextMode);
  SaveCommEvents(fields);
  // Each numbered type stores its number before testing the range, so a refused number stays in
  // the working port until the next save overwrites it. The caller's port does not see it.
  switch (fields.m_nType) {
    case CVxCommPort::kSerial: {
      // Drops the three-character prefix, so "COM12" gives 12. A text of three characters or fewer
      // gives 0, which the range check refuses.
      const int number = fields.m_sComPort.size() > 3 ? ReadNumber(fields.m_sComPort.substr(3)) : 0;
      port.SetPort(number);
      if (number < 1 || number > 256) return SRefusal{"COM Port number must be from 1 to 256", kComPort};
      break;
    }
    case CVxCommPort::kIpx: {
      const int number = ReadNumber(fields.m_sIpxSocket);
      port.SetPort(number);
      if (number < 16384 || number > 32767) return SRefusal{"IPX Socket number must be from 16384 to 32767", kIpxSocket};
      break;
    }
    case CVxCommPort::kFile: break;
    case CVxCommPort::kUdp: {
      const int number = ReadNumber(fields.m_sUdpPort);
      port.SetPort(number);
      if (number <= 1024) return SRefusal{"UDP Port number must be greater than 1024", kUdpPort};
      break;
    }
    case CVxCommPort::kTcp: {
      const int number = ReadNumber(fields.m_sTcpPort);
      port.SetPort(number);
      port.SetOutputAddrList(fields.m_sTcpDestinations);
      if (number <= 1024) return SRefusal{"TCP Port number must be greater than 1024", kTcpPort};
      break;
    }
    case CVxCommPort::kDde: {
      CQlCommDDE& dde = port.GetDde();
      dde.SetServer(fields.m_sDdeServer);
      dde.SetTopic(fields.m_sDdeTopic);
      dde.SetItems(fields.m_ddeItems);
      dde.SetFieldLength(fields.m_sDdeFieldLength);
      dde.SetJustification(fields.m_nDdeJustification);
      break;
    }
    case CVxCommPort::kHttp:
      port.SetPort(ReadNumber(fields.m_sHttpPort));
      port.SetOutputAddrList(fields.m_sHttpDestinations);
      break;
    // A type without a case above, such as the initial kNone, ends the save here, before the
    // enable flags and line settings are stored.
    default: return SRefusal{"Must select port type.", kPortType};
  }
  port.SetEnableRx(fields.m_bEnableRx);
  port.SetEnableTx(fields.m_bEnableTx);
  if (!fields.m_bEnableRx && !fields.m_bEnableTx) return SRefusal{"Must enable at least one of the Rx/Tx options.", kEnableRx};
  port.SetBaud(ReadNumber(fields.m_sBaud));
  port.SetParity(fields.m_nParity == 1 ? "Even" : fields.m_nParity == 2 ? "Odd" : "None");
  // List position 1 stands for 7 data bits and any other for 8, the reverse of the mapping in
  // LoadFields.
  port.SetDatabits(fields.m_nDataBits == 1 ? 7 : 8);
  port.SetStopbits(fields.m_bOneStopBit ? CVxCommPort::kOneStopBit : CVxCommPort::kTwoStopBits);
  int protocol = -1;
  for (int offered : m_aProtocols) {
    // The field holds a name, so it is looked up among the offered protocols only; a text matching
    // none of them stores -1.
    if (offered >= 0 && offered <= 5 && fields.m_sProtocol == CVxCommPortEx::m_aszProtocolText[offered]) {
      protocol = offered;
      break;
    }
  }
  port.SetProtocol(protocol);
  return std::nullopt;
}

// A list that shows no entry (not filled, or its index past the
// transactions) leaves its index as it was.
void CVxCommPortConfig::SaveCommEvents(const SFields& fields) {
  for (int i = 0; i < kCommEvents; ++i) {
    const int chosen = fields.m_commEvents[static_cast<size_t>(i)];
    // Zero passes this test, so choosing the first entry stores 0, which Apply's shift turns into
    // -1.
    if (chosen >= 0) SetCommEvent(m_working.Get(), i, chosen);
  }
}

std::optional<CVxCommPortConfig::SRefusal> CVxCommPortConfig::Apply(const SFields& fields) {
  if (std::optional<SRefusal> refusal = SaveFields(fields)) return refusal;
  // The shift must follow a successful save: done earlier, a refusal and a second try would lower
  // untouched indexes twice. Afterwards the working port holds unshifted indexes, so Initialise is
  // needed before editing it again.
  ShiftCommEvents(m_working.Get(), -1);
  CVxCommPort* caller = m_working.GetCaller();
  const bool wasOpen = caller && caller->IsOpen();
  // The caller's port is closed before its settings are replaced and opened again with the new
  // ones; a port that was closed stays closed.
  if (wasOpen) caller->Close();
  m_working.WriteBack();
  if (wasOpen) caller->Open();
  return std::nullopt;
}

CVxCommPortConfig::SModes CVxCommPortConfig::HandleModes(int enableRx, int enableTx, int textMode) {
  // The three switches are stored at once, so the working port follows the dialog even before a
  // save.
  m_working.Get().SetEnableRx(enableRx);
  m_working.Get().SetEnableTx(enableTx);
  m_working.Get().SetTextMode(textMode);
  SModes modes;
  // Receive options need the caller's option, an extended caller port and receiving enabled
  // together. The comm-event, protocol and length controls build on this result, so turning Rx off
  // hides them whatever their own options say.
  modes.m_bReceiveOptions = m_bShowRxOptions && m_working.IsCallerExtended() && enableRx;
  modes.m_bCommEventsShown = modes.m_bReceiveOptions && m_bShowCommEvents;
  modes.m_bReadIntervalEnabled = enableRx != 0;
  modes.m_bTextModeShown = modes.m_bReceiveOptions;
  modes.m_bTextFieldsEnabled = textMode != 0;
  modes.m_bProtocolShown = modes.m_bReceiveOptions && m_bShowProtocol;
  modes.m_bMaxTransLengthShown = modes.m_bReceiveOptions && m_bShowMaxTransLength;
  return modes;
}
