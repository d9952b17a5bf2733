// The work of the seasons page: the season list, what a selection enables
// and shows, and deleting and updating a season. A selection closes the
// season database, so the selected season's files can be changed; the
// destructor makes the open game's season the open database again.
#pragma once

#include <string>

#include "platform/text/Text.h"

class CTavrixSeasonsPage {
 public:
  struct SSelection {
    bool m_bEdit = false;  // Edit and Update
    bool m_bDelete = false;
    std::string m_sEntryMode;  // the season's default entry mode, "" when unknown
  };

  // The open game's season; "" or "NULL" when none.
  explicit CTavrixSeasonsPage(const std::string& currentSeason);
  ~CTavrixSeasonsPage();
  CTavrixSeasonsPage(const CTavrixSeasonsPage&) = delete;
  CTavrixSeasonsPage& operator=(const CTavrixSeasonsPage&) = delete;

  const std::string& GetCurrentSeason() const { return m_sCurrentSeason; }
  static platform::StringArray ListSeasons();

  SSelection Select(const std::string& season);
  // Asks, then deletes the season's folder; 1 when the list is to be filled
  // again.
  int Delete(const std::string& season);
  // Removes the season's surplus team pseudo-players, then brings it to the
  // current schema; a database error is shown and leaves the season as it was.
  int Update(const std::string& season);

 private:
  std::string m_sCurrentSeason;
  platform::StringArray m_aEntryModes;
};
