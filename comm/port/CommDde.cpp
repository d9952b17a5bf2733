/*
 * Keeps a text block of fixed-width lines, one per watched item, in step with a DDE server.
 * Connect opens the conversation, enters the port in the process-wide registry, requests a first
 * value for each item and then stores the finished block. Later values arrive through DdeCallback,
 * which picks ports by topic and lets Update swap one line. Where both locks are held, the
 * registry's is taken before the block's. StopLinks has to run before Disconnect, because it needs
 * the conversation id that Disconnect clears.
 */
#include "comm/port/CommDde.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "comm/port/ControlBytes.h"
#include "comm/port/DdeClient.h"
#include "platform/archive/Archive.h"
#include "platform/ui/Prompt.h"

VX_IMPLEMENT_SERIAL(CQlCommDDE, platform::CObject, platform::VERSIONABLE_SCHEMA | 1);

using comm_control::ETX;
using comm_control::LF;
using comm_control::STX;

namespace {

// Knows no server: Linux has no DDE.
class NoDdeClient : public IQlCommDdeClient {
 public:
  uint32_t Connect(const std::string&, const std::string&) override { return 0; }
  bool Request(uint32_t, const std::string&, std::string&) override { return false; }
  bool StartAdvise(uint32_t, const std::string&) override { return false; }
  void StopAdvise(uint32_t, const std::string&) override {}
  int Disconnect(uint32_t) override { return 0; }
};

NoDdeClient g_noClient;
std::atomic<IQlCommDdeClient*> g_client{&g_noClient};

// The connected DDE ports, in the order they connected.
std::mutex g_registryLock;
std::vector<CQlCommDDE*> g_registry;

}  // namespace

// Null brings back the do-nothing client, so GetDdeClient has an object to return. The pointer is
// not owned here and must outlive its use.
void SetDdeClient(IQlCommDdeClient* client) { g_client = client ? client : &g_noClient; }
IQlCommDdeClient& GetDdeClient() { return *g_client.load(); }

CQlCommDDE::~CQlCommDDE() { Unregister(); }

// The lock and the counter cannot be copied, so the settings are named one by one. A new setting
// belongs here, in operator== and in both halves of Serialize.
CQlCommDDE& CQlCommDDE::operator=(const CQlCommDDE& other) {
  m_sServer = other.m_sServer;
  m_sTopic = other.m_sTopic;
  m_items = other.m_items;
  m_sFieldLength = other.m_sFieldLength;
  m_nJustification = other.m_nJustification;
  return *this;
}

bool CQlCommDDE::operator==(const CQlCommDDE& other) const {
  return m_sServer == other.m_sServer && m_sTopic == other.m_sTopic && m_items == other.m_items &&
         m_sFieldLength == other.m_sFieldLength && m_nJustification == other.m_nJustification;
}

void CQlCommDDE::Serialize(platform::CArchive& archive) {
  if (archive.IsStoring()) {
    archive << kRecordVersion << m_sServer << m_sTopic << m_sFieldLength << m_nJustification;
    archive.WriteCount(static_cast<uint32_t>(m_items.size()));
    for (const std::string& item : m_items) archive << item;
    return;
  }
  uint32_t version = 0;
  archive >> version;
  if (version != kRecordVersion) return;
  // Read into a temporary, so the port keeps its old settings until the last item is in.
  CQlCommDDE loaded;
  archive >> loaded.m_sServer >> loaded.m_sTopic >> loaded.m_sFieldLength >> loaded.m_nJustification;
  const uint32_t count = archive.ReadCount();
  archive.EnsureAvailable(count, 1);
  loaded.m_items.resize(count);
  for (std::string& item : loaded.m_items) archive >> item;
  *this = loaded;
}

// "12" and "12abc" both give 12; "abc", "-3" and "99999999999" give 0. errno is cleared first
// because strtol sets it on overflow but does not reset it.
int CQlCommDDE::FieldWidth(const std::string& text) {
  errno = 0;
  const long value = std::strtol(text.c_str(), nullptr, 10);
  return errno == ERANGE || value < 0 || value > INT_MAX ? 0 : static_cast<int>(value);
}

