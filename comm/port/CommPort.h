// The communications port: one object configured as any channel type, with
// its read and write threads, the receive dispatch (callback, read messaging
// thread or a receive list the caller polls) and its stored settings.
// Settings change at any time and act at the next Open.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "comm/monitor/MonitorWindow.h"
#include "comm/port/CommDde.h"
#include "comm/port/CommFileIO.h"
#include "comm/port/CommPortCallback.h"
#include "comm/port/ThreadGate.h"
#include "comm/socket/SockAddr.h"
#include "comm/socket/StreamPort.h"
#include "platform/archive/Object.h"
#include "platform/sys/CriticalSection.h"
#include "platform/sys/Handle.h"
#include "platform/sys/Thread.h"

class CVxCommBlockingSocket;
namespace platform {
class SerialLine;
struct SerialSettings;
}  // namespace platform
class CVxCommMonitorModel;

class CVxCommPort : public platform::CObject, public IVxCommStreamPort, private IVxCommFilePort {
  VX_DECLARE_SERIAL(CVxCommPort)

 public:
  enum PortTypeValues { kNone = -1, kSerial = 0, kIpx = 1, kFile = 2, kUdp = 3, kTcp = 4, kDde = 5, kHttp = 6 };
  enum StopBitValues { kOneStopBit = 0, kOneAndHalfStopBits = 1, kTwoStopBits = 2 };

  // Thread messages: a block to send (to the write thread) and received
  // bytes or a comm event (to the read messaging thread). wParam is the
  // length (or the event mask), lParam the block (0 with an event). The
  // receiver frees each block with FreeMessageBlock.
  static constexpr uint32_t WM_COMM_SEND = 0x0400 + 1;
  static constexpr uint32_t WM_COMM_RECEIVED = 0x0400 + 300;
  static void FreeMessageBlock(intptr_t block);

  static constexpr uint32_t kListLockTimeoutMs = 750;
  static constexpr uint32_t kThreadEndTimeoutMs = 10000;
  static constexpr uint32_t kUdpReceiveWaitMs = 5000;
  static constexpr int kUdpSendTimeoutMs = 1000;
  static constexpr uint32_t kOpenPauseMs = 100;
  // Received bytes that may wait for the read messaging thread; a block
  // beyond is dropped and counted.
  static constexpr uint64_t kMaxWaitingBytes = 4u << 20;

  // What the port dropped, for tests and the monitor.
  struct DropCounts {
    uint64_t m_nReceiveOverflow = 0;  // bytes beyond the receive list's capacity
    uint64_t m_nLockTimeouts = 0;     // blocks or events dropped for want of a list lock
    uint64_t m_nFailedPosts = 0;      // thread messages that could not be posted
    uint64_t m_nFailedSends = 0;      // blocks a destination did not get
    uint64_t m_nRefusedBlocks = 0;    // received blocks beyond the receiver's waiting cap
    // Of a TCP or HTTP port: accepts refused, blocks a peer or writer gave
    // up on, requests ended by a bound on what a client sends.
    uint64_t m_nRefusedConnections = 0;
    uint64_t m_nDroppedBlocks = 0;
    uint64_t m_nBoundedRequests = 0;
    // Of a file or DDE port: reads and writes of its files that failed,
    // downloads refused (outside 200-299 or too large), DDE updates of an
    // item the port does not watch.
    uint64_t m_nFailedFileReads = 0;
    uint64_t m_nFailedFileWrites = 0;
    uint64_t m_nRefusedDownloads = 0;
    uint64_t m_nUnmatchedDdeUpdates = 0;
  };

  CVxCommPort();
  CVxCommPort(const CVxCommPort& other);
  ~CVxCommPort() override;
  CVxCommPort& operator=(const CVxCommPort& other);
  bool operator==(const CVxCommPort& other) const;
  bool operator!=(const CVxCommPort& other) const { return !(*this == other); }

  void Serialize(platform::CArchive& archive) override;

  virtual int Open();
  virtual int Close();
  virtual int IsOpen() const;
  virtual int ShowRx(const char* bytes, int length, const char* source);
  virtual int ShowTx(const char* bytes, int length, const char* source);
  virtual int SetCommStatus();
  // The monitor window: shown (made when needed) for an open port, or
  // destroyed with 0. Showing needs an installed monitor window maker.
  int ViewMonitor(int show);
  int IsViewMonitorOn() const;

