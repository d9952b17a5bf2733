/*
 * Puts itself in place as the process-wide chooser when built and puts the former one back when
 * destroyed. Nested instances must therefore end in the reverse order of their creation.
 */
#include "engine/interchange/formats/testing/ScriptedFormatChooser.h"

CTavrixScriptedFormatChooser::CTavrixScriptedFormatChooser() : m_pPrevious(ITavrixFormatChooser::Install(this)) {}

CTavrixScriptedFormatChooser::~CTavrixScriptedFormatChooser() { ITavrixFormatChooser::Install(m_pPrevious); }

int CTavrixScriptedFormatChooser::ChooseFormat(const STavrixFormatChoice& choice) {
  // The choice is kept before the script is looked at, so a question that ends in a cancel is
  // recorded too.
  m_aOffered.push_back(choice);
  if (m_answers.empty()) return kCancelled;
  const int answer = m_answers.front();
  m_answers.pop_front();
  return answer;
}
