// One soccer play, a leaf of the play-by-play tree. Besides the engine
// play's players (four slots), play type and sub-type (SocPlayCodes.h),
// field point and entry time it holds the game clock of the play in elapsed
// match time, its game-in-progress flags, the scorer's note and the GOALID
// of the GOALS row a goal writes. A card keeps the CARDID of its CARDS row
// in player slot 1, which is therefore never a player.
#pragma once

#include <cstdint>
#include <string>

#include "engine/foundation/types/PlrIDArray.h"
#include "engine/foundation/types/Time.h"
#include "engine/foundation/types/TmID.h"
#include "engine/playbyplay/Segment.h"
#include "soccer/sport/play/SocGIPRec.h"

class CTavrixEvent;
class ITavrixWebCastXmlNode;

class CVXSocSegment : public CTavrixSegment {
  VX_DECLARE_SERIAL(CVXSocSegment)
 public:
  // The version of the soccer part of the archive record.
  static constexpr int32_t kRecordVersion = 2;
  // Player slots of a soccer play.
  static constexpr int kPlayerSlots = 4;

  // An empty play: no players, a dummy play without sub-type, clock 0.
  CVXSocSegment();
  // The players copied from `players` (none when null).
  CVXSocSegment(const TPlrIDArray* players, int32_t playType, int32_t subPlayType,
                const TTime& clock);
  CVXSocSegment(const TPlrIDArray* players, int32_t playType, int32_t subPlayType, int32_t seconds);
  // Player 0 is the team's pseudo-player; four slots.
  CVXSocSegment(const TTmID& team, int32_t playType, int32_t subPlayType, int32_t seconds);
  // Everything, the engine part included.
  CVXSocSegment(const CVXSocSegment& other) = default;
  CVXSocSegment& operator=(const CVXSocSegment& other);
  ~CVXSocSegment() override = default;

  // A new empty play assigned from this one.
  CVXSocSegment* Clone() const override;
  // The play's one-line description.
  std::string GetString() const override;
  // Applies (+1) or removes (-1) the play's statistics; 0 changes nothing.
  int SetStats(int sign) override;
  TTime GetGameTime() const override { return m_time; }
  int GetMaxPlayerArraySize() const override { return kPlayerSlots; }
  TPlrID GetSubIn() const override { return GetPlayer(0); }
  TPlrID GetSubOut() const override { return GetPlayer(1); }
  // Substitutions and starters.
  int IsNormalSub() const override;
  // Crediting the play adds a GOALS or CARDS row and keeps its id in the
  // play (a goal, a scored penalty kick, a card), which the file then holds.
  bool LinksARow() const;
  // Period and game ends.
  int IsNullPlay() const override;
  // From a soccer play everything but the links and the editor's state; from
  // any other play the engine part only.
  using CTavrixSegment::operator=;
  CTavrixSegment& operator=(const CTavrixSegment& other) override;
  // With a soccer play the engine equality and equal clock, flags, goal link
  // and note (case-sensitive); with any other play the engine equality.
  using CTavrixSegment::operator==;
  bool operator==(const CTavrixSegment& other) const override;
  bool operator==(const CVXSocSegment& other) const {
    return *this == static_cast<const CTavrixSegment&>(other);
  }

  TTime GetTime() const { return m_time; }
  void SetTime(const TTime& time) { m_time = time; }
  const std::string& GetText() const { return m_sText; }
  void SetText(const std::string& text) { m_sText = text; }
  uint32_t GetGoalID() const { return m_nGoalID; }
  void SetGoalID(uint32_t goalId) { m_nGoalID = goalId; }
  // The clock as people see it: counting down within the play's period
  // unless the season's clock counts up.
  std::string GetClockText() const;
  // Sets the play's flags from its codes (nothing is credited) and returns them.
  GIPRec GetGIPRec();
  // For a goal the team of the play (GetTMID), whose goals flag it sets; an
  // empty team for other plays and for a goal without a valid team.
  TTmID GetScoringTeam();
  // The team's last goalkeeper who started or came in before this play's
  // event in its period; an empty id when the period does not begin with
  // both starting line-ups.
  TPlrID GetGoalkeeperInGoal(const TTmID& team) const;
  // Starting line-ups and substitutions: the events whose plays put players
  // on the field and take them off.
  static bool IsLineupOrSubstitution(const CTavrixEvent& event);
  // Fills `goalkeepers` with the team's distinct goalkeepers of the whole
  // game (starters and substitutes); returns their count.
  int CollectGoalkeepers(const TTmID& team, TPlrIDArray& goalkeepers) const;
  // Sets the play's two goals values to the home and visitor goals of the game.
  void CountGoals();
  // The flags of every soccer play of the game that holds `node`, summed in
  // document order up to and including `last` (the whole game when null).
  static GIPRec SumOfGame(const IQelLibEditableObject* node, const CTavrixSegment* last);

