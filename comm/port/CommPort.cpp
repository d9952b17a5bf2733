/*
 * Keeps a communications port's configuration and last sampled state behind one settings lock, and
 * derives comparisons, description texts and drop totals from them. Simple accessors go through
 * two small templates that hold the lock for a single copy, while several methods that touch more
 * than one field hold it across the whole group. A new port starts from the defaults, and a copied
 * one takes the defaults first and then the other port's settings. Modem line states are sampled
 * before the lock is taken, stored under it and then handed to the monitor. The static helpers at
 * the end work on their arguments alone, apart from the error text, which comes from errno.
 */
#include "comm/port/CommPort.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "comm/socket/BlockingSocket.h"
#include "platform/sys/CriticalSectionLock.h"
#include "platform/sys/SerialLine.h"
#include "platform/sys/SystemError.h"
#include "platform/text/Text.h"

VX_IMPLEMENT_SERIAL(CVxCommPort, platform::CObject, platform::VERSIONABLE_SCHEMA | 1);

// One counter for the whole process, shared by every port object, hence atomic: the settings lock
// belongs to a single port and could not guard it.
std::atomic<int> CVxCommPort::nWinSockReferences{0};

namespace {

// Returns by value on purpose: the copy is finished before the lock is released, so a caller never
// holds a reference to a string or list that another thread is changing.
template <class T>
T Read(platform::CQLCriticalSection& lock, const T& field) {
  platform::CQLCriticalSectionLock hold(lock);
  return field;
}

// The value arrives as a copy made before the lock is taken, so only the assignment runs under it.
// The result is 1 in every case, which the setters pass on as their own success value.
template <class T, class V>
int Store(platform::CQLCriticalSection& lock, T& field, V value) {
  platform::CQLCriticalSectionLock hold(lock);
  field = value;
  return 1;
}

const char* TrueFalse(int flag) { return flag ? "True" : "False"; }

}  // namespace

CVxCommPort::CVxCommPort() { HelpConstruct(); }

// The new object is closed, so the assignment is not turned away by its open check. The defaults
// come first because the assignment does not cover every member.
CVxCommPort::CVxCommPort(const CVxCommPort& other) : platform::CObject() {
  HelpConstruct();
  *this = other;
}

// A virtual call in a destructor reaches this class's Close, not an override. A derived class that
// overrides Close has to call it in its own destructor.
CVxCommPort::~CVxCommPort() { Close(); }

// Resets the settings but leaves the callback, the read messaging thread and the open state as
// they are, so a caller may use it again on an existing object.
void CVxCommPort::HelpConstruct() {
  platform::CQLCriticalSectionLock hold(m_settingsLock);
  m_sName.clear();
  m_nType = kNone;
  m_nPort = 1;
  m_nBaud = 9600;
  m_nDatabits = 8;
  m_sParity = "N";
  m_nStopbits = kOneStopBit;
  m_nCTSTrans = m_nDSRTrans = m_nRLSDTrans = m_nRINGTrans = -1;
  m_dwRxQueueSize = m_dwTxQueueSize = 6144;
  m_dwCommEvQueueSize = 128;
  m_bEnableRx = m_bEnableTx = m_bPortEnabled = m_bBreakupPackets = m_bBroadcast = 1;
  m_sOutputAddrList.clear();
  m_dwWriteFileDelay = 120;
  m_nTxCts = m_nTxDsr = 0;
  m_dwRxDtr = m_dwRxRts = 1;
  m_fileIn = CVxCommFileIO();
  // The direction is set after the whole object has been replaced, so the assignment cannot
  // overwrite it; the output side below needs the same order.
  m_fileIn.SetDirection(CVxCommFileIO::kDirectionIn);
  m_fileOut = CVxCommFileIO();
  m_fileOut.SetDirection(CVxCommFileIO::kDirectionOut);
  m_dde = CQlCommDDE();
}

