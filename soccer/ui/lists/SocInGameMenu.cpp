/*
 * Builds the menu lines for a player on the field and turns the chosen command back into a play.
 * Both directions share one number space: fixed plays have negative commands, 0 does nothing, and
 * a positive command is the id of the player coming in.
 */
#include "soccer/ui/lists/SocInGameMenu.h"

#include <algorithm>

#include "engine/database/teams/PlayerRec.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"

namespace {

struct SPlayCommand {
  int64_t m_nCommand;
  const char* m_sText;
  int32_t m_nPlay;
  int32_t m_nSubPlay;
};

// BuildLines and MakePlay both walk this table, so a play added here gets its menu line and its
// segment together; its command must be negative to stay clear of player ids.
constexpr SPlayCommand kPlays[] = {
    {CVXSocInGameMenu::kFoul, "Foul", SOC_PLAY_FOUL, SOC_SUB_NONE},
    {CVXSocInGameMenu::kYellowCard, "Yellow Card", SOC_PLAY_CARD, SOC_SUB_YELLOW_CARD},
    {CVXSocInGameMenu::kRedCard, "Red Card", SOC_PLAY_CARD, SOC_SUB_RED_CARD},
    {CVXSocInGameMenu::kOffside, "Offside", SOC_PLAY_OFFSIDE, SOC_SUB_NONE},
};

}  // namespace

VXSocMenuItems CVXSocInGameMenu::BuildLines(const TTmID& team, const std::vector<TPlrID>& onField) {
  VXSocMenuItems lines;
  for (const SPlayCommand& play : kPlays) lines.push_back({play.m_sText, play.m_nCommand});
  lines.push_back(SVXSocMenuItem::Separator());
  // This line is a heading: its command is 0, for which MakePlay returns null.
  lines.push_back({"Incoming Sub:", kIncomingSub});
  lines.push_back(SVXSocMenuItem::Separator());
  std::vector<CTavrixDBPlayerRec> roster;
  const platform::StringArray order{"NUMBER"};
  CTavrixDBPlayerRec::GetArray(roster, team, 1, &order, 0);
  for (const CTavrixDBPlayerRec& player : roster) {
    const TPlrID id(player.GetAutoNumber());
    // Players already on the field cannot come in, and this also leaves out the player who was
    // clicked.
    if (std::find(onField.begin(), onField.end(), id) != onField.end()) continue;
    lines.push_back({player.m_sNumber + " " + player.m_sFirstName + " " + player.m_sLastName, id.GetValue()});
  }
  return lines;
}

CVXSocSegment* CVXSocInGameMenu::MakePlay(int64_t command, const TTmID& team, const TPlrID& player,
                                          const TTime& clock, const std::string& outgoingPosition) {
  const int32_t seconds = clock.GetTotalSeconds();
  for (const SPlayCommand& play : kPlays) {
    if (play.m_nCommand != command) continue;
    auto* segment = new CVXSocSegment(team, play.m_nPlay, play.m_nSubPlay, seconds);
    segment->SetPlayer(0, player);
    return segment;
  }
  // The range check comes before the cast to 32 bits, which would otherwise cut a larger number
  // down to some other player's id. Command 4217 passes and becomes player 4217.
  if (command <= 0 || command > int64_t{UINT32_MAX}) return nullptr;
  auto* substitution = new CVXSocSegment(team, SOC_PLAY_SUBSTITUTION,
                                         CVXSocSegment::GetPositionSubType(outgoingPosition), seconds);
  // Slot 0 is the player coming in and slot 1 the one going out; for the fixed plays above, slot 0
  // is the clicked player.
  substitution->SetPlayer(0, TPlrID(static_cast<uint32_t>(command)));
  substitution->SetPlayer(1, player);
  return substitution;
}