  // Settings.
  void HelpConstruct();
  int SetupPort(int type, int port, int baud, const char* parity, int dataBits);
  int SetupFile(const std::string& inPath, uint32_t readInterval, const std::string& outPath);
  int SetupFile(const std::string& path, uint32_t readInterval) { return SetupFile(path, readInterval, path); }
  int SetName(const std::string& name);
  std::string GetName() const;
  int SetType(int type);
  int GetType() const;
  int SetPort(int port);
  int GetPort() const;
  int SetBaud(int baud);
  int GetBaud() const;
  int SetDatabits(int dataBits);
  int GetDatabits() const;
  int SetParity(const std::string& parity);
  std::string GetParity() const;
  bool SetStopbits(int stopBits);
  int GetStopbits() const;
  int SetCTSTrans(int index);
  int GetCTSTrans() const;
  int SetDSRTrans(int index);
  int GetDSRTrans() const;
  int SetRLSDTrans(int index);
  int GetRLSDTrans() const;
  int SetRINGTrans(int index);
  int GetRINGTrans() const;
  int SetRxQueueSize(uint32_t size);
  uint32_t GetRxQueueSize() const;
  int SetTxQueueSize(uint32_t size);
  uint32_t GetTxQueueSize() const;
  int SetCommEvQueueSize(uint32_t size);
  uint32_t GetCommEvQueueSize() const;
  int SetEnableRx(int enable);
  int GetEnableRx() const;
  int SetEnableTx(int enable);
  int GetEnableTx() const;
  int SetPortEnabled(int enable);
  int IsPortEnabled() const;
  int SetBreakupPacketsFlag(int breakUp);
  int GetBreakupPacketsFlag() const;
  int SetBroadcast(int broadcast);
  int IsBroadcast() const;
  int SetOutputAddrList(const std::string& list);
  std::string GetOutputAddrList() const;
  int SetPath(const std::string& path);
  std::string GetPath() const;
  int SetReadInterval(uint32_t seconds);
  uint32_t GetReadInterval() const;
  int SetWriteFileDelayTime(uint32_t ms);
  uint32_t GetWriteFileDelayTime() const;
  int SetTxFlowControl(int cts, int dsr);
  int SetRxFlowControl(uint32_t dtr, uint32_t rts);
  // Installed before Open and not changed while the port is open.
  int SetCallback(IVxCommPortCallback* callback);
  int SetupReadMessaging(uint32_t threadId);
  int SetupFtpIn(const std::string& user, const std::string& password);
  int SetupFtpOut(const std::string& user, const std::string& password);
  const CVxCommFileIO& GetFileIn() const { return m_fileIn; }
  const CVxCommFileIO& GetFileOut() const { return m_fileOut; }
  CQlCommDDE& GetDde() { return m_dde; }
  const CQlCommDDE& GetDde() const { return m_dde; }

  // State.
  std::string GetPortStatus() const;
  std::string GetDescription() const;
  std::string GetDescriptionExtended() const;
  int GetCtsStatus() const;
  int GetDsrStatus() const;
  int GetRlsdStatus() const;
  int IsDialupConnected() const { return GetRlsdStatus(); }
  // The destinations of the open port's writes, in list order.
  std::vector<CSockAddr> GetDestinationList() const;
  DropCounts GetDropCounts() const;

  // Sending and polling.
  int Write(const char* bytes, int length);
  int ReadChar(char& byte);
  int ReadCharTimed(char& byte, uint32_t ms);
  int ReadBufTimed(char* buffer, int count, uint32_t ms);
  int ReadCommEvent(uint32_t& mask);
  int ReadCommEventTimed(uint32_t& mask, uint32_t ms);

  // Enhanced-RTD packets, one per Write; each returns the Write result.
  // Every number must fit its field: one that does not refuses the call
  // (0, nothing sent). Sequence digit 0 asks for no answer.
  int ERTDBlankSign(int seq, int sign);
  int ERTDSignDimming(int seq, int sign, int level);
  int ERTDStartSeq(int seq, int sign, int mode, int frameOrCount, const std::string& drive,
                   const std::string& library, const std::string& sequence, int longNames);
  int ERTDSelectFrame(int seq, int sign, int frame);
  // In chunks of 485 bytes (one chunk on a serial port or with break-up
  // off); 0 when a chunk could not be queued, the others still are.
  int ERTDSendData(int seq, const char* data, int length, int lead, int lastChunk, int startOffset);
  int ERTDCaptureRTD(int seq, int sign, const std::string& drive, const std::string& library,
                     const std::string& sequence, int frame, const std::string& drive2,
                     const std::string& library2, const std::string& sequence2, int frame2,
                     int finalDigit, int longNames);
  int ERTDStartSchedule(int seq, int sign, const std::string& drive, const std::string& library,
                        const std::string& schedule, int longNames);
  int ERTDEndSchedule(int seq, int sign);
  int ERTDBlankData(int seq, int first, int second, const std::vector<int32_t>& firstList,
                    const std::vector<int32_t>& secondList);
  int ERTDRequestData(int seq, const std::string& firstName, const std::string& secondName,
                      int offset, const std::string& text, int flag, int sign, int mode,
                      int frameOrCount, const std::string& drive, const std::string& library,
                      const std::string& sequence, int frame);
  // The texts joined with TAB.
  int ERTDRequestData(int seq, const std::string& firstName, const std::string& secondName,
                      int offset, const std::vector<std::string>& texts, int flag, int sign,
                      int mode, int frameOrCount, const std::string& drive,
                      const std::string& library, const std::string& sequence, int frame);
  int ERTDRequestInterfaceCfg(int seq, const std::string& name);
  // 0 and nothing sent when the file cannot be read.
  int ERTDSendInterfaceCfg(int seq, const std::string& name, const std::string& path);
  int ERTDSendInterfaceSel(int seq, const std::string& name, const std::string& path);
  // Nothing for sequence 0, nor on a file port writing to the file it reads.
  int ERTDSendResponse(int seq, int code);
  // Turns the payload at the start of the buffer into a whole packet in
  // place (the buffer has room for 18 bytes more) and adds 17 to length;
  // 0 when the sequence digit, type or number does not fit.
  static int ERTDBuildPacket(int seq, int type, char* buffer, int& length, int32_t number = 0);
  // One standard RTD frame (frame number 0 to 999, else 0 and nothing sent).
  int SendStandardRTD(int frame, const unsigned char* data, int length);

