// The protocol port: a third thread per open port, the execute thread, takes
// every received block, cuts the byte stream into frames by the protocol and
// hands each frame to the built-in real-time-data parsers (direct handling)
// or to the port's receive transactions. The handlers and ExecuteCommand are
// virtual and do nothing here; subclasses override the ones they need. They
// run on the execute thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comm/port/CommPort.h"
#include "comm/trans/RxTrans.h"

class CVxCommPortEx : public CVxCommPort {
  VX_DECLARE_SERIAL(CVxCommPortEx)

 public:
  enum ProtocolValues {
    kStandardRtd = 0, kEnhancedRtd = 1, kCustomRtd = 2, kRawTransfer = 3, kCorvalenRtd = 4, kChyron = 5
  };
  static const char* const m_aszProtocolText[6];
  // How long a standard frame may wait for its end before it is handled.
  static constexpr uint32_t kPendingFrameMs = 208;

  CVxCommPortEx() = default;
  CVxCommPortEx(const CVxCommPortEx& other) : CVxCommPort() { *this = other; }
  ~CVxCommPortEx() override;
  // The base settings, the protocol settings and copies of the transactions;
  // an open port keeps its own. From a plain port only the base part is
  // copied; comparison is the base's.
  CVxCommPortEx& operator=(const CVxCommPortEx& other);
  using CVxCommPort::operator=;

  // A file-mode port with its text layout.
  int SetupFile(const std::string& inPath, uint32_t readInterval, int textMode, int lineLength,
                int tabSize, const std::string& outPath);
  int SetupFile(const std::string& path, uint32_t readInterval, int textMode, int lineLength, int tabSize) {
    return SetupFile(path, readInterval, textMode, lineLength, tabSize, path);
  }
  using CVxCommPort::SetupFile;

  int Open() override;
  int Close() override;
  // Schema 3: the base record, the seven protocol settings, the transactions.
  void Serialize(platform::CArchive& archive) override;

  // The receive transactions, in the order they are tried. The list changes
  // only while the port is closed: an open port refuses (-1 or 0).
  int AddTrans(int index, const CVxCommRxTrans* source = nullptr);
  int RemoveTrans(int index);
  void RemoveAllTrans();
  int GetTransCount() const { return static_cast<int>(m_transactions.size()); }
  CVxCommRxTrans* GetTransPtr(int index) const;
  void CopyTransArray(const CVxCommPortEx& other);
  // Runs one command of a transaction; the library gives commands no meaning.
  virtual int ExecuteCommand(const CVxCommCmd&) { return 0; }

  // Settings; change them only while the port is closed.
  int SetProtocol(const int& protocol);
  int GetProtocol() const { return m_nProtocol; }
  int SetMaxTransLength(const int& length);
  int GetMaxTransLength() const { return m_nMaxTransLength; }
  int SetTextMode(const int& on);
  int GetTextMode() const { return m_bTextMode; }
  int SetLineLength(const int& length);
  int GetLineLength() const { return m_nLineLength; }
  int SetTabSize(const int& size);
  int GetTabSize() const { return m_nTabSize; }
  int SetRxCustomStandard(const int& on);
  int GetRxCustomStandard() const { return m_bRxCustomStandard; }
  int SetHandleRtdDirect(const int& on);
  int GetHandleRtdDirect() const { return m_bHandleRtdDirect; }

  // Frames the parsers did not pass on, for tests and the monitor.
  struct FrameDropCounts {
    uint64_t m_nBadChecksums = 0;
    uint64_t m_nShortFrames = 0;
    uint64_t m_nUnknownTypes = 0;
    uint64_t m_nUntranslatable = 0;  // tab-separated data without an EOT after its head
    uint64_t m_nBytesOutsideFrames = 0;
    uint64_t m_nOverlongFrames = 0;  // frames that reached the longest-frame setting
  };
  FrameDropCounts GetFrameDropCounts() const {
    return FrameDropCounts{m_nBadChecksums, m_nShortFrames,       m_nUnknownTypes,
                           m_nUntranslatable, m_nBytesOutsideFrames, m_nOverlongFrames};
  }

 protected:
  virtual void InitializeExecuteThread() {}
  virtual void CleanupExecuteThread() {}
  virtual int IsValidERtdCheckSum();
  virtual int ProcessData(char byte);
  virtual int ProcessCommEvents(uint32_t mask);
  virtual int ProcessTextMode(const char* text, int length);
  virtual int ExecuteBuffer();
  // Runs a transaction's commands (on its tab-separated layout for command
  // 101); an index outside the list runs nothing.
  virtual void ExecuteTrans(int index);
  virtual int HandleStandardRtd();
  virtual int HandleEnhancedRtd();