// Takes no lock itself: the caller holds the settings locks of both ports. The callback and the
// read messaging thread are not copied, so received data of the copy does not go to the other
// port's receivers by accident.
void CVxCommPort::CopySettings(const CVxCommPort& other) {
  m_sName = other.m_sName;
  m_nType = other.m_nType;
  m_nPort = other.m_nPort;
  m_nBaud = other.m_nBaud;
  m_nDatabits = other.m_nDatabits;
  m_sParity = other.m_sParity;
  m_nStopbits = other.m_nStopbits;
  m_nCTSTrans = other.m_nCTSTrans;
  m_nDSRTrans = other.m_nDSRTrans;
  m_nRLSDTrans = other.m_nRLSDTrans;
  m_nRINGTrans = other.m_nRINGTrans;
  m_dwRxQueueSize = other.m_dwRxQueueSize;
  m_dwTxQueueSize = other.m_dwTxQueueSize;
  m_dwCommEvQueueSize = other.m_dwCommEvQueueSize;
  m_bEnableRx = other.m_bEnableRx;
  m_bEnableTx = other.m_bEnableTx;
  m_bPortEnabled = other.m_bPortEnabled;
  m_bBreakupPackets = other.m_bBreakupPackets;
  m_bBroadcast = other.m_bBroadcast;
  m_sOutputAddrList = other.m_sOutputAddrList;
  m_nTxCts = other.m_nTxCts;
  m_nTxDsr = other.m_nTxDsr;
  m_dwRxDtr = other.m_dwRxDtr;
  m_dwRxRts = other.m_dwRxRts;
  m_fileIn = other.m_fileIn;
  m_fileOut = other.m_fileOut;
  m_dde = other.m_dde;
  // The last sampled line states travel along, so the copy reports the other port's values until
  // its own are stored.
  m_nCts = other.m_nCts;
  m_nDsr = other.m_nDsr;
  m_nRlsd = other.m_nRlsd;
}

// An open port is left unchanged without any sign to the caller, so close it before assigning.
// Self-assignment returns before either lock is taken.
CVxCommPort& CVxCommPort::operator=(const CVxCommPort& other) {
  if (this == &other || IsOpen()) return *this;
  platform::CQLCriticalSectionLock hold(m_settingsLock);
  platform::CQLCriticalSectionLock holdOther(other.m_settingsLock);
  CopySettings(other);
  return *this;
}

// Compares what identifies the channel of the given type, not every setting: two ports that differ
// only in name or queue sizes are equal.
bool CVxCommPort::operator==(const CVxCommPort& other) const {
  platform::CQLCriticalSectionLock hold(m_settingsLock);
  platform::CQLCriticalSectionLock holdOther(other.m_settingsLock);
  if (m_nType != other.m_nType) return false;
  switch (m_nType) {
    case kSerial:
      // Only the first letter of the parity counts, so "N" equals "None", but "n" does not equal
      // "N". An empty parity is allowed here, as substr at position 0 then gives an empty string.
      return m_nPort == other.m_nPort && m_nBaud == other.m_nBaud &&
             m_nDatabits == other.m_nDatabits &&
             m_sParity.substr(0, 1) == other.m_sParity.substr(0, 1) &&
             m_nStopbits == other.m_nStopbits;
    case kFile: return m_fileIn == other.m_fileIn && m_fileOut == other.m_fileOut;
    case kDde:
      return m_dde.GetServer() == other.m_dde.GetServer() &&
             m_dde.GetTopic() == other.m_dde.GetTopic();
    case kHttp: return m_nPort == other.m_nPort && m_sOutputAddrList == other.m_sOutputAddrList;
    // The address list is compared as text, so the same addresses in another order make the ports
    // differ. Unlike HTTP above, these types also compare the broadcast flag, and by exact value.
    case kIpx:
    case kUdp:
    case kTcp:
      return m_nPort == other.m_nPort && m_sOutputAddrList == other.m_sOutputAddrList &&
             m_bBroadcast == other.m_bBroadcast;
    // Ports without a type, or with one not listed here, are equal as soon as the type numbers
    // match.
    default: return true;
  }
}

