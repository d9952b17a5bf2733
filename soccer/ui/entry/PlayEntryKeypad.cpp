// The soccer keypad: the 38 buttons with their pairs, captions, keys, event
// kinds and play lists, the seven button sets, the entry cells with their
// titles and lists, and the tab ring.
#include <algorithm>
#include <initializer_list>

#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/ui/entry/DlgBarPlayEntry.h"

namespace {

// BuildKeypad turns the kind into two flags: kPlayType marks a play button and kEvent an event
// button, while kSubType sets neither.
enum eKeyKind { kPlayType, kEvent, kSubType };
enum ePlayList { kNoPlays, kEveryPlay, kShotPlay, kGoalPlay, kPenaltyKickPlay, kCardPlay, kTimeoutPlay };

// 1-5, 7-12, 6: every play but the period and game ends, in this order.
constexpr int32_t kEveryPlayList[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 6};

// kNoPlays gives an empty list, so the position keys are tied to their event kinds alone.
std::vector<int32_t> PlayList(ePlayList list) {
  switch (list) {
    case kEveryPlay:
      return {std::begin(kEveryPlayList), std::end(kEveryPlayList)};
    case kShotPlay:
      return {SOC_PLAY_SHOT};
    case kGoalPlay:
      return {SOC_PLAY_GOAL};
    case kPenaltyKickPlay:
      return {SOC_PLAY_PENALTY_KICK};
    case kCardPlay:
      return {SOC_PLAY_CARD};
    case kTimeoutPlay:
      return {SOC_PLAY_TIMEOUT};
    case kNoPlays:
      break;
  }
  return {};
}

}  // namespace

// The table fills this struct by position, so a change in the order of the fields must be repeated
// in every row.
struct CVXSocDlgBarPlayEntry::SKeypadKey {
  int m_nControl;
  const char* m_sLong;
  // The ampersand in a caption marks the underlined letter. BuildKeypad passes the key itself
  // separately from m_chKey, so the two must be kept in step by hand.
  const char* m_sShort;
  // 0 gives the button no key, as with Subs. Letters repeat between keys meant for different plays
  // or kinds: D is Card during plays and Midfielder in line-ups.
  char m_chKey;
  // In a kEvent row m_nPlay holds the event kind instead of a play. In a kSubType row it is 0 and
  // only m_nSubPlay counts.
  int32_t m_nPlay, m_nSubPlay;
  eKeyKind m_kind;
  // The numbers behind this list live as long as the static table. A key assigned from a temporary
  // list would be left pointing at dead storage.
  std::initializer_list<int> m_events;
  ePlayList m_plays;
};