  virtual int HandleSRtdData(int, int, int, const char*, int) { return 1; }
  virtual int HandleERtdBlankSign(int, int) { return 1; }
  virtual int HandleERtdSignDimming(int, int, int) { return 1; }
  virtual int HandleERtdStartSequence(int, int, int, int, const std::string&, const std::string&,
                                      const std::string&) { return 1; }
  virtual int HandleERtdSelectFrame(int, int, int) { return 1; }
  virtual int HandleERtdData(int, int, int, int, const char*, int) { return 1; }
  virtual int HandleERtdCaptureData(int, int, const std::string&, const std::string&,
                                    const std::string&, int, const std::string&, const std::string&,
                                    const std::string&, int, int) { return 1; }
  virtual int HandleERtdStartSchedule(int, int, const std::string&, const std::string&,
                                      const std::string&) { return 1; }
  virtual int HandleERtdEndSchedule(int, int) { return 1; }
  virtual int HandleERtdBlankRtd(int, int, int, const int32_t*, const int32_t*) { return 1; }
  virtual int HandleERTDRequestData(int, const std::string&, const std::string&, int, const char*, int,
                                    int, int, int, const std::string&, const std::string&,
                                    const std::string&, int) { return 1; }
  virtual int HandleERTDRequestInterfaceCfg(int, const std::string&) { return 1; }
  virtual int HandleERTDInterfaceCfg(int, const std::string&, const char*) { return 1; }
  virtual int HandleERTDInterfaceSel(int, const std::string&, const std::string&, const char*) { return 1; }
  virtual int HandleTextRtd(const char*, int) { return 1; }
  virtual int HandleCommEvents(uint32_t) { return 1; }
  virtual int HandleRawData(char) { return 1; }
  virtual int HandleChyronData(char) { return 1; }

  // Field readers over the frame buffer.
  std::string Rx2String(int offset, int count) const;
  int Rx2Int(int offset, int count) const;
  std::string Rx2StringEnd(int offset, char stop) const;
  // The receive transactions' rules over the frame buffer: where a frame
  // starts and ends, and which transactions accept it.
  int IsStart(char byte, int length) const;
  int IsEnd(char byte, int length) const;
  int IsTransStart(int index, char byte, int length) const;
  int IsTransEnd(int index, char byte, int length) const;
  int IsTransSync(int index, int length) const;
  // Ranges take the byte signed, individual values unsigned.
  static int CheckSyncBytes(const CVxCommRxSync& sync, char byte);
  static int CheckSyncRange(const CVxCommRxSync& sync, char byte);
  static int CheckSyncLength(const CVxCommRxSync& sync, int length);
  int IsValidTrans(int index, int length, int checkEnds) const;
  int IsValidERtdTrans(const CVxCommRxTrans& trans, int length) const;
  int IsValidSRtdTrans(const CVxCommRxTrans& trans, int length) const;

  // A copy of a type-101 frame with its data laid out in 40-character
  // fields; false when the frame has no EOT after its head.
  bool TranslateTsd(const std::vector<char>& frame, std::vector<char>& translated) const;
  // Runs work on the frame laid out as tab-separated data where the protocol
  // lays it out (Enhanced or Corvalen RTD, a frame beginning with SYN), on
  // the frame as it is otherwise. A frame without an EOT after its head is
  // dropped and counted (0). The frame is as received again afterwards.
  int WithTsdLayout(const std::function<int()>& work);

  // The wait's time-out while a standard frame may be pending: a frame that
  // grew since the last check is handled with an EOT added, and collects on.
  void CheckPendingFrame();

  std::vector<char> m_frame;

 private:
  bool DirectRules() const { return m_bHandleRtdDirect && m_nProtocol != kCustomRtd; }
  bool IsStartByte(char byte) const;
  bool IsEndByte(char byte) const;
  bool IsProtocolStart(char byte) const;
  bool IsProtocolEnd(char byte) const;
  bool IsTextFilePort() const { return GetType() == kFile && m_bTextMode; }
  void RunAcceptedTrans(int checkEnds);
  static bool Matches(const CVxCommRxSync& sync, char byte);
  int ParseEnhanced(int seq, int type);
  static uint32_t ExecuteThreadEntry(void* port);
  uint32_t RunExecuteThread(CVxCommThreadGate& gate);

  std::atomic<int> m_nProtocol{kCorvalenRtd};
  std::atomic<int> m_nMaxTransLength{100};
  std::atomic<int> m_bTextMode{0};
  std::atomic<int> m_nLineLength{-1};
  std::atomic<int> m_nTabSize{8};
  std::atomic<int> m_bRxCustomStandard{0};
  std::atomic<int> m_bHandleRtdDirect{0};

  uint32_t m_dwWaitLimit = 0xFFFFFFFF;
  size_t m_nLastCheckLength = 0;
  std::atomic<uint64_t> m_nBadChecksums{0};
  std::atomic<uint64_t> m_nShortFrames{0};
  std::atomic<uint64_t> m_nUnknownTypes{0};
  std::atomic<uint64_t> m_nUntranslatable{0};
  std::atomic<uint64_t> m_nBytesOutsideFrames{0};
  std::atomic<uint64_t> m_nOverlongFrames{0};
  PortThread m_execute;
  std::vector<std::unique_ptr<CVxCommRxTrans>> m_transactions;
};