// Each setter locks on its own, so another thread may see the new type together with the old baud
// rate. Stop bits keep their earlier value.
int CVxCommPort::SetupPort(int type, int port, int baud, const char* parity, int dataBits) {
  SetType(type);
  SetPort(port);
  SetBaud(baud);
  // A std::string cannot be built from a null pointer, so null is stored as an empty parity.
  SetParity(parity ? parity : "");
  SetDatabits(dataBits);
  return 1;
}

// The type, both paths and the interval change under one hold, so a reader that takes the lock
// sees either the old file setup or the new one.
int CVxCommPort::SetupFile(const std::string& inPath, uint32_t readInterval, const std::string& outPath) {
  platform::CQLCriticalSectionLock hold(m_settingsLock);
  m_nType = kFile;
  m_fileIn.SetPath(inPath);
  m_fileIn.SetPollInterval(readInterval);
  m_fileOut.SetPath(outPath);
  return 1;
}

int CVxCommPort::SetName(const std::string& name) { return Store(m_settingsLock, m_sName, name); }
std::string CVxCommPort::GetName() const { return Read(m_settingsLock, m_sName); }
int CVxCommPort::SetType(int type) { return Store(m_settingsLock, m_nType, type); }
int CVxCommPort::GetType() const { return Read(m_settingsLock, m_nType); }
int CVxCommPort::SetPort(int port) { return Store(m_settingsLock, m_nPort, port); }
int CVxCommPort::GetPort() const { return Read(m_settingsLock, m_nPort); }
// A rate of 0 selects the default of 9600; any other number is stored unchecked.
int CVxCommPort::SetBaud(int baud) { return Store(m_settingsLock, m_nBaud, baud == 0 ? 9600 : baud); }
int CVxCommPort::GetBaud() const { return Read(m_settingsLock, m_nBaud); }
int CVxCommPort::SetDatabits(int dataBits) { return Store(m_settingsLock, m_nDatabits, dataBits); }
int CVxCommPort::GetDatabits() const { return Read(m_settingsLock, m_nDatabits); }
int CVxCommPort::SetParity(const std::string& parity) { return Store(m_settingsLock, m_sParity, parity); }
std::string CVxCommPort::GetParity() const { return Read(m_settingsLock, m_sParity); }

// Accepts 0 to 2. Anything else returns false and keeps the stored value, so 3 after a valid 2
// leaves 2 in place.
bool CVxCommPort::SetStopbits(int stopBits) {
  if (stopBits < kOneStopBit || stopBits > kTwoStopBits) return false;
  return Store(m_settingsLock, m_nStopbits, stopBits) == 1;
}

int CVxCommPort::GetStopbits() const { return Read(m_settingsLock, m_nStopbits); }

