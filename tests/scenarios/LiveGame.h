// A whole soccer game entered play by play on a real season, as the keypad
// and the play-by-play view drive the live-entry mediator: both starting
// line-ups, shots, a goal with an assist, a card, a foul, a substitution,
// the second half started from the view with the first half's line-ups, a
// corner kick and the end of the game. The fixture is the soccer mediator's
// (real editor over a memory tree, recording panes and webcast client) with
// the soccer program's record factory, so that deleting a game's statistics
// also clears its GOALS and CARDS rows. Helpers read the tree, the file and
// the season database back in forms a test compares exactly.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "soccer/sport/mediator/testing/SocMediatorFixture.h"

namespace scenario_testing {

// A half by the default rules ("PeriodLength" 45 minutes), in seconds.
inline constexpr int32_t kHalf = 45 * 60;

// One entry of the scripted game.
struct SGameStep {
  enum eKind { kPlay, kNextPeriod, kPreviousStarters };
  eKind m_kind = kPlay;
  int32_t m_playType = 0;
  int32_t m_subPlayType = 0;
  std::vector<uint32_t> m_players = {};  // player slots, 0 for an empty slot
  int32_t m_seconds = 0;                 // elapsed match time
  int32_t m_x = 0;                       // field point
  int32_t m_y = 0;
};

// The message of an opening that rebuilt the statistics of a game whose
// last entry was cut off.
inline constexpr char kRebuiltOnOpening[] =
    "The statistics of this game were rebuilt from its play-by-play file, because its last entry was interrupted.";

class LiveGameTest : public soc_mediator_testing::SocMediatorTest {
 protected:
  // What one opening of the game showed and did.
  struct SOpening {
    int opened = 0;                     // the open game's answer
    std::vector<std::string> messages;  // every message box, in order
    bool rebuilt = false;               // the statistics were rebuilt
  };

  LiveGameTest();

  // Closes the game and opens it again as the program opens a game for
  // entry: the open game loads it, then the mediator takes it up.
  SOpening Reopen();

  // The game, in the order the scorer enters it.
  std::vector<SGameStep> Script() const;
  // Enters one step through the mediator: 1 when it was taken.
  int EnterStep(const SGameStep& step);
  // Enters the whole script; the file must read back to the live tree
  // after every step.
  void EnterGame();

  // The plays each step leaves in the game, in document order, one
  // signature ("type sub-type player clock") a play.
  std::vector<std::vector<std::string>> ExpectedPlays(const std::vector<SGameStep>& steps) const;
  // The signatures of a document's plays in document order.
  std::vector<std::string> PlaysOf(CTavrixPbpDoc& document) const;
  std::string Signature(const CVXSocSegment& play) const;
  std::string Signature(int32_t playType, int32_t subPlayType, uint32_t player, int32_t seconds) const;
  static std::vector<std::string> Flatten(const std::vector<std::vector<std::string>>& plays, size_t steps);

  // The roster player or team pseudo-player that Who names.
  uint32_t Id(const std::string& who) const;

  // The credited cells of the scripted game as the crediting rules and the
  // time on the field give them, derived by hand. Both halves open with the
  // same line-ups (the second half takes the first half's), each goalkeeper
  // in goal for the whole half.
  static std::map<std::string, int> ExpectedCells();
  // The cells that differ, one "cell: actual, expected" line each; "<none>"
  // for a cell that is not there.
  static std::string Differences(const std::map<std::string, int>& actual,
                                 const std::map<std::string, int>& expected);
  // Every non-zero credited SEASON cell of the game, keyed "H0 p1 MINUTES".
  std::map<std::string, int> CreditedCells() const;
  // Every row the game has in the statistics tables, without autonumber ids.
  std::vector<std::string> StatisticsContents() const;
  // The rows of a query on the season file, columns joined by '|'.
  std::vector<std::string> Rows(const std::string& sql) const;

  // Clicks the object's item in the tree, as the scorer selects a play.
  void Select(ITavrixEditableObject* object);
  // Edits a play as the entry bar does: the play is selected, a snapshot
  // of it pushed, the changed copy accepted and the change announced.
  void EditPlay(CVXSocSegment* play, const std::function<void(CVXSocSegment&)>& change);
  // The first play of the game with the type and player 0.
  CVXSocSegment* FindPlay(int32_t playType, const std::string& who);
};

}  // namespace scenario_testing
