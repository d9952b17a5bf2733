// The work of "Configure CSTV IDs" without its window: the season whose codes
// are shown, opened as the open season when chosen, and the open game's
// season open again when the dialog goes. The codes themselves are written
// by the dialog's two lists as they are typed.
#pragma once

#include <string>

class CTavrixCstvIds {
 public:
  CTavrixCstvIds() = default;
  ~CTavrixCstvIds();
  CTavrixCstvIds(const CTavrixCstvIds&) = delete;
  CTavrixCstvIds& operator=(const CTavrixCstvIds&) = delete;

  // Opens the season when it is not empty and not the one shown: true when
  // the lists are to be filled again.
  bool SelectSeason(const std::string& season);
  const std::string& GetSeason() const { return m_sSeason; }

 private:
  std::string m_sSeason;
};
