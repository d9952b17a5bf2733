/*
 * Sends quick display items to the main window, asking in the dialog for missing parameter values
 * first. SendItem copies the item into m_item, the working item that the later steps share, and
 * either goes straight on to PostRequest or opens the entry fields with PrepareSelection and stops
 * there. In the second case OnAccept later stores the typed values in the item and calls
 * PostRequest itself. The team lists are an aid to typing: OnSelectPlayer copies a chosen player
 * into the same entry fields.
 */
#include "engine/liveoutputs/QuickDisplayCtrl.h"

#include <algorithm>
#include <set>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/records/DBBase.h"
#include "engine/database/records/DBSeasonRecordset.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/liveoutputs/LiveOutputFrame.h"
#include "engine/liveoutputs/QuickDisplayGridCtrl.h"
#include "platform/sys/WindowMessageRegistry.h"
#include "platform/ui/Prompt.h"
#include "platform/variant/Variant.h"

namespace {

// The order is shared by index with kLabels and with the names in FieldFor, and it is also the
// order in which OnAccept stores the values: team, number, last name, message. A change of order
// has to be made in all of these places.
constexpr int kFields[] = {CTavrixQuickDisplayCtrl::kTeamEdit, CTavrixQuickDisplayCtrl::kNumberEdit,
                           CTavrixQuickDisplayCtrl::kLastNameEdit, CTavrixQuickDisplayCtrl::kMessageEdit};
constexpr int kLabels[] = {CTavrixQuickDisplayCtrl::kTeamLabel, CTavrixQuickDisplayCtrl::kNumberLabel,
                           CTavrixQuickDisplayCtrl::kLastNameLabel, CTavrixQuickDisplayCtrl::kMessageLabel};

// The ids of the team's players in the open game, in roster order.
std::set<uint32_t> PlayersInGame(uint32_t team) {
  // Baseball keeps its in-game flag in INGAME, the other sports in SEASON, so the sport picks the
  // query. Both take the game id first and the team id second, which lets one parameter list serve
  // either.
  const bool baseball = GTavrixNameGenerator::GetSportCode() == "BA";
  const std::string sql =
      baseball ? "Select r.PLRID from ROSTERS r inner join INGAME s on r.PLRID = s.PLRID where I_INGAME <> 0 and "
                 "COMPID = ? and TMID = ? ORDER BY s.I_BATTING, r.NUMBER"
               : "Select r.PLRID from ROSTERS r inner join SEASON s on r.PLRID = s.PLRID where INGAME <> 0 and "
                 "COMPID = ? and r.TMID = ? ORDER BY r.NUMBER";
  std::set<uint32_t> ids;
  CTavrixDBSeasonRecordset recordset;
  recordset.Open(platform::dbOpenSnapshot, sql, platform::dbForwardOnly,
                 {platform::COleVariant(static_cast<int32_t>(GTavrixActiveCompClient::GetOpenCompIDValue())),
                  platform::COleVariant(static_cast<int32_t>(team))});
  for (; !recordset.IsEOF(); recordset.MoveNext()) {
    platform::COleVariant id = recordset.GetFieldValue(0);
    // An id that can't be turned into a 32-bit integer is passed over. FillTeamList only tests
    // membership in this set; the order of its rows comes from the player array.
    if (id.TryChangeType(platform::VT_I4)) ids.insert(static_cast<uint32_t>(id.GetI4()));
  }
  return ids;
}

}  // namespace

CTavrixQuickDisplayCtrl::CTavrixQuickDisplayCtrl(ITavrixDialogControls* controls) : m_pControls(controls) {
  // The numbers are static, so later instances reuse them. Zero means not registered, and the next
  // constructor then tries again.
  if (!s_n801) s_n801 = platform::CWindowMessageRegistry::RegisterWindowMessage("TAVRIX_801");
  if (!s_n802) s_n802 = platform::CWindowMessageRegistry::RegisterWindowMessage("TAVRIX_802");
  if (!s_n802) return;
  platform::PostToMainWindow(ITavrixDBBase::kChangeMessage, s_n802, 0);
}

