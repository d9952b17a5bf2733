/*
 * Fills the controls of the quick-display item dialog from an item and builds an item back from
 * them. OnInitDialog loads the formats and ports, writes the edited item into the controls, then
 * lets OnFormatChanged and OnField1Changed settle which parameter fields are enabled and what they
 * offer. The choice in Field 1 decides which players Fields 2 and 3 list, so Field 1 has to be
 * filled before them. GetItemFromDialog reads the controls back for both OnOK, which keeps the
 * result, and OnCancel, which compares it with the item held.
 */
#include "engine/liveoutputs/QuickDisplayItemCfgCtrl.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/database/teams/TeamRec.h"
#include "platform/ui/Prompt.h"

namespace {

using Item = CTavrixQuickDisplayItem;

// Reads the digits at the start of a text, so "12abc" gives 12, while an empty text or "abc" gives
// 0.
uint32_t LeadingNumber(const std::string& text) { return static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 10)); }

std::string TeamConfigString(uint32_t team) {
  CTavrixDBTeamRec record(team);
  record.GetRecord();
  return record.BuildTeamConfigString();
}

}  // namespace

// FieldIndex returns positions in this table, and stored parameters follow its order, so
// reordering the rows would put saved values into the wrong fields.
const CTavrixQdItemCfgCtrl::SField CTavrixQdItemCfgCtrl::kFields[4] = {
    {kField1, kField1Label}, {kField2, kField2Label}, {kField3, kField3Label}, {kField4, kField4Label}};

CTavrixQdItemCfgCtrl::CTavrixQdItemCfgCtrl(ITavrixDialogControls& controls) : m_controls(controls) {}

// Must come before OnInitDialog, which writes the item into the controls only when the new-item
// flag is off.
void CTavrixQdItemCfgCtrl::SetEditItem(const CTavrixQuickDisplayItem& item) {
  m_bNewItem = 0;
  m_item = item;
}

int CTavrixQdItemCfgCtrl::FieldIndex(const std::string& name) {
  if (platform::EqualsNoCase(name, "Nickname")) return 0;
  if (platform::EqualsNoCase(name, "Number")) return 1;
  if (platform::EqualsNoCase(name, "LastName") || platform::EqualsNoCase(name, "(LastName)")) return 2;
  if (platform::EqualsNoCase(name, "Message#")) return 3;
  return -1;
}

// Selects the list entry beginning with the text, or keeps it as typed text.
void CTavrixQdItemCfgCtrl::SetComboText(int id, const std::string& text) {
  // An empty text goes in as typed text even if the search returns an entry, so a blank value does
  // not select a row.
  const int index = FindEntryByPrefix(m_controls.GetEntries(id), text);
  if (index >= 0 && !text.empty()) m_controls.SetSelection(id, index);
  else m_controls.SetText(id, text);
}

void CTavrixQdItemCfgCtrl::OnInitDialog() {
  std::error_code error;
  // Without this file there are no formats or ports to offer, so the dialog ends before any
  // control is filled.
  if (!std::filesystem::exists(Item::GetQdInterfaceFileName(), error)) {
    platform::ShowMessage("Interface Configuration file not found!  Can't continue!");
    m_controls.EndDialog(platform::IDCANCEL);
    return;
  }
  std::vector<std::string> formats;
  for (int i = 0; i < m_formats.GetCount(); ++i) formats.push_back(m_formats.GetFormatName(i));
  m_controls.SetEntries(kFormat, SortedEntries(formats));
  platform::StringArray ports;
  m_ports.GetPorts(ports);
  m_controls.SetEntries(kPort, SortedEntries(ports));

  if (!m_bNewItem) {
    m_controls.SetText(kName, m_item.m_strName);
    m_controls.SetText(kSign, platform::Format("%u", m_item.m_nSign));
    m_controls.SetText(kTimes, platform::Format("%u", m_item.m_nTimes));
    m_controls.SetText(kFrame, platform::Format("%u", m_item.m_nFrame));
    m_controls.SetText(kOffset, platform::Format("%u", m_item.m_nOffset));
    m_controls.SetSelection(kDisplayMode, static_cast<int>(m_item.m_nDisplayMode));
    // The blank that stands for "no drive" is shown as an empty text, and GetItemFromDialog turns
    // an empty text back into a blank. An untouched drive therefore does not count as a change in
    // OnCancel.
    m_controls.SetText(kDrive, m_item.m_chDrive == ' ' ? std::string() : std::string(1, m_item.m_chDrive));
    m_controls.SetText(kLibrary, m_item.m_strLibrary);
    m_controls.SetText(kSequence, m_item.m_strSequence);
    m_controls.SetCheck(kShowOnToolbar, m_item.m_bShowOnToolbar != 0);
    m_controls.SetSelection(kPort, FindEntryByPrefix(m_controls.GetEntries(kPort), m_item.m_strPort));
    m_controls.SetSelection(kFormat, FindEntryByPrefix(m_controls.GetEntries(kFormat), m_item.m_strFormat));
    // The parameters were stored in field order, one for each field the
    // format uses: they go back into those fields.
    platform::StringArray names;
    m_formats.GetFormatParams(m_item.m_strFormat, names);
    std::vector<int> used;
    for (const std::string& name : names)
      if (const int index = FieldIndex(name); index >= 0) used.push_back(index);
    // GetItemFromDialog stores values in field order, whatever order the format names them in. A
    // format naming LastName and then Number gives {2, 1}, sorted to {1, 2}, so the first stored
    // value returns to Field 2 and the second to Field 3.
    std::sort(used.begin(), used.end());
    // When the counts disagree, the values go into the fields from the first on: three values for
    // a format with two known names land in Fields 1, 2 and 3.
    if (used.size() != m_item.m_astrParams.size()) used = {0, 1, 2, 3};
    for (size_t i = 0; i < m_item.m_astrParams.size() && i < used.size(); ++i) {
      const int field = kFields[used[i]].m_nControl;
      if (field == kField4) m_controls.SetText(field, m_item.m_astrParams[i]);
      else SetComboText(field, m_item.m_astrParams[i]);
      // The text is set again once the team list exists, so that it can become a selected entry,
      // which OnField1Changed needs to find the team. As the positions ascend, this fills the
      // lists of Fields 2 and 3 before their own values are set.
      if (field == kField1) {
        FillTeamChoices();
        SetComboText(kField1, m_item.m_astrParams[i]);
        OnField1Changed();
      }
    }
  }
  for (const SField& field : kFields) {
    m_controls.SetText(field.m_nLabel, " ");
    m_controls.Enable(field.m_nControl, false);
  }
  OnFormatChanged();
  OnField1Changed();
}