int CVxCommPort::SetCTSTrans(int index) { return Store(m_settingsLock, m_nCTSTrans, index); }
int CVxCommPort::GetCTSTrans() const { return Read(m_settingsLock, m_nCTSTrans); }
int CVxCommPort::SetDSRTrans(int index) { return Store(m_settingsLock, m_nDSRTrans, index); }
int CVxCommPort::GetDSRTrans() const { return Read(m_settingsLock, m_nDSRTrans); }
int CVxCommPort::SetRLSDTrans(int index) { return Store(m_settingsLock, m_nRLSDTrans, index); }
int CVxCommPort::GetRLSDTrans() const { return Read(m_settingsLock, m_nRLSDTrans); }
int CVxCommPort::SetRINGTrans(int index) { return Store(m_settingsLock, m_nRINGTrans, index); }
int CVxCommPort::GetRINGTrans() const { return Read(m_settingsLock, m_nRINGTrans); }
int CVxCommPort::SetRxQueueSize(uint32_t size) { return Store(m_settingsLock, m_dwRxQueueSize, size); }
uint32_t CVxCommPort::GetRxQueueSize() const { return Read(m_settingsLock, m_dwRxQueueSize); }
int CVxCommPort::SetTxQueueSize(uint32_t size) { return Store(m_settingsLock, m_dwTxQueueSize, size); }
uint32_t CVxCommPort::GetTxQueueSize() const { return Read(m_settingsLock, m_dwTxQueueSize); }
int CVxCommPort::SetCommEvQueueSize(uint32_t size) { return Store(m_settingsLock, m_dwCommEvQueueSize, size); }
uint32_t CVxCommPort::GetCommEvQueueSize() const { return Read(m_settingsLock, m_dwCommEvQueueSize); }
int CVxCommPort::SetEnableRx(int enable) { return Store(m_settingsLock, m_bEnableRx, enable); }
int CVxCommPort::GetEnableRx() const { return Read(m_settingsLock, m_bEnableRx); }
int CVxCommPort::SetEnableTx(int enable) { return Store(m_settingsLock, m_bEnableTx, enable); }
int CVxCommPort::GetEnableTx() const { return Read(m_settingsLock, m_bEnableTx); }
int CVxCommPort::SetPortEnabled(int enable) { return Store(m_settingsLock, m_bPortEnabled, enable); }
int CVxCommPort::IsPortEnabled() const { return Read(m_settingsLock, m_bPortEnabled); }
int CVxCommPort::SetBreakupPacketsFlag(int breakUp) { return Store(m_settingsLock, m_bBreakupPackets, breakUp); }
int CVxCommPort::GetBreakupPacketsFlag() const { return Read(m_settingsLock, m_bBreakupPackets); }
int CVxCommPort::SetBroadcast(int broadcast) { return Store(m_settingsLock, m_bBroadcast, broadcast); }
int CVxCommPort::IsBroadcast() const { return Read(m_settingsLock, m_bBroadcast); }
int CVxCommPort::SetOutputAddrList(const std::string& list) { return Store(m_settingsLock, m_sOutputAddrList, list); }
std::string CVxCommPort::GetOutputAddrList() const { return Read(m_settingsLock, m_sOutputAddrList); }

// Points both sides at the same file. For separate paths use SetupFile.
int CVxCommPort::SetPath(const std::string& path) {
  platform::CQLCriticalSectionLock hold(m_settingsLock);
  m_fileIn.SetPath(path);
  m_fileOut.SetPath(path);
  return 1;
}

// Reports the input side only; a different output path shows up in GetDescription or through
// GetFileOut.
std::string CVxCommPort::GetPath() const {
  platform::CQLCriticalSectionLock hold(m_settingsLock);
  return m_fileIn.GetPath();
}

int CVxCommPort::SetReadInterval(uint32_t seconds) {
  platform::CQLCriticalSectionLock hold(m_settingsLock);
  m_fileIn.SetPollInterval(seconds);
  return 1;
}

uint32_t CVxCommPort::GetReadInterval() const {
  platform::CQLCriticalSectionLock hold(m_settingsLock);
  return m_fileIn.GetPollInterval();
}

int CVxCommPort::SetWriteFileDelayTime(uint32_t ms) { return Store(m_settingsLock, m_dwWriteFileDelay, ms); }
uint32_t CVxCommPort::GetWriteFileDelayTime() const { return Read(m_settingsLock, m_dwWriteFileDelay); }

// An open serial line takes the change at once, a closed one at its next open.
int CVxCommPort::SetTxFlowControl(int cts, int dsr) {
  {
    // The inner block ends the hold before the settings are applied, so the two values change
    // together and the lock is not kept while the line is being set.
    platform::CQLCriticalSectionLock hold(m_settingsLock);
    m_nTxCts = cts;
    m_nTxDsr = dsr;
  }
  // The result is that of applying the settings. The new values are already stored, whatever it
  // says.
  return ApplySerialSettings();
}

int CVxCommPort::SetRxFlowControl(uint32_t dtr, uint32_t rts) {
  {
    platform::CQLCriticalSectionLock hold(m_settingsLock);
    m_dwRxDtr = dtr;
    m_dwRxRts = rts;
  }
  return ApplySerialSettings();
}

// Only the pointer is kept and the port does not own the object, so the callback must outlive its
// use by the port.
int CVxCommPort::SetCallback(IVxCommPortCallback* callback) { return Store(m_settingsLock, m_pCallback, callback); }

