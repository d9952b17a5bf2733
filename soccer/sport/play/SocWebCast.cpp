// The two webcast forms of a soccer play: the line of the enhanced webcast
// channel and the elements of the webcast's play-by-play list.
#include "soccer/sport/play/SocSegment.h"

#include <memory>
#include <utility>

#include "engine/foundation/tree/WebCastPbpClient.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/playbyplay/PbpGameData.h"
#include "platform/text/Text.h"
#include "soccer/sport/play/SocPlayCodes.h"

namespace {

// The list of the webcast that holds the play elements.
constexpr const char* kPlaysRoot = "plays";

// A field coordinate that is not set in the enhanced line.
constexpr int32_t kNoCoordinate = -1;
// Both coordinates when the play has no field point at all.
constexpr int32_t kNoPoint = -12;

// Any team other than the home team gives "V", an invalid one included.
const char* HomeOrVisitor(const TTmID& team) {
  return team == GActiveTeam::GetHomeTMID() ? "H" : "V";
}

// Null or an object without a webcast id gives 0, which GetWebCastStringXml treats as "no such
// node".
uint32_t WebCastKey(const IQelLibEditableObject* node) {
  const auto* object = dynamic_cast<const ITavrixEditableObject*>(node);
  return object ? object->GetWebCastId() : 0;
}

// The play that follows: the next sibling, or else the next soccer play in
// document order; null at the end of the game.
const IQelLibEditableObject* NextPlay(const CVXSocSegment& play) {
  // A sibling is returned without checking its type. Only when the event has no further child does
  // the search run on through later events, passing over events and periods until it meets a
  // soccer play.
  if (play.GetNext()) return play.GetNext();
  for (const IQelLibEditableObject* node = play.GetNextObject(); node; node = node->GetNextObject())
    if (dynamic_cast<const CVXSocSegment*>(node)) return node;
  return nullptr;
}

// Both codes must qualify: a listed play type with a sub-type outside the two ranges gets no line.
// The range tests depend on the numeric order of the sub-type codes.
bool HasEnhancedLine(int32_t playType, int32_t subPlayType) {
  const bool type = playType == SOC_PLAY_SHOT || playType == SOC_PLAY_BLOCKED_SHOT ||
                    playType == SOC_PLAY_GOAL || playType == SOC_PLAY_PENALTY_KICK ||
                    playType == SOC_PLAY_CARD;
  const bool subType = (subPlayType >= SOC_SUB_WIDE && subPlayType <= SOC_SUB_RED_CARD) ||
                       (subPlayType >= SOC_SUB_COACH_YELLOW && subPlayType <= SOC_SUB_BENCH_RED);
  return type && subType;
}

// Shots that are not goals get an empty code, so their line ends in just "H" or "V".
const char* EnhancedCode(int32_t subPlayType) {
  if (IsSocGoalSubPlay(subPlayType)) return "GOAL";
  if (IsSocYellowCard(subPlayType)) return "YELLOW";
  if (IsSocRedCard(subPlayType)) return "RED";
  return "";
}

// What one pass makes of the "play" element; no action word: nothing.
struct SElementForm {
  const char* action = nullptr;
  bool withTeam = true;
  bool withScore = false;
  bool withPoint = false;
  bool withCurrentScore = false;
};

// The first pass, by play type.
SElementForm FormOfPlayType(int32_t playType, int32_t subPlayType) {
  // Shots, goals, penalty kicks and cards fall to the default on purpose of the two-pass scheme:
  // their action word depends on the sub-type and comes from FormOfSubType.
  switch (playType) {
    case SOC_PLAY_BLOCKED_SHOT:
      return {.action = "BLOCK", .withPoint = true};
    case SOC_PLAY_CORNER_KICK:
      return {.action = "CORNER"};
    case SOC_PLAY_FOUL:
      return {.action = "FOUL"};
    case SOC_PLAY_SUBSTITUTION:
      return {.action = "SUB"};
    case SOC_PLAY_OFFSIDE:
      return {.action = "OFFSIDE"};
    case SOC_PLAY_STARTER:
      // Only a starting goalkeeper is announced; other starters send no element from this pass.
      if (subPlayType == SOC_SUB_POS_GOALKEEPER) return {.action = "GOALIE"};
      return {};
    case SOC_PLAY_END_OF_PERIOD:
      // The end of a period belongs to neither side, so "vh" and "team" are left out.
      return {.action = "END-PRD", .withTeam = false};
    default:
      return {};
  }
}

// The second pass, by sub-type.
SElementForm FormOfSubType(int32_t subPlayType) {
  if (subPlayType >= SOC_SUB_WIDE && subPlayType <= SOC_SUB_SAVED_BY_TEAM)
    return {.action = "SHOT", .withPoint = true};
  // Goals and own goals are the only form that also asks for a separate "currentscore" element; a
  // scored penalty kick below carries the score in its own element alone.
  if (subPlayType >= SOC_SUB_GOAL_KICKED && subPlayType <= SOC_SUB_OWN_GOAL)
    return {.action = "GOAL", .withScore = true, .withPoint = true, .withCurrentScore = true};
  if (subPlayType == SOC_SUB_PK_SCORED) return {.action = "PENSHOT", .withScore = true};
  if (subPlayType >= SOC_SUB_PK_SAVED && subPlayType <= SOC_SUB_PK_CROSSBAR)
    return {.action = "PENSHOT"};
  if (IsSocYellowCard(subPlayType)) return {.action = "YC"};
  if (IsSocRedCard(subPlayType)) return {.action = "RC"};
  if (subPlayType == SOC_SUB_TV_TIMEOUT || subPlayType == SOC_SUB_REFEREE_TIMEOUT)
    return {.action = "TIMEOUT"};
  return {};
}

}  // namespace

