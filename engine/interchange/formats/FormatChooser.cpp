/*
 * Builds the list of format names to offer and passes it to whichever chooser is installed. The
 * chooser is one process-wide pointer without a lock; Install swaps it and hands back the old one,
 * so a caller can restore it later.
 */
#include "engine/interchange/formats/FormatChooser.h"

namespace {

ITavrixFormatChooser* g_chooser = nullptr;

}  // namespace

STavrixFormatChoice STavrixFormatChoice::FromFormats(const CTavrixFFList& formats, const std::string& extension) {
  STavrixFormatChoice choice;
  for (size_t index = 1; index < formats.size(); ++index) {
    if (!formats[index]) continue;
    // The size is read before the name is added, so it is the index this name is about to get.
    if (platform::CompareNoCase(formats[index]->GetFileExt(), extension) == 0)
      choice.m_nPreselected = static_cast<int>(choice.m_aNames.size());
    choice.m_aNames.push_back(formats[index]->GetFFName());
  }
  return choice;
}

ITavrixFormatChooser* ITavrixFormatChooser::Install(ITavrixFormatChooser* chooser) {
  ITavrixFormatChooser* previous = g_chooser;
  g_chooser = chooser;
  return previous;
}

int ITavrixFormatChooser::AskFormat(const STavrixFormatChoice& choice) {
  return g_chooser ? g_chooser->ChooseFormat(choice) : 0;
}
