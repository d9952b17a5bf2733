// The soccer game rules of a season, which the webcast also shows.
#pragma once

#include "engine/database/rules/Rules.h"
#include "soccer/sport/formats/WebCastOptions.h"

class CVXSocRules : public CTavrixRules {
 public:
  // Hands the period rules to the running webcast: 0 when none runs, else 1.
  int SetCstvXmlOptions() override;
  // The rule "CountUpOrDown": 0 the clock counts down (the default), 1 up.
  static int GetCountUpOrDown(const CTavrixRules& rules) { return rules.GetIntRule("CountUpOrDown", 0); }

  // The running webcast object; the live outputs install it, null while none runs.
  static inline ITavrixWebCastOptions* m_pWebCast = nullptr;
};
