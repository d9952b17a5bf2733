// The triggering engine: reads the rules of a host application from the
// triggering file, takes the scoreboard data the host passes, evaluates the
// rules on its worker thread and plays display sequences on its own UDP
// ports when they fire. Log lines go as thread messages "MessageLogData"
// (wParam 0, lParam a text the receiver frees with ReleaseLogText) to the
// thread set with SetLogDataThreadId.
//
// Reading the configuration again is safe at any time: it holds the analysis
// lock, cancels every wait under way and starts a new configuration that no
// continuation of the old one runs on.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/liveoutputs/triggering/TriggerTypes.h"
#include "platform/sys/CriticalSection.h"
#include "platform/sys/Handle.h"
#include "platform/xml/XmlDocument.h"

class CTavrixTriggeringSystem {
 public:
  static constexpr const char* kLogMessageName = "MessageLogData";
  // Where the message for a missing XML reader sends the user; the setting
  // "Download Address" of "Preferences" replaces it.
  static constexpr const char* kDefaultDownloadAddress = "https://www.corvalen.com/downloads";
  static constexpr size_t kMaxErrorText = 255;

  // Makes the DOM document a reading loads the file into; null when no
  // document can be made.
  using DocumentFactory = std::function<std::unique_ptr<platform::CXmlDocument>()>;

  CTavrixTriggeringSystem();
  virtual ~CTavrixTriggeringSystem();
  CTavrixTriggeringSystem(const CTavrixTriggeringSystem&) = delete;
  CTavrixTriggeringSystem& operator=(const CTavrixTriggeringSystem&) = delete;

  // Reads the application's configuration from "<data root>/Common/Triggering/<file>",
  // replacing the whole configuration; the port list, empty when reading
  // stopped early, open when it succeeded.
  CTavrixTriggerPortArray* ReadTriggeringXml(const std::string& fileName, const std::string& applicationName);
  // Queues one data item for the worker thread.
  void AnalyzeData(const std::string& data, int portId, int start);
  void AnalyzeData(int, int) {}
  // Closes the output ports and tells the worker thread to end.
  void Close();
  // 0 switches logging off.
  void SetLogDataThreadId(uint32_t threadId) { m_nLogThread = threadId; }

  // Frees a log text received as lParam.
  static void ReleaseLogText(intptr_t text);
  // Replaces the maker of DOM documents (tests); returns the previous one.
  static DocumentFactory SetDocumentFactory(DocumentFactory factory);

 protected:
  // Evaluation, on the worker thread.
  void AnalyzeVxtiData();
  int RunCheck(STriggerCheck& check, STriggerAnalyzeData& item);
  int EvaluateTest(STriggerCheckIf& test, STriggerAnalyzeData& item);
  int GetFieldValue(STriggerField& field, STriggerAnalyzeData& item, std::string& value);

  // Actions, on the worker thread.
  void DoAction(int rule, int when, int step);
  void PlaySequence(STriggerPortInfo* port, STriggerAction& action, STriggerSequence& sequence, int frame,
                    int step);

  // Reading.
  int ReadXmlPorts();
  int ReadXmlFields();
  int ReadXmlSequences();
  int ReadXmlActions();
  int ReadXmlChecks();
  int ReadXmlRules();
  std::string GetCommonXPath() const;
  int GetActionByName(std::string& name, int& index);
  int GetCheckByName(std::string& name, int& index);
  int GetFieldByName(std::string& name, int& index);
  int GetSequenceByName(std::string& name, int& index);
  int GetPortById(std::string& id, int& index);

  void PostLoggingMessage(const std::string& text);
  // A formatted line, formatted only while a log thread is set.
  void Log(const char* format, ...) __attribute__((format(printf, 2, 3)));
  bool IsLogging() const { return m_nLogThread != 0; }

  static uint32_t WorkerThreadProc(void* engine);
  static uint32_t WaitThreadProc(void* block);

  // The worker thread's loop and the continuations it runs.
  void RunWorker();
  void RunContinuations();
  void DropQueuedContinuations();
  bool HasPendingData();
  // One analysis or continuation step, its invalid-argument error logged.
  void Guarded(const std::function<void()>& work);
  // A reading message: shown with OK on the calling thread and logged.
  void Report(const std::string& text);
  std::vector<platform::CXmlNode> SelectSection(const std::string& section, const std::string& element,
                                                bool& selected) const;
  static std::unique_ptr<platform::CXmlDocument> MakeDocument();
  void CancelAllWaits();
  void ClearConfiguration();
  platform::Handle EventHandle(const platform::Handle& member);

  // The engine's state, open to derived classes (tests, benchmarks).
  platform::Handle m_hDataEvent;
  platform::Handle m_hExitEvent;
  std::vector<STriggerAnalyzeData> m_aPendingData;
  std::atomic<uint32_t> m_nLogThread{0};
  uint32_t m_nLogMessage = 0;
  platform::CQLCriticalSection m_csAnalysis;
  platform::CQLCriticalSection m_csData;
  std::unique_ptr<platform::CXmlDocument> m_pDocument;
  CTavrixTriggerPortArray m_aPorts;
  std::vector<STriggerField> m_aFields;
  std::vector<STriggerSequence> m_aSequences;
  std::vector<STriggerAction> m_aActions;
  std::vector<STriggerCheck> m_aChecks;
  std::vector<STriggerRule> m_aRules;
  platform::Handle m_hWorkerThread;
  platform::Handle m_hContinueEvent;
  std::vector<STriggerWaitHandles> m_aWaits;
  uint32_t m_nWorkerThreadId = 0;
  std::string m_strApplicationName;
  int m_nSequence = 0;

  // Guards the data and exit event members, which the ending worker closes.
  std::mutex m_handlesLock;
  // Raised by each reading; a continuation of another reading is dropped.
  uint64_t m_nConfiguration = 0;
  const std::shared_ptr<CTriggerWaitBook> m_pWaitBook = std::make_shared<CTriggerWaitBook>();
};