std::string CTavrixQuickDisplayCtrl::PlayerLine(const std::string& number, const std::string& last,
                                                const std::string& first) {
  return platform::Trim(number) + "\t" + last + ", " + first;
}

void CTavrixQuickDisplayCtrl::OnInitDialog(CTavrixQuickDisplayGridCtrl* grid) {
  if (GTavrixActiveCompClient::IsCompOpen()) {
    FillTeamList(true);
    FillTeamList(false);
  }
  // The working item has no format yet at this point, so this hides the four fields and disables
  // the accept button.
  PrepareSelection();
  if (!grid) return;
  grid->SetDialog(this);
  grid->Initialize();
  // Initialize has to run before this, since it sets the status text that is shown here.
  m_pControls->SetText(kStatus, grid->GetStatusText());
}

void CTavrixQuickDisplayCtrl::FillTeamList(bool home) {
  CTavrixDBActiveComp* game = GTavrixActiveCompClient::GetActiveComp();
  const uint32_t team = (home ? game->GetHomeTMID() : game->GetVisitorTMID()).GetValue();
  CTavrixDBTeamRec teamRec(team);
  teamRec.GetRecord();
  // The label is more than a caption: OnSelectPlayer copies its text into the team field.
  m_pControls->SetText(home ? kHomeLabel : kVisitorLabel, teamRec.BuildTeamConfigString());

  std::vector<CTavrixDBPlayerRec> players;
  const platform::StringArray byNumber{"NUMBER"};
  CTavrixDBPlayerRec::GetArray(players, TTmID(team), 1, &byNumber, 0);
  const std::set<uint32_t> inGame = PlayersInGame(team);
  std::vector<STavrixListEntry> entries;
  // Two passes over one array put the players in the game first and keep the array's order within
  // each group. With numbers 4, 7 and 12, of which 7 and 12 are in the game, the list reads 7, 12,
  // 4. Each entry carries the player's id, by which OnSelectPlayer loads the record.
  for (bool wanted : {true, false})
    for (const CTavrixDBPlayerRec& player : players)
      if ((inGame.count(player.GetAutoNumber()) != 0) == wanted)
        entries.push_back({PlayerLine(player.m_sNumber, player.m_sLastName, player.m_sFirstName), player.GetAutoNumber()});
  m_pControls->SetEntries(home ? kHomeList : kVisitorList, entries);
}

void CTavrixQuickDisplayCtrl::OnSelectPlayer(int listId) {
  const bool home = listId == kHomeList;
  const int index = m_pControls->GetSelection(listId);
  const std::vector<STavrixListEntry> entries = m_pControls->GetEntries(listId);
  // An index of -1 or one past the end leaves the fields and the other list as they were.
  if (index < 0 || index >= static_cast<int>(entries.size())) return;
  // The two lists act as one choice, so selecting in one clears the other.
  m_pControls->SetSelection(home ? kVisitorList : kHomeList, -1);
  // The stored names, as the list shows them.
  CTavrixDBPlayerRec player(entries[static_cast<size_t>(index)].m_nData);
  player.SetStraightDb(1);
  player.GetRecord();
  m_pControls->SetText(kTeamEdit, m_pControls->GetText(home ? kHomeLabel : kVisitorLabel));
  m_pControls->SetText(kNumberEdit, platform::Trim(player.m_sNumber));
  m_pControls->SetText(kLastNameEdit, player.m_sLastName);
  m_pControls->Focus(kAccept);
}

int CTavrixQuickDisplayCtrl::FieldFor(const std::string& name, int* label) {
  static const char* const kNames[] = {"Nickname", "Number", "LastName", "Message#"};
  for (size_t i = 0; i < 4; ++i) {
    // Case is ignored, and the last name has a second spelling: "(lastname)" matches at i = 2 and
    // gives kLastNameEdit with kLastNameLabel. For an unknown name the label stays untouched and
    // the result is 0, which callers read as no field.
    if (platform::EqualsNoCase(name, kNames[i]) || (i == 2 && platform::EqualsNoCase(name, "(LastName)"))) {
      if (label) *label = kLabels[i];
      return kFields[i];
    }
  }
  return 0;
}