// Row i describes m_keypad[i], so the rows may be reordered but must number exactly kKeypadSize: a
// missing row would be zero-filled, with null captions. A play row also names the sub-play it
// starts with. Goal, for example, carries 7 and 7, and the second 7 is the sub-play of the Kick
// key; Penalty Kick carries 12, which is its Wide key. Block, Corner Kick, Foul and Offside carry
// 25, which no sub-type key has.
const CVXSocDlgBarPlayEntry::SKeypadKey CVXSocDlgBarPlayEntry::kKeypad[kKeypadSize] = {
    {1049, "&Missed Shot", "&Miss", 'M', 2, 1, kPlayType, {1}, kEveryPlay},
    {1050, "&Block", "&Blkd", 'B', 3, 25, kPlayType, {1}, kEveryPlay},
    {1051, "&Corner Kick", "&CK", 'C', 4, 25, kPlayType, {1}, kEveryPlay},
    {1052, "&Foul", "&Foul", 'F', 5, 25, kPlayType, {1}, kEveryPlay},
    {1545, "Subs", "Subs", 0, kKindSubstitutions, 0, kEvent, {1, 3}, kEveryPlay},
    {1546, "&Goal", "&Goal", 'G', 7, 7, kPlayType, {1}, kEveryPlay},
    {1547, "&Penalty Kick", "&PK", 'P', 8, 12, kPlayType, {1}, kEveryPlay},
    {1548, "&Offside", "&Off", 'O', 9, 25, kPlayType, {1}, kEveryPlay},
    {1549, "Car&d", "Car&d", 'D', 10, 16, kPlayType, {1}, kEveryPlay},
    {1550, "&Timeout", "&T.O.", 'T', 11, 19, kPlayType, {1}, kEveryPlay},
    {1076, "D&efender", "D&ef", 'E', 0, 21, kSubType, {2, 3}, kNoPlays},
    {1077, "Fo&rward", "Fo&r", 'R', 0, 23, kSubType, {2, 3}, kNoPlays},
    {1085, "Mi&dfielder", "Mi&dfldr", 'D', 0, 22, kSubType, {2, 3}, kNoPlays},
    {1084, "Goal &Keeper", "G&K", 'K', 0, 20, kSubType, {2, 3}, kNoPlays},
    {1083, "&None", "&None", 'N', 0, 24, kSubType, {2, 3}, kNoPlays},
    {1551, "&Wide", "&Wide", 'W', 0, 1, kSubType, {1}, kShotPlay},
    {1552, "H&igh", "H&igh", 'I', 0, 2, kSubType, {1}, kShotPlay},
    {1553, "Po&st", "Po&st", 'S', 0, 3, kSubType, {1}, kShotPlay},
    {1554, "Crossba&r", "Crossba&r", 'R', 0, 4, kSubType, {1}, kShotPlay},
    {1063, "Goalie Sav&e", "GK Sav&e", 'E', 0, 5, kSubType, {1}, kShotPlay},
    {1064, "Team Sa&ve", "Tm Sa&ve", 'V', 0, 6, kSubType, {1}, kShotPlay},
    {1065, "&Kick", "&Kick", 'K', 0, 7, kSubType, {1}, kGoalPlay},
    {1066, "&Header", "&Header", 'H', 0, 8, kSubType, {1}, kGoalPlay},
    {1067, "Ow&n Goal", "Ow&n Goal", 'N', 0, 9, kSubType, {1}, kGoalPlay},
    {1072, "Goa&l", "Goa&l", 'L', 0, 10, kSubType, {1}, kPenaltyKickPlay},
    {1073, "Sa&ved", "Sa&ved", 'V', 0, 11, kSubType, {1}, kPenaltyKickPlay},
    {1068, "&Wide", "&Wide", 'W', 0, 12, kSubType, {1}, kPenaltyKickPlay},
    {1069, "H&igh", "H&igh", 'I', 0, 13, kSubType, {1}, kPenaltyKickPlay},
    {1070, "Po&st", "Po&st", 'S', 0, 14, kSubType, {1}, kPenaltyKickPlay},
    {1071, "Crossba&r", "Crossba&r", 'R', 0, 15, kSubType, {1}, kPenaltyKickPlay},
    {1074, "Player &Yellow", "Plr &Yellow", 'Y', 0, 16, kSubType, {1}, kCardPlay},
    {1080, "Co&ach Yellow", "Co&ach YC", 'A', 0, 26, kSubType, {1}, kCardPlay},
    {1089, "B&ench Yellow", "B&ench YC", 'E', 0, 28, kSubType, {1}, kCardPlay},
    {1075, "Player &Red", "Plr &Red", 'R', 0, 17, kSubType, {1}, kCardPlay},
    {1082, "Coac&h Red", "Coac&h Red", 'H', 0, 27, kSubType, {1}, kCardPlay},
    {1092, "Be&nch Red", "Be&nch Red", 'N', 0, 29, kSubType, {1}, kCardPlay},
    {1078, "&Television", "&TV", 'T', 0, 18, kSubType, {1}, kTimeoutPlay},
    {1079, "&Referee", "&Ref", 'R', 0, 19, kSubType, {1}, kTimeoutPlay},
};

// The order in which the bar-wide set offers a key to the buttons.
const int CVXSocDlgBarPlayEntry::kBarWideOrder[kKeypadSize] = {
    1078, 1079, 1550, 1545, 1068, 1073, 1070, 1069, 1072, 1071, 1547, 1548, 1551,
    1076, 1077, 1085, 1084, 1083,
    1049, 1064, 1553, 1552, 1063, 1554, 1067, 1065, 1066, 1546, 1052, 1051, 1074, 1075, 1080, 1082, 1089, 1092,
    1549, 1050};

