// The welcome page's rules without its window: the roster's lines, the
// count texts, which controls the sport offers, the animation clip of the
// program, and the checks and writes behind the Open, Sync and Download
// Roster buttons. Messages go to the user through the prompt.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/foundation/types/ListEntry.h"

class ITavrixFrameHooks;

class UTavrixWelcome {
 public:
  // The roster list's tab stop (dialog units) in jersey order and in name order.
  static constexpr int kJerseyOrderTabStop = 100;
  static constexpr int kNameOrderTabStop = 20;

  // "Show Roster in Jersey Order" (0 when absent).
  static int GetShowJerseyOrder();
  // The team's roster lines, each with its player id; the team's
  // pseudo-player is left out. In jersey order "Last, First\tjersey" with
  // the jersey trimmed on the left, else "jersey\tLast, First".
  static ListEntries GetRosterLines(uint32_t teamId, int jerseyOrder);
  // "(1 player)", "(2 players)"; "(1 competition)", "(0 competitions)".
  static std::string PlayerCountText(int count);
  static std::string CompetitionCountText(int count);

  // Download Roster, the profiles, the password and Sync: not for hockey.
  static bool OffersVentora(const std::string& sportCode);
  // Lineup Reports: basketball only.
  static bool OffersLineupReports(const std::string& sportCode);

  // The program's animation clip and the picture shown in its place, by the
  // sport named in the program's title.
  struct SArt {
    std::string m_sClip;
    int m_nPicture;
  };
  static constexpr int kSoccerPicture = 6104;
  static SArt GetAviFileName(const std::string& appTitle, int whiteBranding);

  // The Open button on the selected competition (0: none): opens it, stores
  // "Last Open Season", "Last Open Competition" and "Is Game Open" = "1",
  // then has the frame finish the opening. 1 when the game was opened.
  static int OpenCompetition(const std::string& season, uint32_t compId, ITavrixFrameHooks* frame);
  // Sync on the selected profile (0: none) with the typed password, which
  // goes to the synchronisation dialog and nowhere else. 1 when it ran.
  static int Synchronise(uint32_t profileId, const std::string& password);
  // Download Roster: the synchronisation dialog's roster download of the
  // team on the selected profile, once the team is valid, a profile is
  // selected and a stored profile's season is the page's (without case).
  // 1 when it ran.
  static int DownloadRoster(uint32_t profileId, uint32_t teamId, const std::string& season);

  // The association's list of schools, by which a team code is checked.
  static constexpr const char* kSdhsaaLeague = "SDHSA";
  // The association roster download of the team: asks to configure the team
  // (through `configureTeam`) while it has no code the association knows,
  // then downloads and imports its roster into the season. 1 when the
  // roster was imported.
  static int DownloadSdhsaaRoster(uint32_t teamId, const std::string& season,
                                  const std::function<void()>& configureTeam);
};
