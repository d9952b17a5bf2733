/*
 * Passes a text question to the installed prompt and keeps the one process-wide dialog runner that
 * RunTextDialog calls.
 */
#include "platform/ui/TextQuestion.h"

#include <cstdio>
#include <utility>

#include "platform/ui/Prompt.h"

namespace platform {

namespace {

TextDialogRunner& Installed() {
  static TextDialogRunner runner;
  return runner;
}

}  // namespace

ETextAnswer AskText(const STextQuestion& question, std::string& text) {
  std::fprintf(stderr, "%s: %s [%s]\n", question.m_sCaption.c_str(), question.m_sPrompt.c_str(), text.c_str());
  return Prompt()->AskText(question, text);
}

// The exchange leaves the new runner in place and hands back the old one, so a caller can restore
// it later.
TextDialogRunner InstallTextDialog(TextDialogRunner runner) { return std::exchange(Installed(), std::move(runner)); }

ETextAnswer RunTextDialog(const STextQuestion& question, std::string& text) {
  if (!Installed()) return ETextAnswer::kUnattended;
  return Installed()(question, text);
}

}  // namespace platform