// Remembers both team texts, because OnField1Changed compares the chosen entry with them. With no
// game open, the list and the remembered texts stay as they are.
void CTavrixQdItemCfgCtrl::FillTeamChoices() {
  if (!GTavrixActiveCompClient::IsCompOpen()) return;
  CTavrixDBActiveComp* game = GTavrixActiveCompClient::GetActiveComp();
  m_strHome = TeamConfigString(game->GetHomeTMID().GetValue());
  m_strVisitor = TeamConfigString(game->GetVisitorTMID().GetValue());
  // Read before the entries are replaced and put back afterwards, so refilling the list does not
  // lose the user's choice.
  const std::string kept = m_controls.GetText(kField1);
  m_controls.SetEntries(kField1, SortedEntries({Item::kSelect, "Home", "Visitor", m_strHome, m_strVisitor}));
  SetComboText(kField1, kept);
}

void CTavrixQdItemCfgCtrl::OnFormatChanged() {
  for (const SField& field : kFields) {
    m_controls.SetText(field.m_nLabel, " ");
    m_controls.Enable(field.m_nControl, false);
  }
  // Starts from four disabled fields and enables those the format names; a name without a field of
  // its own is skipped. The enabled state matters beyond display, since GetItemFromDialog stores
  // values from enabled fields alone.
  platform::StringArray names;
  m_formats.GetFormatParams(m_controls.GetText(kFormat), names);
  for (const std::string& name : names) {
    const int index = FieldIndex(name);
    if (index < 0) continue;
    m_controls.Enable(kFields[index].m_nControl, true);
    m_controls.SetText(kFields[index].m_nLabel, name);
    if (index == 0) FillTeamChoices();
  }
}

void CTavrixQdItemCfgCtrl::OnField1Changed() {
  if (!GTavrixActiveCompClient::IsCompOpen()) return;
  const std::vector<STavrixListEntry> teams = m_controls.GetEntries(kField1);
  const int selected = m_controls.GetSelection(kField1);
  // The team comes from the selected entry, not from the text in the control; with nothing
  // selected the choice is empty.
  const std::string choice =
      selected >= 0 && selected < static_cast<int>(teams.size()) ? teams[static_cast<size_t>(selected)].m_strText : "";
  CTavrixDBActiveComp* game = GTavrixActiveCompClient::GetActiveComp();
  uint32_t team = 0;
  if (choice == m_strHome || platform::EqualsNoCase(choice, "H") || platform::EqualsNoCase(choice, "Home"))
    team = game->GetHomeTMID().GetValue();
  else if (choice == m_strVisitor || platform::EqualsNoCase(choice, "V") || platform::EqualsNoCase(choice, "Visitor"))
    team = game->GetVisitorTMID().GetValue();

  // Saves what Fields 2 and 3 show before their lists are replaced, falling back to the selected
  // entry when the control returns no text.
  std::string kept[2];
  const int lists[2] = {kField2, kField3};
  for (int i = 0; i < 2; ++i) {
    kept[i] = m_controls.GetText(lists[i]);
    const std::vector<STavrixListEntry> entries = m_controls.GetEntries(lists[i]);
    const int index = m_controls.GetSelection(lists[i]);
    if (kept[i].empty() && index >= 0 && index < static_cast<int>(entries.size()))
      kept[i] = entries[static_cast<size_t>(index)].m_strText;
  }
  std::vector<std::string> numbers{Item::kSelect}, names{Item::kSelect};
  // A choice such as "%Select" matches neither team and leaves the number at 0, so both lists then
  // hold just "%Select".
  if (team) {
    std::vector<CTavrixDBPlayerRec> players;
    CTavrixDBPlayerRec::GetArray(players, TTmID(team), 1, nullptr, 0);
    for (const CTavrixDBPlayerRec& player : players) {
      if (player.IsTeamPlayer()) continue;
      // Two digits keep jerseys in numeric order when sorted as text: "07" comes before "12",
      // whereas "7" would follow it. GetItemFromDialog removes the zero again.
      numbers.push_back(platform::Format("%02d", platform::AtoI(player.m_sNumber)));
      names.push_back(player.m_sLastName);
    }
  }
  // The two lists are sorted separately, so a row in one does not belong to the same player as
  // that row in the other.
  m_controls.SetEntries(kField2, SortedEntries(numbers));
  m_controls.SetEntries(kField3, SortedEntries(names));
  for (int i = 0; i < 2; ++i)
    if (!kept[i].empty()) SetComboText(lists[i], kept[i]);
}

