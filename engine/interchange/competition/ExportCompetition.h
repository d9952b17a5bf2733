// The work of the Export Competition dialog, without its window: the
// season's competitions (by DATE) and which of them a team and a filter list
// and select, the competition formats of the application's factory, the
// export file's name and folder, and the export itself. The window only
// moves the choices in and shows what this class gives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/database/competitions/CompRec.h"
#include "engine/interchange/formats/FFFactory.h"

class CTavrixDBTeamRec;

class CTavrixExportCompetition {
 public:
  // The radio group's filters; the dialog hides them and stays on All.
  enum EFilter { kNone = -1, kAll = 0, kHome, kAway, kNeutral, kConference, kNonConference, kOther };
  // A format of the list as the dialog shows it, sorted by text.
  struct SFormatEntry {
    std::string m_sText;  // "name (*.ext)", or the name alone without extension
    int m_nFormat = 0;    // its position in the factory's list
  };

  CTavrixExportCompetition();
  // Frees the formats and makes the open game's season the open season
  // database again.
  ~CTavrixExportCompetition();
  CTavrixExportCompetition(const CTavrixExportCompetition&) = delete;
  CTavrixExportCompetition& operator=(const CTavrixExportCompetition&) = delete;

  // Opens the season and reads its competitions in DATE order.
  void SelectSeason(const std::string& season);
  const std::string& GetSeason() const { return m_sSeasonName; }
  const std::vector<CTavrixDBCompRec>& GetCompetitions() const { return m_aComps; }
  // The competitions listed for the team (0: every one, but those the
  // Neutral, Conference and Non-Conference filters would not select).
  std::vector<CTavrixDBCompRec> CompetitionsToList(uint32_t team, int filter) const;
  // Whether the filter selects the competition of the team's list.
  static bool FilterSelects(int filter, const CTavrixDBCompRec& comp, uint32_t team);

  // The competition formats of the application's factory; Under the
  // baseball code a format named "MLB" is not offered.
  void LoadFormats();
  int GetFormatCount() const { return m_nFormats; }
  std::vector<SFormatEntry> FormatEntries() const;

  // "Export Competition Folder", else "Application Path" (then stored as
  // the export folder).
  void LoadExportFolder();
  const std::string& GetExportFolder() const { return m_sExportFolder; }
  // A folder chosen by the user: it ends with a separator and is stored.
  void ChooseExportFolder(const std::string& folder);

  // The export file's name: the sport code, the game's month, day and year
  // (-1 each without a date), the team part (the TEAMCODE as a file-name
  // code, "x" without one; "W" or "M"), the COMPID, then ".txt" for the
  // first format entry, else "." and the format's extension (".txt" first
  // for a two-click game in "pbx"). The separator alone without a game; ""
  // for a game the season does not hold.
  std::string BuildFileName(uint32_t compId, uint32_t team, int formatEntry) const;
  static std::string BuildFileName(const std::string& sportCode, const CTavrixDBCompRec& comp,
                                   const CTavrixDBTeamRec* team, bool firstFormat, const std::string& extension);
  // The export folder, one separator, the name.
  std::string ExportPath(const std::string& fileName) const;

  // Exports the competition through the format entry to the path: asks
  // before replacing a file (No ends it silently; Yes sends the file to the
  // trash) and says how it went. 1 when written.
  int Export(const std::string& path, uint32_t compId, uint32_t team, int formatEntry);

 private:
  std::string m_sSeasonName;
  std::vector<CTavrixDBCompRec> m_aComps;
  CTavrixFFList m_aFormats;
  int m_nFormats = 0;
  std::string m_sExportFolder;
  std::string m_sSportCode;
};