std::string CQlCommDDE::ValueText(const char* data, int width, int32_t justification) {
  std::string text(data ? data : "");
  // Cutting to the width first keeps the padding count below from going under zero. With width 8
  // and kRight, "12.5\r\n" becomes four blanks and "12.5".
  text.resize(std::min(text.size(), static_cast<size_t>(width)));
  text = text.substr(0, text.find('\r'));
  const size_t missing = static_cast<size_t>(width) - text.size();
  if (justification == kRight) return std::string(missing, ' ') + text;
  // An odd blank goes to the right: 5 missing make 2 before and 3 after.
  if (justification == kCenter) return std::string(missing / 2, ' ') + text + std::string(missing - missing / 2, ' ');
  return text + std::string(missing, ' ');
}

int CQlCommDDE::Connect() {
  IQlCommDdeClient& client = GetDdeClient();
  m_dwConversation = client.Connect(m_sServer, m_sTopic);
  if (m_dwConversation == 0) return 0;
  {
    std::lock_guard<std::mutex> hold(g_registryLock);
    if (std::find(g_registry.begin(), g_registry.end(), this) == g_registry.end()) g_registry.push_back(this);
  }
  const int width = FieldWidth(m_sFieldLength);
  std::string block(1, STX);
  for (const std::string& item : m_items) {
    // An item whose request gives nothing still gets its (blank) line, so
    // that every item keeps the line of its index.
    std::string data;
    block += ValueText(client.Request(m_dwConversation, item, data) ? data.c_str() : "", width, m_nJustification);
    block += LF;
    if (!client.StartAdvise(m_dwConversation, item)) return 0;
  }
  block += ETX;
  // The block grew in a local string, so this lock is not held during the client's calls.
  std::lock_guard<std::mutex> hold(m_blockLock);
  m_sBlock = block;
  return 1;
}

void CQlCommDDE::StopLinks() {
  IQlCommDdeClient& client = GetDdeClient();
  if (m_dwConversation != 0) {
    for (const std::string& item : m_items) client.StopAdvise(m_dwConversation, item);
  }
  Unregister();
}

int CQlCommDDE::Disconnect() {
  if (m_dwConversation == 0) return 0;
  const int result = GetDdeClient().Disconnect(m_dwConversation);
  m_dwConversation = 0;
  return result;
}

void CQlCommDDE::Unregister() {
  std::lock_guard<std::mutex> hold(g_registryLock);
  // Does nothing for a port that is not listed. The lock is not recursive, so this must not be
  // reached from inside DdeCallback's loop.
  g_registry.erase(std::remove(g_registry.begin(), g_registry.end(), this), g_registry.end());
}

std::string CQlCommDDE::CopyBlock() const {
  std::lock_guard<std::mutex> hold(m_blockLock);
  return m_sBlock;
}

bool CQlCommDDE::Update(const std::string& item, const char* data) {
  const auto found = std::find(m_items.begin(), m_items.end(), item);
  if (found == m_items.end()) {
    ++m_nUnmatched;
    return false;
  }
  const size_t index = static_cast<size_t>(found - m_items.begin());
  const std::string line = ValueText(data, FieldWidth(m_sFieldLength), m_nJustification);
  std::lock_guard<std::mutex> hold(m_blockLock);
  if (m_sBlock.empty()) return false;
  // The lines before the item's, its new line, then everything after its old one.
  size_t start = 1;
  for (size_t i = 0; i < index && start != std::string::npos; ++i) {
    start = m_sBlock.find(LF, start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos) return false;
  const size_t end = m_sBlock.find(LF, start);
  std::string rebuilt;
  rebuilt.reserve(m_sBlock.size() + line.size());
  rebuilt.append(m_sBlock, 0, start).append(line).push_back(LF);
  if (end != std::string::npos) rebuilt.append(m_sBlock, end + 1, std::string::npos);
  m_sBlock.swap(rebuilt);
  return true;
}

uint32_t CQlCommDDE::DdeCallback(uint32_t type, const std::string& topic, const std::string& item, const char* data) {
  if (type == XTYP_DISCONNECT) {
    platform::ShowMessage("The server has disconnected");
    return 0;
  }
  std::lock_guard<std::mutex> hold(g_registryLock);
  if (g_registry.empty() || topic.empty() || type != XTYP_ADVDATA) return 0;
  bool updated = false;
  for (CQlCommDDE* port : g_registry) {
    // The loop goes on after a match, since several ports may watch the same topic.
    if (port->m_sTopic == topic && port->Update(item, data)) updated = true;
  }
  return updated ? DDE_FACK : 0;
}