void CTavrixQdItemCfgCtrl::GetItemFromDialog(CTavrixQuickDisplayItem& item) const {
  item.Reset();
  // Reset clears the number, so the edited item's number is put back to keep the result tied to
  // the same stored section.
  item.SetId(m_item.GetId());
  item.m_strName = m_controls.GetText(kName);
  item.m_nSign = LeadingNumber(m_controls.GetText(kSign));
  item.m_nTimes = LeadingNumber(m_controls.GetText(kTimes));
  item.m_nFrame = LeadingNumber(m_controls.GetText(kFrame));
  item.m_nOffset = LeadingNumber(m_controls.GetText(kOffset));
  const int mode = m_controls.GetSelection(kDisplayMode);
  // A missing selection, or one outside 0 to 2, is stored as mode 0.
  item.m_nDisplayMode = mode >= 0 && mode <= 2 ? static_cast<uint32_t>(mode) : 0;
  const std::string drive = m_controls.GetText(kDrive);
  // Takes the first character if it is a capital letter: "C:" gives 'C', while "c" or an empty
  // text gives a blank.
  item.m_chDrive = !drive.empty() && drive[0] >= 'A' && drive[0] <= 'Z' ? drive[0] : ' ';
  item.m_strLibrary = m_controls.GetText(kLibrary);
  item.m_strSequence = m_controls.GetText(kSequence);
  item.m_bShowOnToolbar = m_controls.GetCheck(kShowOnToolbar) ? 1 : 0;
  item.m_strPort = m_controls.GetText(kPort);
  item.m_strFormat = m_controls.GetText(kFormat);

  const bool toolbar = item.m_bShowOnToolbar != 0;
  for (const SField& field : kFields) {
    if (!m_controls.IsEnabled(field.m_nControl)) continue;
    std::string value = platform::TrimRight(m_controls.GetText(field.m_nControl));
    // Undoes the padding of the jersey list, so "07" is stored as "7" and "00" as "0".
    if (field.m_nControl == kField2 && !value.empty() && value[0] == '0')
      value = platform::Format("%d", platform::AtoI(value));
    // An empty field normally becomes "%Select", to be chosen when the item is sent. A toolbar
    // item is sent without that dialog, so its value stays empty, or a single blank for Field 3.
    // The value is added even when empty, because its position tells OnInitDialog which field it
    // belongs to.
    if (value.empty()) {
      if (!toolbar) value = Item::kSelect;
      else if (field.m_nControl == kField3) value = " ";
    }
    item.m_astrParams.push_back(value);
  }
}

void CTavrixQdItemCfgCtrl::OnOK() {
  if (m_controls.GetCheck(kShowOnToolbar)) {
    for (int id : {kField1, kField2, kField3}) {
      if (platform::EqualsNoCase(m_controls.GetText(id), Item::kSelect)) {
        platform::ShowMessage(std::string("This button cannot be put on the Quick Display Toolbar if there is a "
                                          "request parameter that uses: ") +
                              Item::kSelect);
        // Leaves the dialog open with the held item unchanged, so the user can correct the
        // parameter or clear the toolbar box.
        return;
      }
    }
  }
  CTavrixQuickDisplayItem item;
  GetItemFromDialog(item);
  if (platform::Trim(item.m_strName).empty()) item.m_strName = "???";
  m_item = item;
  m_controls.EndDialog(platform::IDOK);
}

void CTavrixQdItemCfgCtrl::OnCancel() {
  CTavrixQuickDisplayItem item;
  GetItemFromDialog(item);
  // The comparison ignores the last-dynamic values, so their absence from the rebuilt item does
  // not raise the question. "No" is the default button and keeps the dialog open.
  if (item != m_item &&
      platform::ShowMessage("Changes have been made.  Cancelling will discard the changes.\nAre you sure you wish to "
                            "continue?",
                            {}, platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2) ==
          platform::IDNO)
    return;
  m_controls.EndDialog(platform::IDCANCEL);
}
