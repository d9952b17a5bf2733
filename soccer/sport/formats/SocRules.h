// The soccer game rules of a season, which the webcast also shows.
#pragma once

#include "engine/database/rules/Rules.h"

class CVXSocRules : public CTavrixRules {
 public:
  // Hands the period rules to the installed webcast: 0 when there is none, else 1.
  int SetCstvXmlOptions() override;
};