  // The sub-type of a line-up or substitution play from a position text:
  // "F" 23, "MF" 22, "D" 21, "G" 20 (without regard to case), empty 24, any
  // other text 25.
  static int32_t GetPositionSubType(const std::string& position);
  // Back from a sub-type: 20 "G", 21 "D", 22 "MF", 23 "F", anything else empty.
  static std::string GetPositionCode(int32_t subPlayType);

  // The line of the enhanced webcast channel; empty for plays it omits.
  std::string GetEnhWebCastString() const override;
  // Hands the play's "play" element (and a goal's "currentscore") to the
  // webcast client.
  void GetWebCastStringXml(ITavrixWebCastPbpClient* webCast) override;

 protected:
  // The engine play's class reference, then the engine play's part.
  void SerializeHeader(platform::CArchive& archive) override;
  // The engine play's fields, then the record version, the entry time, the
  // clock, the flags, the goal link and the note.
  void SerializeFields(platform::CArchive& archive) override;

  // Credits the statistics of the play type with the sign; each helper below
  // returns 1, or 0 at the first failed write (what was written stays).
  virtual int CreditPlayType(int sign);

  // Sets "PLAYED" for the play's players and "PLAYED_GL" for both
  // goalkeepers in goal; only when applying.
  void CreditPlayed(int sign);
  // Missed, post, crossbar and saved shots by sub-type.
  int CreditShot(int sign);
  // "B" for the blocker (slot 2), then "SNOG" for the shooter.
  int CreditBlockedShot(int sign);
  // Goals and own goals: scorer, assists, goals against, score, GOALS row.
  int CreditGoal(int sign);
  int CreditPenaltyKick(int sign);
  // "YC" or "RC" for player 0, then the fouls flag and the CARDS row.
  int CreditCard(int sign);
  // "STARTED" (and "STARTED_GL" for a goalkeeper): 1 applying, 0 removing.
  int CreditStarter(int sign);
  // Sets the goals flag of the play's team and adds the sign to its score
  // of the play's period; 0 for a play without a valid team.
  int ApplyGoalScore(int sign);
  // +1 adds the GOALS row and keeps its GOALID in the goal link; -1 deletes
  // it, clearing the link and the note.
  int WriteGoalRow(int sign);
  // +1 adds the CARDS row and keeps its CARDID in slot 1; -1 deletes it.
  int WriteCardRow(int sign);
  // "SHO" for both teams at the end of the game.
  int CreditShutouts(int sign);
  int CreditShutout(const TTmID& team, int sign);
  // "GWG" for the winner's goal number (loser's goals + 1).
  int CreditGameWinningGoal(int sign);
  // Each sets the flag of player 0's team when the play type matches:
  // 1, or 0 for another play type.
  int SetCornerKickFlag();
  int SetFoulFlag();
  int SetOffsideFlag();

 private:
  void CopySoccerPart(const CVXSocSegment& other);
  // Sets the flag of the counter for the team: home, or visitor for any other.
  void SetFlag(GIPRec::eCounter counter, const TTmID& team);
  TTmID GetPlayer0Team() const;
  // The team that is not player 0's team.
  TTmID GetOtherTeam() const;
  // Adds the sign to the column for the other team's goalkeeper in goal.
  int AddToOtherKeeper(const std::string& column, int sign);
  // The elapsed clock with ':' as the GOALS and CARDS rows hold it.
  std::string GetRowTime() const;
  // Attributes of the webcast element: "vh" and "team" (with the team and a
  // valid player), "clock" (with the clock), "action" and "text".
  void SetPlayAttributes(const TPlrID& player, const std::string& action, bool withClock,
                         ITavrixWebCastXmlNode& element, bool withTeam);
  // "x" and "y" when either is not 0.
  void SetPointAttributes(ITavrixWebCastXmlNode& element) const;
  // "vscore" and "hscore": the goals up to and including this play.
  void SetScoreAttributes(ITavrixWebCastXmlNode& element);

  TTime m_time{0};
  GIPRec m_gip;
  std::string m_sText;
  uint32_t m_nGoalID = 0;
};
