// What the play-by-play model needs of the open game and of the season
// database: the open game's id and document, team and player look-ups and
// the per-period statistics writes of the open game. One of the open game's
// roles (engine/foundation/opengame); while none is installed no game is
// open: ids are 0, texts are empty, there is no document and every write fails.
#pragma once

#include <cstdint>
#include <string>

#include "engine/foundation/tree/ActiveCompDocument.h"
#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/TmID.h"

class CTavrixPbpDoc;
class TPlrIDArray;

// The document it holds is the one the tree asks for (GetDocument).
class ITavrixPbpGameData : public ITavrixActiveCompDocument {
 public:
  // The open game's COMPID, 0 when none.
  virtual uint32_t GetOpenCompIDValue() const = 0;
  // Makes the document the open game's play-by-play document.
  virtual void SetDocument(CTavrixPbpDoc* document) = 0;
  // The digest of the bytes of the open game's file, just saved (or, for a
  // rebuild, to be saved right after its commit): recorded with the game's
  // statistics, in the transaction of the play or rebuild if one is open.
  virtual void RecordFileDigest(const std::string& digest) = 0;

  // V_TMID and H_TMID of a COMPETITIONS row; false when it cannot be read.
  virtual bool GetCompetitionTeams(uint32_t compId, TTmID& visitor, TTmID& home) const = 0;
  virtual std::string GetTeamShortName(const TTmID& team) const = 0;
  virtual std::string GetTeamAbbr(const TTmID& team) const = 0;
  // The team's pseudo-player (jersey "TM"); an empty id when there is none.
  virtual TPlrID GetTeamPlayer(const TTmID& team) const = 0;
  // The player's TMID; an empty team when the id is not valid or has no row.
  virtual TTmID GetPlayerTeam(const TPlrID& player) const = 0;
  virtual std::string GetFirstName(const TPlrID& player) const = 0;
  virtual std::string GetLastName(const TPlrID& player) const = 0;
  virtual std::string GetJerseyNumber(const TPlrID& player) const = 0;
  // The players of the team who wear the jersey (leading zeros and blanks
  // do not count); TRUE when any.
  virtual int GetIDFromJersey(const std::string& jersey, const TTmID& team, TPlrIDArray& players) = 0;

  // One column of the player's row of the season statistics table for the
  // open game and its open period: adds n, or sets the value. 1, or 0 when
  // no game is open or the player id is not valid.
  virtual int AddToStat(const std::string& column, const TPlrID& player, int32_t n) = 0;
  virtual int SetStat(const std::string& column, const TPlrID& player, int32_t value) = 0;
  // The value that column holds, read quietly from the open game's rows in
  // memory: 1 with a value, 0 without a row or on any error. A write that
  // would store the same value can then be left out.
  virtual int GetHeldStat(const std::string& /*column*/, const TPlrID& /*player*/, int32_t& /*value*/) { return 0; }

  // The installed open game, or the stand-in for "no open game".
  static ITavrixPbpGameData& Get();
};
