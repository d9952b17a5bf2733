// A format chooser for tests: installed for its life, it keeps every choice
// offered and answers from a script; once the script is used up it cancels.
#pragma once

#include <deque>
#include <vector>

#include "engine/interchange/formats/FormatChooser.h"

class CTavrixScriptedFormatChooser : public ITavrixFormatChooser {
 public:
  CTavrixScriptedFormatChooser();
  ~CTavrixScriptedFormatChooser() override;
  CTavrixScriptedFormatChooser(const CTavrixScriptedFormatChooser&) = delete;
  CTavrixScriptedFormatChooser& operator=(const CTavrixScriptedFormatChooser&) = delete;

  // The next question answers this index among the names (kCancelled to cancel).
  void Answer(int index) { m_answers.push_back(index); }

  int ChooseFormat(const STavrixFormatChoice& choice) override;

  std::vector<STavrixFormatChoice> m_aOffered;

 private:
  std::deque<int> m_answers;
  ITavrixFormatChooser* m_pPrevious = nullptr;
};