int CVxCommPort::SetupReadMessaging(uint32_t threadId) {
  // The thread id is atomic and stands alone, so it needs no settings lock.
  m_dwReadMessagingThread = threadId;
  return 1;
}

int CVxCommPort::SetupFtpIn(const std::string& user, const std::string& password) {
  platform::CQLCriticalSectionLock hold(m_settingsLock);
  m_fileIn.SetUserName(user);
  m_fileIn.SetPassword(password);
  return 1;
}

int CVxCommPort::SetupFtpOut(const std::string& user, const std::string& password) {
  platform::CQLCriticalSectionLock hold(m_settingsLock);
  m_fileOut.SetUserName(user);
  m_fileOut.SetPassword(password);
  return 1;
}

int CVxCommPort::IsOpen() const { return Read(m_settingsLock, m_bOpen); }
std::string CVxCommPort::GetPortStatus() const { return Read(m_settingsLock, m_sStatus); }
void CVxCommPort::SetPortStatus(const std::string& status) { Store(m_settingsLock, m_sStatus, status); }
int CVxCommPort::GetCtsStatus() const { return Read(m_settingsLock, m_nCts); }
int CVxCommPort::GetDsrStatus() const { return Read(m_settingsLock, m_nDsr); }
int CVxCommPort::GetRlsdStatus() const { return Read(m_settingsLock, m_nRlsd); }

// The caller gets a snapshot and can walk it without a lock; later changes to the port's list do
// not show in it.
std::vector<CSockAddr> CVxCommPort::GetDestinationList() const {
  return Read(m_settingsLock, m_destinations);
}

CVxCommPort::DropCounts CVxCommPort::GetDropCounts() const {
  // The values are matched to the fields by position, so their order must follow the declaration
  // of DropCounts. These counters are atomic and read one by one before the lock, so they need not
  // belong to the same instant.
  DropCounts counts{m_nReceiveOverflow, m_nLockTimeouts, m_nFailedPosts, m_nFailedSends, m_nRefusedBlocks};
  platform::CQLCriticalSectionLock hold(m_settingsLock);
  // Without a stream channel the three counts below stay 0.
  if (m_pStreamIO) {
    const SVxCommStreamDrops drops = m_pStreamIO->GetDrops();
    counts.m_nRefusedConnections = drops.m_nRefusedConnections;
    counts.m_nDroppedBlocks = drops.m_nDroppedBlocks;
    counts.m_nBoundedRequests = drops.m_nBoundedRequests;
  }
  // The two sides are added up: 2 failed reads on the input and 1 on the output give 3.
  for (const CVxCommFileIO* side : {&m_fileIn, &m_fileOut}) {
    const CVxCommFileIO::DropCounts drops = side->GetDropCounts();
    counts.m_nFailedFileReads += drops.m_nFailedReads;
    counts.m_nFailedFileWrites += drops.m_nFailedWrites;
    counts.m_nRefusedDownloads += drops.m_nRefusedDownloads;
  }
  counts.m_nUnmatchedDdeUpdates = m_dde.GetUnmatchedUpdates();
  return counts;
}

// A port named "Sign" with serial type and default settings gives "Sign - COM1,9600,8,N". A port
// without a known type gives an empty text, without even its name.
std::string CVxCommPort::GetDescription() const {
  platform::CQLCriticalSectionLock hold(m_settingsLock);
  // This points into m_sName, so it stays valid only while the lock keeps other threads from
  // changing the name.
  const char* name = m_sName.c_str();
  switch (m_nType) {
    case kSerial:
      return platform::Format("%s - COM%d,%d,%d,%s", name, m_nPort, m_nBaud, m_nDatabits, m_sParity.c_str());
    case kIpx: return platform::Format("%s - IPX Socket - %d", name, m_nPort);
    case kFile:
      return platform::Format("%s - %s, %s", name, m_fileIn.GetPath().c_str(), m_fileOut.GetPath().c_str());
    case kUdp: return platform::Format("%s - UDP/IP - %d", name, m_nPort);
    case kTcp: return platform::Format("%s - TCP/IP - %d", name, m_nPort);
    case kDde:
      return platform::Format("%s - Server:%s Topic:%s", name, m_dde.GetServer().c_str(), m_dde.GetTopic().c_str());
    case kHttp: return platform::Format("%s - HTTP - %d", name, m_nPort);
    default: return {};
  }
}

