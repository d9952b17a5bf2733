/*
 * Pins down which editing commands are offered for each kind of selection, while the game is being
 * played and once it is finished. The test builds events with and without plays plus a period,
 * turns each into a selection with Of, and asks the seven rules about it. The answers are joined
 * into a string of digits and compared with the expected string in a table, so a changed rule
 * shows up as a changed digit in a named row.
 */
#include <gtest/gtest.h>

#include "engine/playbyplay/Period.h"
#include "soccer/sport/game/SocEvent.h"
#include "soccer/sport/pbpcommands/PbpCommandRules.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"

namespace {

using Rules = UVXSocPbpCommandRules;

TEST(PbpCommandRulesTest, EditingCommandsByTheSelection) {
  // Plays of types 1, 12, 13 and 14, each in an event of its own.
  auto play = [](int32_t type) { return new CVXSocSegment(TTmID(7), type, SOC_SUB_NONE, 0); };
  CVXSocEvent plays(kEventStartOfPlay), starters(kEventHomeStarters), ends(kEventEndOfPeriod),
      gameEnd(kEventEndOfCompetition);
  CTavrixSegment* dummy = play(SOC_PLAY_DUMMY);
  CTavrixSegment* starter = play(SOC_PLAY_STARTER);
  CTavrixSegment* periodEnd = play(SOC_PLAY_END_OF_PERIOD);
  CTavrixSegment* competitionEnd = play(SOC_PLAY_END_OF_COMPETITION);
  plays.AddSegment(dummy, nullptr);
  starters.AddSegment(starter, nullptr);
  ends.AddSegment(periodEnd, nullptr);
  gameEnd.AddSegment(competitionEnd, nullptr);
  // The same event kinds without plays, because the rules answer differently for them: a
  // start-of-play event with a play gives "0001101" while playing, an empty one "0111101", which
  // adds Add Play and Delete Play.
  CVXSocEvent emptyGameEnd(kEventEndOfCompetition), emptyHomeStarters(kEventHomeStarters),
      emptyVisitorStarters(kEventVisitorStarters), emptyPlays(kEventStartOfPlay);
  CTavrixPeriod period(1);

  // Insert Play, Add Play, Delete Play, Delete Event, Insert Period, Delete
  // Period, Insert Sub: "1" enabled, "0" not; while playing, then finished.
  struct Case {
    const char* what;
    ITavrixEditableObject* selected;
    const char* playing;
    const char* finished;
  } const cases[] = {
      {"dummy play", dummy, "1110101", "0000000"},
      {"starter play", starter, "0000100", "0000000"},
      {"period end play", periodEnd, "0000100", "0000000"},
      {"game end play", competitionEnd, "1110101", "0010000"},
      {"plays event", &plays, "0001101", "0000000"},
      {"empty plays event", &emptyPlays, "0111101", "0000000"},
      {"game end event", &gameEnd, "0001101", "0000000"},
      {"empty game end event", &emptyGameEnd, "0111101", "0010000"},
      {"home starters", &starters, "0000100", "0000000"},
      {"empty home starters", &emptyHomeStarters, "0110100", "0000000"},
      {"empty visitor starters", &emptyVisitorStarters, "0110100", "0000000"},
      {"period", &period, "0000110", "0000000"},
      {"nothing", nullptr, "0000000", "0000000"},
  };
  for (const Case& c : cases) {
    const SVXSocPbpSelection selection = SVXSocPbpSelection::Of(c.selected);
    for (bool finished : {false, true}) {
      std::string enabled;
      // The order of these calls decides which digit belongs to which command, so a new rule needs
      // its digit at the same place in the strings of the table.
      for (bool on : {Rules::CanInsertPlay(selection, finished), Rules::CanAddPlay(selection, finished),
                      Rules::CanDeletePlay(selection, finished), Rules::CanDeleteEvent(selection, finished),
                      Rules::CanInsertPeriod(selection, finished), Rules::CanDeletePeriod(selection, finished),
                      Rules::CanInsertSub(selection, finished)})
        enabled += on ? "1" : "0";
      EXPECT_EQ(enabled, finished ? c.finished : c.playing) << c.what << (finished ? " finished" : "");
    }
  }
}

}  // namespace