  // Modem commands of a serial port, queued with Write. HangUp holds the
  // write lock across its guard times, so no other block comes between.
  int DialNumber(const std::string& number, int pulse);
  int HangUp();

  // The profile section whose entry "COM<n>" names the device of COM n.
  static constexpr const char* kSerialSection = "QLComm Serial Lines";
  // That entry, else the system's serial device ttyS<n-1>.
  static std::filesystem::path SerialDevicePath(int comNumber);

  // Helpers.
  static std::string GetLastErrorString();
  static void HtoA(const unsigned char* source, char* destination, int length);
  static std::string HtoB(int value);
  static void StartTimer(int64_t& start);
  static uint32_t GetMS(int64_t start);
  static bool IsTimedOut(int64_t start, uint32_t ms);
  // IPX address (network 4 bytes, node 6, socket 2) as text.
  static void GetIPXAddrString(const unsigned char address[12], std::string& text);

  static std::atomic<int> nWinSockReferences;

 protected:
  virtual platform::Handle CreateThread(void* security, size_t stackSize,
                                        platform::ThreadRoutine start, void* argument,
                                        uint32_t flags, uint32_t* threadId);
  // The thread's last call; it returns, so the thread's destructors run.
  virtual void ExitThread(uint32_t exitCode);

  void SetPortStatus(const std::string& status);
  // Hands the sampled lines to the monitor; 1 when it took them.
  int PassLinesToMonitor(int dsr, int cts, int rlsd);
  void DestroyMonitor();
  int HandleReadData(const char* bytes, int length, const char* source);
  int DeliverStreamData(const char* bytes, int length, const char* source) override {
    return HandleReadData(bytes, length, source);
  }
  int HandleCommEvent(uint32_t mask);
  void CloseReadThread();
  void CloseWriteThread();

  int WinSockStartup();
  int WinSockShutdown();
  virtual int OpenUdp();
  int OpenIpSocket(int socketType, int broadcast);
  int ParseIPAddressArray();
  int WriteUdp(const char* bytes, int length);
  // The TCP and HTTP channels (a stream I/O object each).
  int OpenTcp();
  int OpenHttp();
  int OpenStream(std::unique_ptr<IVxCommStreamIO> channel);
  void CloseStream();
  uint32_t ReadThreadProcUdp(CVxCommThreadGate& gate);
  // The file channel: both sides, the port open when either opens.
  int OpenFile();
  int DeliverFileData(const char* bytes, int length, const char* source) override {
    return HandleReadData(bytes, length, source);
  }
  void SetFileStatus(const std::string& status) override { SetPortStatus(status); }
  void WriteFileBlock(const char* bytes, int length);
  // The DDE channel and its poll loop.
  int OpenDde();
  uint32_t ReadThreadProcDde(CVxCommThreadGate& gate);
  // The serial channel.
  int OpenCom();
  uint32_t ReadThreadProcCom(CVxCommThreadGate& gate);
  int WriteCom(CVxCommThreadGate& gate, const char* bytes, int length);
  // 0 while closed, 1 for any type but serial, else the line's state.
  int IsCts() const;
  int IsDsr() const;
  int IsRing() const;
  int IsRlsd() const;

  // One of the port's threads: its handle, id, stop event, the event it sets
  // once it runs, and its gate.
  struct PortThread {
    platform::Handle m_hThread;
    std::atomic<uint32_t> m_dwThreadId{0};
    platform::Handle m_hStop;
    platform::Handle m_hStarted;
    std::shared_ptr<CVxCommThreadGate> m_gate;
  };

