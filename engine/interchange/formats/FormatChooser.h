// Which format a roster file is in, when several could be: the names of the
// definition formats of a roster list (all but the built-in first one) and
// the one to preselect. The program installs the chooser dialog; without
// one the first name is taken.
#pragma once

#include <string>

#include "engine/interchange/formats/FFFactory.h"
#include "platform/text/Text.h"

struct STavrixFormatChoice {
  // The names of the formats from the second on (name k is format k + 1);
  // the preselected name is the last whose extension equals the file's
  // without regard to case, else the first.
  static STavrixFormatChoice FromFormats(const CTavrixFFList& formats, const std::string& extension);

  platform::StringArray m_aNames;
  int m_nPreselected = 0;
};

class ITavrixFormatChooser {
 public:
  static constexpr int kCancelled = -1;

  virtual ~ITavrixFormatChooser() = default;
  // The index among the names of the format chosen, or kCancelled.
  virtual int ChooseFormat(const STavrixFormatChoice& choice) = 0;

  // Installs the process-wide chooser (not owned; null for none) and returns
  // the one it replaces.
  static ITavrixFormatChooser* Install(ITavrixFormatChooser* chooser);
  // Asks the installed chooser; without one the first name (0).
  static int AskFormat(const STavrixFormatChoice& choice);
};