// Both parts lock separately, so the method needs no hold of its own. With no port type the result
// is just ", Breakup: True" or its False form.
std::string CVxCommPort::GetDescriptionExtended() const {
  return platform::Format("%s, Breakup: %s", GetDescription().c_str(), TrueFalse(GetBreakupPacketsFlag()));
}

// Every line is up for all channels but serial, whose lines are sampled.
int CVxCommPort::SetCommStatus() {
  // Sampling comes before the lock, so that accessors on other threads do not wait for it; the
  // three results are then stored as one set.
  const int cts = IsCts(), dsr = IsDsr(), rlsd = IsRlsd();
  {
    platform::CQLCriticalSectionLock hold(m_settingsLock);
    m_nCts = cts;
    m_nDsr = dsr;
    m_nRlsd = rlsd;
  }
  // Here the order is DSR, CTS, RLSD, unlike the order above. All three are ints, so the compiler
  // would not notice a swap.
  return PassLinesToMonitor(dsr, cts, rlsd);
}

// Call it directly after the failed call and on the same thread: errno is kept per thread and
// later calls may change it.
std::string CVxCommPort::GetLastErrorString() { return platform::GetSystemErrorText(errno); }

// The destination needs 2 * length + 1 characters. Byte 0x3F becomes '3' from the high four bits
// and 'F' from the low four.
void CVxCommPort::HtoA(const unsigned char* source, char* destination, int length) {
  static const char kDigits[] = "0123456789ABCDEF";
  for (int i = 0; i < length; ++i) {
    destination[2 * i] = kDigits[source[i] >> 4];
    destination[2 * i + 1] = kDigits[source[i] & 0x0F];
  }
  // A length of 0 or less writes only the terminator, at index 0; max keeps a negative length from
  // giving a negative index.
  destination[2 * std::max(length, 0)] = '\0';
}

// Values 0 to 15 give one digit, so 11 gives "B"; anything outside gives "X".
std::string CVxCommPort::HtoB(int value) {
  static const char kDigits[] = "0123456789ABCDEF";
  if (value < 0 || value > 15) return "X";
  return std::string(1, kDigits[value]);
}

// Uses the steady clock, so changing the system time does not disturb a running wait. The number
// has a meaning only when compared with another one from here, as GetMS does.
void CVxCommPort::StartTimer(int64_t& start) {
  start = std::chrono::duration_cast<std::chrono::nanoseconds>(
              std::chrono::steady_clock::now().time_since_epoch())
              .count();
}

// Division drops the fraction, so 1,999,999 ns count as 1 ms. The 32-bit result starts again at 0
// after about 49.7 days.
uint32_t CVxCommPort::GetMS(int64_t start) {
  int64_t now = 0;
  StartTimer(now);
  return static_cast<uint32_t>((now - start) / 1000000);
}

// The limit itself counts as timed out, so a wait of 0 ms is over at once.
bool CVxCommPort::IsTimedOut(int64_t start, uint32_t ms) { return GetMS(start) >= ms; }

// The array size in the parameter is not enforced by the language; the caller must supply 12
// readable bytes.
void CVxCommPort::GetIPXAddrString(const unsigned char address[12], std::string& text) {
  // Twelve bytes give 24 digits, plus the terminator that HtoA writes.
  char digits[25];
  HtoA(address, digits, 12);
  // Cuts the digits into groups of 8, 12 and 4, two per byte. Bytes 00 00 00 01, 00 00 00 00 00
  // AB, 12 34 give "00000001.0000000000AB.1234".
  text = std::string(digits, 8) + "." + std::string(digits + 8, 12) + "." + std::string(digits + 20, 4);
}
