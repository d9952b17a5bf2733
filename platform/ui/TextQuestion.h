// A one-line text question asked by core code: a caption, a prompt, an edit
// field with the offered text, OK and (when allowed) Cancel. The installed
// prompt answers it (Prompt.h): the program through the text dialog it
// installs here, tests through the recorder's script. Nobody there to answer
// (no display, no dialog installed, a test's script used up) is an answer of
// its own, so a question without Cancel still ends.
#pragma once

#include <functional>
#include <string>

namespace platform {

struct STextQuestion {
  std::string m_sCaption;
  std::string m_sPrompt;
  bool m_bCancelAllowed = true;
};

enum class ETextAnswer { kOk, kCancel, kUnattended };

// Shows the question with `text` offered; after kOk `text` holds the typed
// text, otherwise it is unchanged.
ETextAnswer AskText(const STextQuestion& question, std::string& text);

// The program's dialog for the question: kOk or kCancel. Returns the runner
// it replaces.
using TextDialogRunner = std::function<ETextAnswer(const STextQuestion& question, std::string& text)>;
TextDialogRunner InstallTextDialog(TextDialogRunner runner);
// Runs the installed dialog; kUnattended when none is installed.
ETextAnswer RunTextDialog(const STextQuestion& question, std::string& text);

}  // namespace platform
