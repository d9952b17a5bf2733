/*
 * Sets up the UDP ports and turns what they receive into shared memory, window messages or calls
 * on the user-interface thread. The main port collects an answer chunk by chunk in one string and
 * rewrites its block each time. The clock port posts a clock only when it differs from the last
 * one posted. The chart port frames what it sends. Each destructor closes its port first, so that
 * receiving stops while the object is still whole.
 */
#include "engine/liveoutputs/LiveOutputPorts.h"

#include <cctype>
#include <cstdlib>

#include "engine/database/records/DBBase.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/liveoutputs/InterfaceLink.h"
#include "platform/sys/WindowMessageRegistry.h"
#include "platform/ui/Prompt.h"

namespace {

// The settings every live-output port makes, in this order.
void ConfigurePort(CVxCommPortEx& port, const char* name, int protocol, int number, int longestFrame) {
  port.SetName(name);
  port.SetProtocol(protocol);
  port.SetType(CVxCommPort::kUdp);
  port.SetPort(number);
  port.SetHandleRtdDirect(1);
  port.SetMaxTransLength(longestFrame);
}

// The port number of a setting, stored back at once.
template <typename Get, typename Set>
int StoredPortNumber(Get get, Set set) {
  CVxRegistry registry;
  uint32_t number = 0;
  (registry.*get)(&number);
  (registry.*set)(&number);
  return static_cast<int>(number);
}

// Leading blanks, an optional sign, the digits that follow; 0 without digits.
int LeadingNumber(const std::string& text) {
  size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  int sign = 1;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) sign = text[at++] == '-' ? -1 : 1;
  int value = 0;
  // Reading stops once the value has six digits, so at most 999999 comes out, and ReadClock can
  // multiply it by 60 within an int.
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && value < 100000; ++at)
    value = value * 10 + (text[at] - '0');
  return sign * value;
}

}  // namespace

CTavrixMainPortEx::CTavrixMainPortEx()
    : CTavrixMainPortEx(StoredPortNumber(&CVxRegistry::GetVxtiPort, &CVxRegistry::SetVxtiPort)) {}

CTavrixMainPortEx::CTavrixMainPortEx(int port) { ConfigurePort(*this, "App Data to VXTI", kEnhancedRtd, port, 5000); }

CTavrixMainPortEx::~CTavrixMainPortEx() {
  // The execute thread ends first: it is the one writing TAVRIX_802.
  Close();
  m_mem801.Close();
  m_mem802.Close();
}

int CTavrixMainPortEx::WriteBlockText(CTavrixInterfaceBlock& block, const std::string& name,
                                      const std::string& text) {
  if (!block.IsMapped() && !block.Create(name, INVALID_HANDLE_VALUE, kBlockSize, PAGE_READWRITE)) return 0;
  // A text of 20000 bytes is passed as 10241, still one more than the block holds, so Replace
  // clears the block and refuses it.
  return block.Replace(text.data(), static_cast<uint32_t>(std::min<size_t>(text.size(), kBlockSize + 1)));
}

int CTavrixMainPortEx::Do801Message(const std::string& text) {
  m_strLast801 = text;
  if (WriteBlockText(m_mem801, Block801Name(), text)) return 1;
  platform::ShowMessage(k801Failure);
  return 0;
}

int CTavrixMainPortEx::HandleERtdData(int, int, int lastChunk, int startOffset, const char* data, int length) {
  const std::string text(data, static_cast<size_t>(length));
  // The marker starts a new answer whatever was open; another chunk is joined only where the
  // stored text ends, so after 5000 bytes the next must start at 5000.
  if (text.find("<802>") != std::string::npos) {
    m_strLast802 = text;
  } else if (m_bAnswerOpen && static_cast<size_t>(startOffset) == m_strLast802.size()) {
    m_strLast802 += text;  // the next chunk of the stored answer
  } else {
    return 1;
  }
  m_bAnswerOpen = !lastChunk;
  if (!WriteBlockText(m_mem802, Block802Name(), m_strLast802)) {
    platform::ShowMessageOnUiThread(k802Failure);
    // Later chunks of this answer are then ignored instead of each raising the box again.
    m_bAnswerOpen = false;
  }
  return 1;
}