// The fields are period, elapsed seconds, player, sub-type, a fixed 0, x, y, team and the side
// with its code. The time is the stored elapsed clock, not the text GetClockText shows.
std::string CVXSocSegment::GetEnhWebCastString() const {
  const int32_t subPlayType = GetSubPlayType();
  if (!HasEnhancedLine(GetPlayType(), subPlayType)) return {};
  const TPlayTuple point = GetCoordinates();
  // A coordinate of 0 or less counts as not set. A point of 300,0 becomes 300,-1, while 0,0 first
  // becomes -1,-1 and then -12,-12 on the line after next.
  int32_t x = point.GetX() > 0 ? point.GetX() : kNoCoordinate;
  int32_t y = point.GetY() > 0 ? point.GetY() : kNoCoordinate;
  if (x == kNoCoordinate && y == kNoCoordinate) x = y = kNoPoint;
  const TTmID team = GetPlayer0Team();
  const std::string code = std::string(HomeOrVisitor(team)) + EnhancedCode(subPlayType);
  return platform::Format("%d,%d,%u,%d,0,%d,%d,%u,%s", GetPeriodNum(), m_time.GetTotalSeconds(),
                          GetPlayer(0).GetValue(), subPlayType, x, y, team.GetValue(),
                          code.c_str());
}

void CVXSocSegment::GetWebCastStringXml(ITavrixWebCastPbpClient* webCast) {
  if (!webCast || GetPlayType() < SOC_PLAY_SHOT || GetPlayType() > SOC_PLAY_END_OF_PERIOD) return;
  // The play's parent is its event and the event's parent is the period. A detached play gets key
  // 0, which also keeps the deletion below from running.
  const uint32_t periodKey = GetParent() ? WebCastKey(GetParent()->GetParent()) : 0;
  // Key 0 means that no play follows, so the play is the last one and there is nothing to replace.
  const uint32_t nextKey = WebCastKey(NextPlay(*this));
  // A play entered or changed before the last one replaces its nodes.
  if (periodKey && nextKey) DeleteWebCastCstvPbpNodes(webCast);

  std::unique_ptr<ITavrixWebCastXmlNode> element =
      webCast->CreateXmlNodeForWebcast("play", std::string(), GetWebCastId());
  // Once handed over the element belongs to the client, so at most one pass
  // hands it over.
  for (const SElementForm& form :
       {FormOfPlayType(GetPlayType(), GetSubPlayType()), FormOfSubType(GetSubPlayType())}) {
    // The play type's form is tried first and wins: a blocked shot goes out as "BLOCK" whatever
    // its sub-type says. The test on the element also covers a client that returned none.
    if (!element || !form.action) continue;
    // Attributes must be set before the hand-over, since the element is no longer ours afterwards.
    SetPlayAttributes(GetPlayer(0), form.action, true, *element, form.withTeam);
    if (form.withScore) SetScoreAttributes(*element);
    if (form.withPoint) SetPointAttributes(*element);
    webCast->PbpAddXml(kPlaysRoot, periodKey, nextKey, std::move(element));
    if (!form.withCurrentScore) continue;
    // The score element is made only after the goal's own element has gone out, and it uses the
    // same period and next keys.
    std::unique_ptr<ITavrixWebCastXmlNode> score =
        webCast->CreateXmlNodeForWebcast("currentscore", std::string(), GetWebCastId());
    if (!score) continue;
    SetScoreAttributes(*score);
    webCast->PbpAddXml(kPlaysRoot, periodKey, nextKey, std::move(score));
  }
}

void CVXSocSegment::SetPlayAttributes(const TPlrID& player, const std::string& action,
                                      bool withClock, ITavrixWebCastXmlNode& element,
                                      bool withTeam) {
  // Without a valid player there is no team to look up, so both team attributes are left out
  // rather than sent empty.
  if (withTeam && player.IsValid()) {
    const ITavrixPbpGameData& data = ITavrixPbpGameData::Get();
    const TTmID team = data.GetPlayerTeam(player);
    element.SetNamedAttributeValue("vh", HomeOrVisitor(team));
    element.SetNamedAttributeValue("team", data.GetTeamAbbr(team));
  }
  if (withClock) element.SetNamedAttributeValue("clock", GetClockText());
  element.SetNamedAttributeValue("action", action);
  element.SetNamedAttributeValue("text", GetString());
}

// The test differs from the enhanced line: one coordinate other than 0 is enough to send both as
// they are, so 300,0 gives x 300 and y 0.
void CVXSocSegment::SetPointAttributes(ITavrixWebCastXmlNode& element) const {
  const TPlayTuple point = GetCoordinates();
  if (point.GetX() == 0 && point.GetY() == 0) return;
  element.SetNamedAttributeValue("x", platform::Format("%d", point.GetX()));
  element.SetNamedAttributeValue("y", platform::Format("%d", point.GetY()));
}

void CVXSocSegment::SetScoreAttributes(ITavrixWebCastXmlNode& element) {
  // Passing this play as both the node and the last one gives the score just after it. A home goal
  // at 1-1 is therefore sent with hscore 2 and vscore 1.
  const GIPRec through = SumOfGame(this, this);
  element.SetNamedAttributeValue("vscore",
                                 platform::Format("%d", through.GetVisitor(GIPRec::kGoals)));
  element.SetNamedAttributeValue("hscore", platform::Format("%d", through.GetHome(GIPRec::kGoals)));
}