// The search runs over the table but returns the button at the same index, so it works even before
// BuildKeypad has named the buttons.
CTavrixPlayEntryButton* CVXSocDlgBarPlayEntry::GetButton(int control) {
  for (size_t i = 0; i < m_keypad.size(); ++i)
    if (kKeypad[i].m_nControl == control) return &m_keypad[i];
  return nullptr;
}

// For numbers known to be in kKeypad; use GetButton where the number may be unknown.
CTavrixPlayEntryButton& CVXSocDlgBarPlayEntry::Button(int control) { return *GetButton(control); }

void CVXSocDlgBarPlayEntry::BuildKeypad() {
  for (size_t i = 0; i < m_keypad.size(); ++i) {
    const SKeypadKey& key = kKeypad[i];
    CTavrixPlayEntryButton& button = m_keypad[i];
    button.setObjectName(QString::number(key.m_nControl));
    button.AddPlayTypes(key.m_nPlay, key.m_nSubPlay);
    button.SetButtonText(key.m_sLong, key.m_sShort);
    button.setText(key.m_sLong);
    button.SetChar(key.m_chKey);
    button.SetPlayTypeButton(key.m_kind == kPlayType);
    button.SetEventButton(key.m_kind == kEvent);
    for (int kind : key.m_events) button.AddEvent(kind);
    // A kEveryPlay key gets twelve entries, so it stays available whichever of those plays is
    // chosen. A key such as High gets just one.
    for (int32_t play : PlayList(key.m_plays)) button.AddPlay(play, 0);
  }
  // Missed Shot alone is greyed out for line-ups and substitutions.
  Button(1049).AddDisablePlays(SOC_PLAY_STARTER, 0);
  Button(1049).AddDisablePlays(SOC_PLAY_SUBSTITUTION, 0);
  // Order matters where two keys share a letter. Timeout and Television both have T and both list
  // the timeout play, and Television comes earlier here, so it is offered the key first.
  for (int control : kBarWideOrder) m_btnSet.AddButton(&Button(control), 0);
}

// Each of the 38 buttons goes into exactly one of these sets, besides the bar-wide m_btnSet. These
// sets serve the layout, since ArrangeControls places whole sets instead of single buttons.
void CVXSocDlgBarPlayEntry::BuildButtonSets() {
  const struct {
    CTavrixPlayEntryButtonSet& set;
    std::initializer_list<int> rows[2];
  } sets[] = {
      {m_setPlayTypes, {{1049, 1050, 1051, 1052, 1545}, {1546, 1547, 1548, 1549, 1550}}},
      {m_setShotResults, {{1551, 1552, 1553, 1554, 1063, 1064}, {}}},
      {m_setGoalKinds, {{1065, 1066, 1067}, {}}},
      {m_setPenaltyKickResults, {{1072, 1073, 1068, 1069, 1070, 1071}, {}}},
      {m_setCards, {{1074, 1075, 1092}, {1080, 1082, 1089}}},
      {m_setTimeouts, {{1078, 1079}, {}}},
      {m_setPositions, {{1076, 1077, 1085, 1084, 1083}, {}}},
  };
  // An empty second row adds nothing. The two sets that use it, play types and cards, are the ones
  // ArrangeControls gives two rows of height.
  for (const auto& entry : sets)
    for (int row = 0; row < 2; ++row)
      for (int control : entry.rows[row]) entry.set.AddButton(&Button(control), row);
}

