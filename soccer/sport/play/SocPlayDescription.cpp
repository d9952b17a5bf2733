/*
 * Builds the one-line text of a play from its clock, players and codes. Describe loads the names
 * and the team abbreviation, then joins the clock, the play-type text, the sub-type text and the
 * play's own note in that order. Sub-type texts that continue a play-type text start with a blank,
 * while those for cards and timeouts stand alone and do not, so AddPlayTypeText and
 * SubPlayTypeText must be changed together.
 */
#include "soccer/sport/play/SocPlayDescription.h"

#include "engine/foundation/types/ActiveTeam.h"
#include "engine/playbyplay/PbpGameData.h"
#include "platform/text/Text.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"

namespace {

constexpr char kNotEntered[] = "NOT ENTER";

// The texts the description is built from.
struct SPlayTexts {
  platform::StringArray names;  // "First Last" per slot, "NOT ENTER" for an empty one
  std::string abbr;             // player 0's team

  // A slot beyond the loaded names reads like an empty one, so callers need no size check. The
  // fallback is static because a reference to it is returned.
  const std::string& Name(size_t slot) const {
    static const std::string notEntered = kNotEntered;
    return slot < names.size() ? names[slot] : notEntered;
  }
  // The name of player 0 and its team: "Name (ABBR)".
  std::string Player0() const { return Name(0) + " (" + abbr + ")"; }
};

// Slot 0 comes in and slot 1 goes out. The empty-slot tests run first, so the placeholder is not
// printed as the partner in a swap. The same player on both sides is reported as coming in only.
std::string SubstitutionText(const CVXSocSegment& play, const SPlayTexts& texts) {
  const std::string& in = texts.Name(0);
  const std::string& out = texts.Name(1);
  if (platform::EqualsNoCase(out, kNotEntered)) return "SUB: " + in + " is now playing";
  if (platform::EqualsNoCase(in, kNotEntered)) return "SUB: " + out + " is no longer playing";
  if (play.GetSubIn() == play.GetSubOut()) return "SUB: " + in + " is now playing";
  return "SUB: " + in + " in for " + out;
}

std::string GoalText(const CVXSocSegment& play, const SPlayTexts& texts) {
  std::string text = "GOAL";
  switch (play.GetSubPlayType()) {
    case SOC_SUB_GOAL_KICKED:
      text += " kicked in";
      break;
    case SOC_SUB_GOAL_HEADED:
      text += " headed in";
      break;
    case SOC_SUB_OWN_GOAL:
      text += " (OWN GOAL)";
      break;
    default:
      break;
  }
  text += " by " + texts.Player0();
  // The second assist is looked at only when there is a first, so a player in slot 3 alone is not
  // named. With both, the text ends like ", Assist by Ann Lee and Eva Roy".
  if (play.GetPlayer(2).IsValid()) {
    text += ", Assist by " + texts.Name(2);
    if (play.GetPlayer(3).IsValid()) text += " and " + texts.Name(3);
  }
  return text;
}

// Appends what the play type says; a starter replaces the whole text.
void AddPlayTypeText(const CVXSocSegment& play, const SPlayTexts& texts, std::string& text) {
  switch (play.GetPlayType()) {
    case SOC_PLAY_NONE:
      text += "No Play";
      break;
    case SOC_PLAY_DUMMY:
      text += "Dummy Play";
      break;
    case SOC_PLAY_SHOT:
      text += "Shot Missed by " + texts.Player0();
      break;
    case SOC_PLAY_BLOCKED_SHOT:
      text += "Shot by " + texts.Player0() + " Blocked by " + texts.Name(2);
      break;
    case SOC_PLAY_CORNER_KICK:
      text += "Corner Kick by " + texts.Player0();
      break;
    case SOC_PLAY_FOUL:
      text += "Foul on " + texts.Player0();
      break;
    case SOC_PLAY_SUBSTITUTION:
      text += SubstitutionText(play, texts);
      break;
    case SOC_PLAY_GOAL:
      text += GoalText(play, texts);
      break;
    case SOC_PLAY_PENALTY_KICK:
      text += "Penalty Kick by " + texts.Player0();
      break;
    case SOC_PLAY_OFFSIDE:
      text += "Offside against " + texts.Player0();
      break;
    case SOC_PLAY_STARTER:
      // Assigned, not appended, so the clock that Describe put in front is dropped. The sub-type
      // then completes the sentence: "Ann Lee is starting as the Goalie".
      text = texts.Name(0) + " is starting";
      break;
    default:
      break;  // cards and timeouts: the sub-type supplies the text
  }
}

// The goalkeeper in goal of the team that is not player 0's, as "First Last".
std::string SavingGoalkeeper(const CVXSocSegment& play) {
  const ITavrixPbpGameData& data = ITavrixPbpGameData::Get();
  const TPlrID goalkeeper =
      play.GetGoalkeeperInGoal(GActiveTeam::GetCompetitor(data.GetPlayerTeam(play.GetPlayer(0))));
  return data.GetFirstName(goalkeeper) + " " + data.GetLastName(goalkeeper);
}

std::string SubPlayTypeText(const CVXSocSegment& play, const SPlayTexts& texts) {
  switch (play.GetSubPlayType()) {
    case SOC_SUB_WIDE:
    case SOC_SUB_PK_WIDE:
      return " goes WIDE";
    case SOC_SUB_HIGH:
    case SOC_SUB_PK_HIGH:
      return " goes HIGH";
    case SOC_SUB_POST:
    case SOC_SUB_PK_POST:
      return " off the POST";
    case SOC_SUB_CROSSBAR:
    case SOC_SUB_PK_CROSSBAR:
      return " off the CROSSBAR";
    case SOC_SUB_SAVED_BY_GOALKEEPER:
    case SOC_SUB_PK_SAVED:
      return " SAVED by " + SavingGoalkeeper(play);
    case SOC_SUB_SAVED_BY_TEAM:
      return " SAVED by TEAM";
    case SOC_SUB_PK_SCORED:
      return " for a GOAL";
    case SOC_SUB_YELLOW_CARD:
      // No leading blank: a card adds no play-type text, and the clock before it already ends in a
      // blank.
      return "Yellow Card on " + texts.Player0();
    case SOC_SUB_RED_CARD:
      return "Red Card on " + texts.Player0();
    case SOC_SUB_TV_TIMEOUT:
      return "Television Timeout";
    case SOC_SUB_REFEREE_TIMEOUT:
      return "Referee Timeout";
    case SOC_SUB_POS_GOALKEEPER:
      return " as the Goalie";
    case SOC_SUB_POS_DEFENDER:
      return " as a Defender";
    case SOC_SUB_POS_MIDFIELDER:
      return " as a MidFielder";
    case SOC_SUB_POS_FORWARD:
      return " as a Forward";
    case SOC_SUB_COACH_YELLOW:
      return "Yellow Card on " + texts.abbr + " Coach";
    case SOC_SUB_COACH_RED:
      return "Red Card on " + texts.abbr + " Coach";
    case SOC_SUB_BENCH_YELLOW:
      return "Yellow Card on " + texts.abbr + " Bench";
    case SOC_SUB_BENCH_RED:
      return "Red Card on " + texts.abbr + " Bench";
    default:
      // Kicked, headed and own goals end here because GoalText has already worded them; a text for
      // them here would say it twice.
      return {};
  }
}

}  // namespace

std::string UVXSocPlayDescription::Describe(const CVXSocSegment& play) {
  // The two end plays return before any player is looked up, so they show neither the clock nor
  // the play's note.
  if (play.GetPlayType() == SOC_PLAY_END_OF_PERIOD) return "End of Period";
  if (play.GetPlayType() == SOC_PLAY_END_OF_COMPETITION) return "End of Competition";

  const ITavrixPbpGameData& data = ITavrixPbpGameData::Get();
  SPlayTexts texts;
  play.LoadPlayerNameArray(texts.names, CTavrixSegment::kFirstSpaceLast, 0);
  texts.abbr = data.GetTeamAbbr(data.GetPlayerTeam(play.GetPlayer(0)));

  std::string text = play.GetClockText() + " ";
  AddPlayTypeText(play, texts, text);
  text += SubPlayTypeText(play, texts);
  // The note is set off by a full stop only when there is one. A corner kick with the note "short"
  // ends in "Corner Kick by Ann Lee (ABC). short".
  if (!play.GetText().empty()) text += ". " + play.GetText();
  return text;
}