void CTavrixQuickDisplayCtrl::PrepareSelection() {
  if (!m_pControls) return;
  // All four fields are cleared first, so none stays visible from the format of an earlier item.
  for (size_t i = 0; i < 4; ++i) {
    m_pControls->SetText(kLabels[i], " ");
    m_pControls->Show(kFields[i], false);
  }
  bool shown = false;
  if (!m_item.GetFormat().empty()) {
    platform::StringArray names;
    m_formats.GetFormatParams(m_item.GetFormat(), names);
    for (const std::string& name : names) {
      int label = 0;
      if (const int field = FieldFor(name, &label)) {
        m_pControls->Show(field, true);
        // The caption is the name as the format spells it, not the spelling in FieldFor.
        m_pControls->SetText(label, name);
        shown = true;
      }
    }
  }
  m_pControls->Enable(kAccept, shown);
}

void CTavrixQuickDisplayCtrl::SendItem(const CTavrixQuickDisplayItem& item, int fromToolbar) {
  // The copy is made before the checks, so a refused item still becomes the working item.
  m_item = item;
  if (m_item.GetFormat().empty() && m_item.GetLibrary().empty()) return;
  if (!m_item.IsValidPort()) {
    platform::ShowMessage("Request Failed!!!\nNo Port Configured.");
    return;
  }
  const auto& params = m_item.m_astrParams;
  // From the toolbar there are no fields to fill in, so an item with a "%Select" parameter is sent
  // at once and GetRequest uses the values stored by the last accept.
  if (std::find(params.begin(), params.end(), CTavrixQuickDisplayItem::kSelect) == params.end() || fromToolbar) {
    PostRequest(fromToolbar);
    return;
  }
  PrepareSelection();
  platform::StringArray names;
  m_formats.GetFormatParams(m_item.GetFormat(), names);
  // Names and parameters are paired by position, so their counts must agree. An unknown format
  // leaves the names empty and ends here as well.
  if (names.size() != params.size()) {
    platform::ShowMessage("Request Failed!  Invalid number of request parameters.");
    return;
  }
  for (size_t i = 0; i < names.size(); ++i) {
    // Fixed parameters are filled in beforehand; those to be chosen keep the text their field has.
    // With parameters "Bears", "%Select", "Hi" for Nickname, Number, Message#, only the team and
    // message fields are set.
    if (params[i] == CTavrixQuickDisplayItem::kSelect) continue;
    if (const int field = FieldFor(names[i], nullptr); field && m_pControls)
      m_pControls->SetText(field, platform::TrimRight(params[i]));
  }
}

void CTavrixQuickDisplayCtrl::PostRequest(int fromToolbar) {
  if (ITavrixLiveOutputFrame* frame = GTavrixLiveOutputFrame::Get()) {
    // The posted message carries just the item's id, so the request text must be with the frame
    // before the message is posted.
    frame->SetPending801(m_item.GetRequest());
    if (s_n801) platform::PostToMainWindow(ITavrixDBBase::kChangeMessage, s_n801, static_cast<intptr_t>(m_item.GetId()));
    else platform::ShowMessage("Request Failed!  Couldn't send due to invalid windows message.");
  } else {
    platform::ShowMessage("Request Failed!  Couldn't pass request on to main frame.");
  }
  if (!fromToolbar && m_pControls) m_pControls->EndDialog(platform::IDOK);
}

void CTavrixQuickDisplayCtrl::OnAccept() {
  platform::StringArray values;
  for (int field : kFields) values.push_back(m_pControls->GetText(field));
  // This must come before PostRequest, because GetRequest reads the values stored here. Hidden
  // fields are stored too, so the list has four places whatever the format.
  m_item.SaveDynamicParams(values);
  PostRequest(0);
}

void CTavrixQuickDisplayCtrl::RequestConfig(CTavrixQuickDisplayGridCtrl& grid) {
  // The request is posted before the read, whose wait handles messages and so lets it go out.
  if (s_n802) platform::PostToMainWindow(ITavrixDBBase::kChangeMessage, s_n802, 0);
  m_pControls->SetText(kStatus, grid.ReadInterfaceConfig());
}
