// Running an action: play steps send start-sequence packets at once; a run
// of wait steps is served by a short wait thread, after which the worker
// thread goes on with the step after the run.
#include <algorithm>
#include <chrono>

#include "engine/liveoutputs/triggering/TriggeringSystem.h"
#include "platform/sys/Event.h"
#include "platform/sys/ThreadMessageQueue.h"
#include "platform/sys/Wait.h"
#include "platform/sys/WorkerThread.h"
#include "platform/text/Text.h"

void CTavrixTriggeringSystem::DoAction(int rule, int when, int step) {
  const STriggerRule& rules = TriggerItemAt(m_aRules, rule, "rule");
  const STriggerWhen& statement = TriggerItemAt(rules.m_aWhens, when, "when statement");
  STriggerAction action = TriggerItemAt(m_aActions, statement.m_nAction, "action");
  const int steps = static_cast<int>(action.m_aSteps.size());
  if (step < 0 || step >= steps) return;
  if (static_cast<size_t>(rule) >= m_aWaits.size()) {
    Log("Triggering: Rule Index: %d is out of the scope of the Thread Array (Size: %d).",
                                        rule, static_cast<int>(m_aWaits.size()));
    return;
  }
  STriggerWaitHandles& wait = m_aWaits[static_cast<size_t>(rule)];
  if (step == 0) {
    if (!wait.m_pCancel || !wait.m_pCancel->IsValid()) {
      Log("Triggering: Cancel event for the rule: %s was not be set properly.",
                                          rules.m_strName.c_str());
      return;
    }
    wait.m_pCancel->Cancel();  // ends a wait an earlier action of this rule still serves
  }
  // Play steps one after the other, up to the end or the next wait.
  for (; step < steps && action.m_aSteps[static_cast<size_t>(step)].m_nKind != STriggerPlaySequence::kWait; ++step) {
    const STriggerPlaySequence& play = action.m_aSteps[static_cast<size_t>(step)];
    STriggerSequence& sequence = TriggerItemAt(m_aSequences, play.m_nSequence, "sequence");
    const int frame = sequence.m_nFrameNumber > 0 ? sequence.m_nFrameNumber : sequence.m_nNumberTimes;
    STriggerPortInfo& port = TriggerItemAt(m_aPorts, play.m_nOutputPort, "output port");
    if (port.Port().IsOpen()) PlaySequence(&port, action, sequence, frame, step);
  }
  if (step >= steps) return;

  int last = step;
  while (last + 1 < steps && action.m_aSteps[static_cast<size_t>(last + 1)].m_nKind == STriggerPlaySequence::kWait) {
    ++last;
  }
  auto block = std::make_unique<STriggerWaitParam>();
  block->m_nRule = rule;
  block->m_nWhen = when;
  block->m_nStep = last;
  block->m_nDuration = action.m_aSteps[static_cast<size_t>(last)].m_nDuration;
  block->m_pCancel = wait.m_pCancel;
  block->m_nCancelGeneration = wait.m_pCancel->m_nGeneration;
  block->m_hContinue = m_hContinueEvent;
  block->m_nWorkerThread = m_nWorkerThreadId;
  block->m_nConfiguration = m_nConfiguration;
  block->m_pBook = m_pWaitBook;
  STriggerWaitParam* handedOut = block.release();
  m_pWaitBook->Add(handedOut);
  platform::Handle thread = platform::BeginWorkerThread(&WaitThreadProc, handedOut, nullptr, 0, 0);
  if (!thread) {
    m_pWaitBook->Take(reinterpret_cast<intptr_t>(handedOut));  // freed: the action ends here
    return;
  }
  m_pWaitBook->AddThread(thread);
  wait.m_hThread = std::move(thread);  // the previous wait thread's handle is let go
}

void CTavrixTriggeringSystem::PlaySequence(STriggerPortInfo* port, STriggerAction& action, STriggerSequence& sequence,
                                           int frame, int step) {
  Log("Triggering: Action: %s, Sequence: %s", action.m_strName.c_str(),
                                      sequence.m_strName.c_str());
  if (++m_nSequence > 9) m_nSequence = 1;
  const STriggerPlaySequence& play = TriggerItemAt(action.m_aSteps, step, "step");
  // A number too wide for the packet sends nothing; the next steps still run.
  port->Port().ERTDStartSeq(m_nSequence, play.m_nSign, sequence.m_nDisplayMode, frame, sequence.m_strDrive,
                            sequence.m_strLibrary, sequence.m_strName, 1);
}

uint32_t CTavrixTriggeringSystem::WaitThreadProc(void* argument) {
  auto* block = static_cast<STriggerWaitParam*>(argument);
  const std::shared_ptr<CTriggerWaitBook> book = block->m_pBook;
  const std::shared_ptr<CTriggerCancelEvent> cancel = block->m_pCancel;
  platform::ResetEvent(cancel->m_hEvent);
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::seconds(std::max(block->m_nDuration, 0));
  bool timedOut = false;
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
    const uint32_t woke = platform::WaitForSingleObject(cancel->m_hEvent, static_cast<uint32_t>(std::max<int64_t>(left, 0)));
    if (cancel->m_nGeneration != block->m_nCancelGeneration || woke == platform::WAIT_FAILED) break;
    if (woke == platform::WAIT_TIMEOUT) {
      timedOut = true;
      break;
    }
    // Set without a cancel of this wait (the generation tells): wait on.
    platform::ResetEvent(cancel->m_hEvent);
  }
  if (!timedOut) {
    book->Take(reinterpret_cast<intptr_t>(block));  // cancelled: the action ends here
    return 0;
  }
  ++block->m_nStep;
  const platform::Handle continueEvent = block->m_hContinue;
  if (!platform::PostThreadMessage(block->m_nWorkerThread, platform::WM_NULL, 0, reinterpret_cast<intptr_t>(block))) {
    book->Take(reinterpret_cast<intptr_t>(block));  // the worker has ended
  }
  platform::SetEvent(continueEvent);
  return 0;
}