void CVXSocDlgBarPlayEntry::BuildCells() {
  m_edtPossession.SetTitleWindow(&m_lblPossession);
  m_edtPossession.SetNameWindow(&m_lblPossessionName);
  m_edtPossession.SetPossessionButton(&m_btnPossession);
  // The default covers plays without a title of their own, such as a blocked shot, a goal or a
  // penalty kick.
  m_edtPossession.SetDefaultTitle("Shot By:");
  m_edtPossession.AddTitle("Corner Kick By:", SOC_PLAY_CORNER_KICK, 0);
  m_edtPossession.AddTitle("Foul By:", SOC_PLAY_FOUL, 0);
  m_edtPossession.AddTitle("Offside By:", SOC_PLAY_OFFSIDE, 0);
  m_edtPossession.AddTitle("Card By:", SOC_PLAY_CARD, 0);
  m_edtPossession.AddEventTitle("Player Out:", kKindSubstitutions);
  for (int kind : {kKindSubstitutions, kKindLineups, kKindPlays}) m_edtPossession.AddEvent(kind);
  // Timeouts, play 11, are left out because they have no player to enter; GetData supplies the
  // team player for them.
  for (int32_t play : {2, 3, 4, 5, 6, 7, 8, 9, 10}) m_edtPossession.AddPlay(play, 0);
  // The same nine plays as above, so the possession button appears whenever the cell is used for a
  // play.
  for (int32_t play : {5, 2, 3, 4, 7, 8, 9, 10, 6}) m_edtPossession.AddShowButtonPlay(play, 0);

  m_edtPlayerOut.SetTitleWindow(&m_lblPlayerOut);
  m_edtPlayerOut.SetNameWindow(&m_lblPlayerOutName);
  m_edtPlayerOut.SetDefaultTitle("Player Out:");
  m_edtPlayerOut.AddEvent(kKindSubstitutions);
  m_edtPlayerOut.AddEvent(kKindLineups);
  m_edtPlayerOut.AddPlay(SOC_PLAY_SUBSTITUTION, 0);

  m_edtAssist.SetTitleWindow(&m_lblAssist);
  m_edtAssist.SetNameWindow(&m_lblAssistName);
  m_edtAssist.SetDefaultTitle("Assist 1:");
  m_edtAssist.AddTitle("Block By:", SOC_PLAY_BLOCKED_SHOT, 0);
  m_edtAssist.AddEvent(kKindPlays);
  // One cell serves two purposes: the blocker of a blocked shot and the first assist of a goal.
  // The goal is added as optional below, since it may have no assist.
  m_edtAssist.AddPlay(SOC_PLAY_BLOCKED_SHOT, 0);

  m_edtAssist2.SetTitleWindow(&m_lblAssist2);
  m_edtAssist2.SetNameWindow(&m_lblAssist2Name);
  m_edtAssist2.SetDefaultTitle("Assist 2:");
  m_edtAssist2.AddEvent(kKindPlays);
  for (CTavrixPlayEntryPlayer* assist : {&m_edtAssist, &m_edtAssist2}) {
    assist->AddOptionalPlay(SOC_PLAY_GOAL, 0);
    // An own goal has no assists. SwitchState also empties both cells, so names typed before the
    // switch do not remain.
    assist->AddDisablePlays(SOC_PLAY_GOAL, SOC_SUB_OWN_GOAL);
  }

  m_edtClock.SetTitleWindow(&m_lblClock);
  m_edtClock.SetRequired(1);

  m_edtDescription.SetTitleWindow(&m_lblDescription);
  m_edtDescription.SetDefaultTitle("Goal Desc");
  m_edtDescription.AddTitle("Card Desc", SOC_PLAY_CARD, 0);
  m_edtDescription.AddOptionalPlay(SOC_PLAY_GOAL, 0);
  m_edtDescription.AddOptionalPlay(SOC_PLAY_CARD, 0);
  // Only a scored penalty kick takes a description; a saved or missed one has no goal to describe.
  m_edtDescription.AddOptionalPlay(SOC_PLAY_PENALTY_KICK, SOC_SUB_PK_SCORED);

  // Only cells that hold a player belong here, so the clock and the description stay out.
  m_arrPlayers = {&m_edtPossession, &m_edtPlayerOut, &m_edtAssist, &m_edtAssist2};
  // The six links visit each cell once and the last returns to possession. A new cell needs the
  // link before it changed as well as its own, or it drops out of the ring.
  m_edtPossession.SetNextEdit(&m_edtPlayerOut);
  m_edtPlayerOut.SetNextEdit(&m_edtAssist);
  m_edtAssist.SetNextEdit(&m_edtAssist2);
  m_edtAssist2.SetNextEdit(&m_edtClock);
  m_edtClock.SetNextEdit(&m_edtDescription);
  m_edtDescription.SetNextEdit(&m_edtPossession);
}