  // With waitUntilRunning, returns once the thread runs (the write thread
  // must have its message queue before Open returns).
  int StartThread(PortThread& thread, platform::ThreadRoutine routine, bool waitUntilRunning);
  void EndThread(PortThread& thread);

 private:
  void CopySettings(const CVxCommPort& other);
  void LoadRecord(platform::CArchive& archive, uint32_t schema);
  int OpenChannel();
  void CloseChannel();
  static uint32_t ReadThreadEntry(void* port);
  static uint32_t WriteThreadEntry(void* port);
  uint32_t RunReadThread(CVxCommThreadGate& gate);
  uint32_t RunWriteThread(CVxCommThreadGate& gate);
  void SendBlock(CVxCommThreadGate& gate, const char* bytes, int length);
  platform::SerialSettings GetSerialSettings() const;
  int ApplySerialSettings();
  int WaitForSerial(CVxCommThreadGate& gate, const platform::Handle& wake, uint32_t ms);
  int IsModemLineOn(uint32_t line) const;
  bool PostReceived(uintptr_t wParam, const char* bytes, int length);
  template <class T>
  int TakeTimed(std::deque<T>& list, std::timed_mutex& lock, T* out, int count, uint32_t ms);

  // Settings, under m_settingsLock.
  mutable platform::CQLCriticalSection m_settingsLock;
  std::string m_sName;
  int m_nType = kNone;
  int m_nPort = 1;
  int m_nBaud = 9600;
  int m_nDatabits = 8;
  std::string m_sParity = "N";
  int m_nStopbits = kOneStopBit;
  int m_nCTSTrans = -1;
  int m_nDSRTrans = -1;
  int m_nRLSDTrans = -1;
  int m_nRINGTrans = -1;
  uint32_t m_dwRxQueueSize = 6144;
  uint32_t m_dwTxQueueSize = 6144;
  uint32_t m_dwCommEvQueueSize = 128;
  int m_bEnableRx = 1;
  int m_bEnableTx = 1;
  int m_bPortEnabled = 1;
  int m_bBreakupPackets = 1;
  int m_bBroadcast = 1;
  std::string m_sOutputAddrList;
  uint32_t m_dwWriteFileDelay = 120;
  int m_nTxCts = 0;
  int m_nTxDsr = 0;
  uint32_t m_dwRxDtr = 1;
  uint32_t m_dwRxRts = 1;
  IVxCommPortCallback* m_pCallback = nullptr;
  std::atomic<uint32_t> m_dwReadMessagingThread{0};
  CVxCommFileIO m_fileIn;
  CVxCommFileIO m_fileOut;
  CQlCommDDE m_dde;

  // Run-time state, under m_settingsLock.
  int m_bOpen = 0;
  std::string m_sStatus;
  int m_nCts = 0;
  int m_nDsr = 0;
  int m_nRlsd = 0;

  // The channel: the UDP socket and its addresses.
  std::unique_ptr<CVxCommBlockingSocket> m_pSocket;
  CSockAddr m_bindAddress;
  std::vector<CSockAddr> m_destinations;
  // The open serial line.
  std::unique_ptr<platform::SerialLine> m_pSerial;
  // The open TCP or HTTP channel.
  std::unique_ptr<IVxCommStreamIO> m_pStreamIO;

  // The monitor, under its own lock; its window is made and destroyed on
  // the controlling thread, the port's threads reach only the model.
  mutable std::mutex m_monitorLock;
  std::shared_ptr<CVxCommMonitorModel> m_pMonitorModel;
  std::unique_ptr<IVxCommMonitorWindow> m_pMonitor;

  PortThread m_read;
  PortThread m_write;
  platform::CQLCriticalSection m_writeLock;
  std::timed_mutex m_rxLock;
  std::deque<char> m_rxList;
  std::timed_mutex m_commEventLock;
  std::deque<uint32_t> m_commEventList;

  std::atomic<uint64_t> m_nReceiveOverflow{0};
  std::atomic<uint64_t> m_nLockTimeouts{0};
  std::atomic<uint64_t> m_nFailedPosts{0};
  std::atomic<uint64_t> m_nFailedSends{0};
  std::atomic<uint64_t> m_nRefusedBlocks{0};
  std::shared_ptr<std::atomic<uint64_t>> m_pWaitingBytes = std::make_shared<std::atomic<uint64_t>>(0);
  // The last sequence digit of a standard frame: 1 to 9.
  std::atomic<int> m_nStandardSequence{1};

  int SendPacket(int seq, int type, const class CVxCommErtdPayload& payload);
  int SendFilePacket(int seq, int type, const class CVxCommErtdPayload& head, const std::string& path);
};
