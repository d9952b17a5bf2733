// The game dialog's work without a window: the game it starts on, saving the
// dialog's values as a new or changed game (with the period check of a
// started game and the period rows of the entry mode), deleting games with
// their play-by-play files, swapping the teams of a game, the webcast id and
// the teams the league look-up adds. Messages and questions go through the
// prompt; the dialog only moves values.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/admin/games/GameValues.h"
#include "engine/database/competitions/CompRec.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/types/CompID.h"
#include "engine/foundation/types/ListEntry.h"
#include "platform/text/Text.h"

class CTavrixGameFull {
 public:
  enum eMode : int { kModeNew = 0, kModeEdit = 1 };

  // Adds the period rows a saved game needs: the dialog's own operation,
  // so a sport may replace it.
  using AddCompFunction = std::function<int(CTavrixDBCompRec& record)>;

  // An empty season with a game open starts on the open game's season and
  // game; otherwise on the season and game given.
  CTavrixGameFull(int mode, const std::string& season, uint32_t compId);
  CTavrixGameFull(const CTavrixGameFull&) = delete;
  CTavrixGameFull& operator=(const CTavrixGameFull&) = delete;

  // The period rows of the record's entry mode: PERIODS for the box-score
  // modes, then the team totals per period for box totals; rows already
  // there stay. 1, or 0 after a message.
  static int AddPeriodRows(CTavrixDBCompRec& record);

  // Saves the values into the record and writes it: edit mode changes the
  // selected game (its status, ids and other unedited values kept), new mode
  // adds a game or, asked, changes the last one saved. 1 when the save ran to
  // its end (whether the write succeeded or not: the teams count as
  // unchanged again), 0 when it stopped before writing.
  int Save(const STavrixGameValues& values, const AddCompFunction& addComp);

  // Whether the running sport is the one of the abbreviation, case ignored.
  static bool IsSport(const char* abbrev);
  // True when the game is the open game of the season open now.
  static bool IsOpenGame(uint32_t compId);

  // Asks, then deletes the game with its statistics and play-by-play file; 1
  // when it went.
  static int DeleteGame(uint32_t compId);
  // Asks once, then deletes each game the open game's rule lets go; the
  // number of games deleted, -1 when the user said No.
  static int DeleteAllGames(const std::vector<uint32_t>& compIds);

  // Asks, then exchanges the teams and side-bound values of the game; the
  // records take the typed texts of the other side. 1 with the game's new
  // list entry, 0 when nothing changed.
  static int SwapTeams(uint32_t compId, const std::string& homeRecordText, const std::string& visitorRecordText,
                       SListEntry& entry);

  // The game's LEAGUEID as the webcast-id prompt shows it; 0 after "Failed to
  // load competition record!".
  static int GetWebcastIdText(uint32_t compId, std::string& text);
  // Stores the typed text as the game's LEAGUEID.
  static int SetWebcastId(uint32_t compId, const std::string& text);
  // The typed text as a 32-bit number, clamped to its range, made positive.
  static uint32_t ParseWebcastId(const std::string& text);

  // Adds the teams the league look-up returned, unless a listed team has
  // the name already; one team made by the team editor is only named. The
  // name of the team to select (one team only), "" otherwise; 0 when no
  // team came back.
  static int AddLookedUpTeams(std::vector<CTavrixDBTeamRec>& teams, int createdInEditor, const std::string& season,
                              const platform::StringArray& listed, std::string& chosen);

  int m_nMode;
  // The season whose lists the dialog shows.
  std::string m_sSeason;
  TCompID m_compID;
  bool m_bTeamsChanged = false;
  // The sport's competition record, from the record factory.
  std::unique_ptr<CTavrixDBCompRec> m_pCompRec;

 private:
  // The values into m_pCompRec.
  void TakeValues(const STavrixGameValues& values);
  // Edit mode: 1 when the selected game was written or the write failed
  // after its message, 0 when the period check stopped it.
  int SaveChangedGame(uint32_t compId, bool entryModeUnlisted, const AddCompFunction& addComp);
  void SaveNewGame(const AddCompFunction& addComp);
  // A started game's period check: 1 to go on.
  int CheckPeriods(CTavrixDBCompRec& stored);
};
