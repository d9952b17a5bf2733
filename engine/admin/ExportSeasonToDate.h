// The work behind the season-to-date export dialog: the seasons, teams and
// conferences it offers, the file name built from the team's code or the
// conference's name, the states of its controls, the export folder and the
// export itself, which the sport program writes. The dialog opens other
// seasons while it runs; the open game's season is the open one again when
// this object goes.
#pragma once

#include <cstdint>
#include <string>

#include "engine/foundation/types/ListEntry.h"
#include "platform/text/Text.h"

class CTavrixDBTeamRec;

class CTavrixExportSeasonToDate {
 public:
  enum eMode { kSchoolMode = 0, kConferenceMode = 1 };
  enum eFormat { kTextFormat = 0, kNcaaXmlFormat = 1 };

  static constexpr const char kNeedTeamCode[] = "Need Team Code before exporting.  Go To Configure Teams and fix.";
  static constexpr const char kNeedConference[] =
      "Export Failed!!  Need to select a Conference before you can build the file!";

  // What the controls show after an update.
  struct SControls {
    int m_nFormat = kTextFormat;  // the format, text whenever NCAA XML is disabled
    bool m_bNcaaXmlEnabled = true;
    bool m_bTeamEnabled = true;
    bool m_bConferenceEnabled = false;
    bool m_bExportEnabled = false;
    std::string m_sPathText;  // folder and file name, the hint, or empty
  };

  // The sport code, and the folder: "Export Competition Folder", else the
  // "Application Path" (then stored as the export folder), with a separator
  // at its end.
  CTavrixExportSeasonToDate();
  ~CTavrixExportSeasonToDate();
  CTavrixExportSeasonToDate(const CTavrixExportSeasonToDate&) = delete;
  CTavrixExportSeasonToDate& operator=(const CTavrixExportSeasonToDate&) = delete;

  // The seasons of the common data folder and the index of "Last Open
  // Season" among them (case ignored), or -1.
  static platform::StringArray GetSeasons();
  static int GetStartSeason(const platform::StringArray& seasons);
  // Opens the season; its active teams of both genders and its conferences.
  void SelectSeason(const std::string& season, ListEntries& teams, ListEntries& conferences);

  // The file name and the controls' states for the choice (team or
  // conference 0 for none selected).
  SControls Update(int mode, int format, uint32_t teamId, uint32_t conferenceId);
  // Exports the file of the last update's choice through the sport program,
  // which reports the result itself; nothing without a season or a name.
  void Export(uint32_t conferenceId);

  const std::string& GetFolder() const { return m_sFolder; }
  // Takes the chosen folder (a separator added) and stores it as the export folder.
  void SetFolder(const std::string& folder);

  // "<sport>SST_<code>W.TXT" (".XML" for NCAA XML; "M" for a men's team);
  // empty when the team has no code.
  static std::string SchoolFileName(const std::string& sportCode, const CTavrixDBTeamRec& team, int format);
  // "<sport>CST_<name>.TXT".
  static std::string ConferenceFileName(const std::string& sportCode, const std::string& conferenceName);
  // The team's code in a file name: its trimmed TEAMCODE, or its COLLEGEID
  // for the code 99999 of a team with a college id other than 0 and 1718;
  // letters, digits, "_" and "-" only.
  static std::string SchoolCode(const CTavrixDBTeamRec& team);

 private:
  std::string m_sSportCode;
  std::string m_sFolder;
  std::string m_sSeason;
  std::string m_sFileName;  // of the last update; empty when none could be built
  int m_nMode = kSchoolMode;
  int m_nFormat = kTextFormat;
  uint32_t m_nTeamId = 0;
};
