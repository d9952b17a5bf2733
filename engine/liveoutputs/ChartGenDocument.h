// The open game's document for the shot-chart generator: the XML
// declaration, the GAME element with the sport and the program's version,
// the game's COMP element, and each team with its roster, home team first.
// Every line ends with CR LF; the GAME element is left open, as the chart
// generator adds to it.
#pragma once

#include <string>

#include "platform/variant/OleDateTime.h"

class CTavrixChartGenDocument {
 public:
  // `today` is the DATE of the GAME element.
  static std::string BuildBaseChartGen(const platform::COleDateTime& today);
  static std::string BuildBaseChartGen() {
    return BuildBaseChartGen(platform::COleDateTime::GetCurrentTime());
  }
};