CTavrixMsgPortEx::CTavrixMsgPortEx() {
  ConfigurePort(*this, "Clock Data from VXTI", kEnhancedRtd,
                StoredPortNumber(&CVxRegistry::GetClockPort, &CVxRegistry::SetClockPort), 500);
}

CTavrixMsgPortEx::~CTavrixMsgPortEx() { Close(); }

int CTavrixMsgPortEx::ReadClock(const std::string& field) {
  // "12:34" gives 12 * 60 + 34 = 754; "45.3" has no colon and gives 45, since the digits end at
  // the point.
  const size_t colon = field.find(':');
  if (colon == std::string::npos) return LeadingNumber(field);
  return LeadingNumber(field.substr(0, colon)) * 60 + LeadingNumber(field.substr(colon + 1));
}

int CTavrixMsgPortEx::HandleERtdData(int, int, int, int startOffset, const char* data, int length) {
  // A line shorter than five characters would make substr(5, 5) throw; exactly five give an empty
  // field, read as 0.
  if (startOffset > 13 || startOffset + length < 5) return 1;
  // Blanks replace the part before the chunk, so positions match the whole line: "12:34" at offset
  // 5 lands in characters 5 to 9.
  const std::string line = std::string(static_cast<size_t>(startOffset), ' ') + std::string(data, static_cast<size_t>(length));
  const int clock = ReadClock(line.substr(5, 5));
  if (clock == m_nLastGameClock) return 1;
  static const uint32_t gameClock = platform::CWindowMessageRegistry::RegisterWindowMessage("TAVRIX_GAME_CLOCK");
  // The clock is remembered only when the post succeeds, so after a failure the next packet with
  // the same clock tries again.
  if (platform::PostToMainWindow(gameClock, static_cast<uintptr_t>(clock),
                                 CTavrixInterfaceLink::GetSportCommunicationValue()))
    m_nLastGameClock = clock;
  return 1;
}

CTavrixChartGenPortEx::CTavrixChartGenPortEx(Receiver receiver) : m_receiver(std::move(receiver)) {
  SetName("App Data for Shot Chart Generator");
  SetProtocol(kRawTransfer);
  SetCallback(this);
  SetType(kUdp);
  SetPort(StoredPortNumber(&CVxRegistry::GetChartGeneratorPort, &CVxRegistry::SetChartGeneratorPort));
  SetHandleRtdDirect(1);
  SetMaxTransLength(5000);
  if (!IsOpen()) Open();
}

CTavrixChartGenPortEx::~CTavrixChartGenPortEx() { Close(); }

std::string CTavrixChartGenPortEx::FrameChartMessage(const std::string& text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // "AB" sums to 65 + 66 = 131, hexadecimal 83, so "83" follows the EOT; only the low eight bits
  // count and the framing bytes are left out.
  unsigned sum = 0;
  for (char byte : text) sum += static_cast<unsigned char>(byte);
  std::string framed = "\x16" + text + "\x04";
  framed += kDigits[(sum >> 4) & 0xF];
  framed += kDigits[sum & 0xF];
  framed += '\x17';
  return framed;
}

void CTavrixChartGenPortEx::SendChartData(std::string text) {
  if (ITavrixDBBase::GetPausedFlag()) return;
  if (!IsOpen()) Open();
  const std::string framed = FrameChartMessage(text);
  Write(framed.data(), static_cast<int>(framed.size()));
}

void CTavrixChartGenPortEx::OnReceiveData(const char* bytes, int count) {
  if (!m_receiver || count <= 0) return;
  // The bytes up to the first zero, right-aligned in a field of count characters.
  const size_t kept = std::string(bytes, static_cast<size_t>(count)).find('\0');
  const size_t length = kept == std::string::npos ? static_cast<size_t>(count) : kept;
  // Five bytes "AB", zero, "xy" keep two and become three blanks and "AB".
  std::string text = std::string(static_cast<size_t>(count) - length, ' ') + std::string(bytes, length);
  // Receiver and text are copied into the task, which may run after this port is gone.
  platform::PostToUiThread([receiver = m_receiver, text]() mutable { receiver(text); });
}
