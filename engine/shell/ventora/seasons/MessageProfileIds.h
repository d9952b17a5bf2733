// The league ids of the profiles' teams for which the message centre asks
// the central service: "0" followed by each non-zero LEAGUEID, joined by ",".
#pragma once

#include <string>

class CTavrixMessageProfileIds {
 public:
  // Reads every profile's team in its own season, skipping seasons without a
  // database and teams that cannot be read; the open season is open again
  // afterwards.
  void UpdateProfileIdsForMessages();
  const std::string& GetProfileIdsForMessages() const { return m_strIds; }

 private:
  std::string m_strIds = "0";
};
