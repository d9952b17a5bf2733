/*
 * Drives the item configuration dialog through in-memory controls: a test starts the dialog, sets
 * control values, calls the matching handler by hand, and reads back the item, the prompts or the
 * dialog result. The fixture writes the configuration files beforehand because the lists are
 * filled from them when the dialog starts. The remaining tests cover the toolbar's choice of
 * items, the stored messaging mode and the messages posted when a freeze of the live output ends.
 */
#include "engine/liveoutputs/QuickDisplayItemCfgCtrl.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/database/records/DBBase.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/liveoutputs/MessagingCtrl.h"
#include "engine/liveoutputs/QuickDisplayCtrl.h"
#include "engine/liveoutputs/QuickDisplayToolbarCtrl.h"
#include "engine/liveoutputs/testing/quickdisplay/MemoryDialogControls.h"
#include "engine/liveoutputs/testing/quickdisplay/QuickDisplayFixture.h"
#include "platform/settings/AppProfile.h"
#include "platform/settings/DataRoot.h"
#include "platform/settings/IniFile.h"

namespace {

using Cfg = CTavrixQdItemCfgCtrl;
using Item = CTavrixQuickDisplayItem;

constexpr const char* kToolbarSelect =
    "This button cannot be put on the Quick Display Toolbar if there is a request parameter that uses: %Select";
constexpr const char* kDiscard =
    "Changes have been made.  Cancelling will discard the changes.\nAre you sure you wish to continue?";

class QuickDisplayItemCfgTest : public quickdisplay_testing::QuickDisplayTest {
 protected:
  QuickDisplayItemCfgTest() {
    // The dialog refuses to start without the interface file, so it is written for every test; the
    // one that needs it absent removes it again.
    WriteConfiguration();
    m_prompt->Clear();
  }

  // The dialog's controls once it has started, for a new item or an item to edit.
  Cfg& Start(const Item* item = nullptr) {
    // Replaces an earlier dialog, so a test may start twice; a reference from the previous Start
    // is dead from here on. The item to edit must be set before OnInitDialog, which fills the
    // controls from it.
    m_cfg.emplace(m_controls);
    if (item) m_cfg->SetEditItem(*item);
    m_cfg->OnInitDialog();
    return *m_cfg;
  }
  // Selecting the entry is not enough by itself: the handler called afterwards enables the fields
  // and sets their labels for the format.
  void ChooseFormat(const std::string& format) {
    m_controls.SetSelection(Cfg::kFormat, FindEntryByPrefix(m_controls.GetEntries(Cfg::kFormat), format));
    m_cfg->OnFormatChanged();
  }
  // Needs a started dialog, since the port list is filled then; index 0 is port "A". The format
  // and the parameter fields are left to the test.
  void FillSequence() {
    m_controls.SetText(Cfg::kName, "Goal");
    m_controls.SetText(Cfg::kLibrary, "LIB");
    m_controls.SetSelection(Cfg::kPort, 0);
  }
  static std::string TeamString(uint32_t id) {
    CTavrixDBTeamRec record(id);
    record.GetRecord();
    return record.BuildTeamConfigString();
  }

  CMemoryDialogControls m_controls;
  // Optional so that a test can change the files or open a game before the dialog is built.
  std::optional<Cfg> m_cfg;
};

TEST_F(QuickDisplayItemCfgTest, WithoutTheInterfaceFileTheDialogCannotStart) {
  // Must come before Start, which looks for the file.
  std::filesystem::remove(Item::GetQdInterfaceFileName());
  Start();
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Interface Configuration file not found!  Can't continue!"});
  // The dialog closes itself with Cancel after the message.
  EXPECT_EQ(m_controls.m_nResult, platform::IDCANCEL);
}

TEST_F(QuickDisplayItemCfgTest, TheListsAreSortedAndTheFormatEnablesItsFields) {
  Start();
  EXPECT_EQ(m_controls.EntryTexts(Cfg::kFormat), (std::vector<std::string>{"Plain", "Player", "Three"}));
  EXPECT_EQ(m_controls.EntryTexts(Cfg::kPort), (std::vector<std::string>{"A", "B"}));
  // No format is chosen yet, so no parameter field can be used.
  for (int field : {Cfg::kField1, Cfg::kField2, Cfg::kField3, Cfg::kField4}) EXPECT_FALSE(m_controls.IsEnabled(field));
  ChooseFormat("Three");
  EXPECT_TRUE(m_controls.IsEnabled(Cfg::kField1));
  EXPECT_TRUE(m_controls.IsEnabled(Cfg::kField3));
  // Format Three has three parameters, so the fourth field stays disabled and its label is a
  // single blank.
  EXPECT_FALSE(m_controls.IsEnabled(Cfg::kField4));
  EXPECT_EQ(m_controls.GetText(Cfg::kField2Label), "Number");
  EXPECT_EQ(m_controls.GetText(Cfg::kField4Label), " ");
  // Without an open game Field 1 offers nothing.
  EXPECT_TRUE(m_controls.EntryTexts(Cfg::kField1).empty());
}

TEST_F(QuickDisplayItemCfgTest, TheTeamChosenInField1OffersItsJerseysAndNames) {
  // Without an open game Field 1 would stay empty, so the game comes before the dialog.
  OpenGame();
  Start();
  ChooseFormat("Three");
  const std::string home = TeamString(m_home), visitor = TeamString(m_visitor);
  std::vector<std::string> teams{"%Select", "Home", "Visitor", home, visitor};
  // The team strings come from the records, so the expected order is computed, ignoring case,
  // instead of being written out.
  std::sort(teams.begin(), teams.end(), [](const std::string& a, const std::string& b) {
    return platform::CompareNoCase(a, b) < 0;
  });
  EXPECT_EQ(m_controls.EntryTexts(Cfg::kField1), teams);
  m_controls.SetSelection(Cfg::kField1, FindEntryByPrefix(m_controls.GetEntries(Cfg::kField1), "Home"));
  m_cfg->OnField1Changed();
  // Jerseys are offered with two digits, so text order matches number order: "07" comes before
  // "12", where a plain "7" would come after it.
  EXPECT_EQ(m_controls.EntryTexts(Cfg::kField2), (std::vector<std::string>{"%Select", "01", "07", "12"}));
  EXPECT_EQ(m_controls.EntryTexts(Cfg::kField3), (std::vector<std::string>{"%Select", "Jones", "Keeper", "Smith"}));
  // A typed number stays when the team changes.
  m_controls.SetText(Cfg::kField2, "07");
  m_controls.SetSelection(Cfg::kField1, FindEntryByPrefix(m_controls.GetEntries(Cfg::kField1), visitor));
  m_cfg->OnField1Changed();
  // The names are replaced, not added to: none of the home players is left.
  EXPECT_EQ(m_controls.EntryTexts(Cfg::kField3), (std::vector<std::string>{"%Select", "Goalie"}));
  EXPECT_EQ(m_controls.GetText(Cfg::kField2), "07");
}

TEST_F(QuickDisplayItemCfgTest, TheControlsGiveTheItem) {
  Start();
  FillSequence();
  ChooseFormat("Three");
  // Each row pairs what is typed with what is stored. "07" loses its leading zero but "0" stays
  // "0"; a drive that is no letter, or is empty, becomes a blank; no display mode selected (-1) is
  // stored as 0.
  const struct {
    const char* field2;
    const char* drive;
    int mode;
    const char* number;
    char storedDrive;
    uint32_t storedMode;
  } cases[] = {{"07", "7", 2, "7", ' ', 2}, {"0", "", 1, "0", ' ', 1}, {"12", "C", -1, "12", 'C', 0}};
  for (const auto& c : cases) {
    m_controls.SetText(Cfg::kField2, c.field2);
    m_controls.SetText(Cfg::kDrive, c.drive);
    m_controls.SetSelection(Cfg::kDisplayMode, c.mode);
    if (c.mode >= 0) {
      m_controls.SetEntries(Cfg::kDisplayMode, {{"0 - Continuous"}, {"1 - Single Step"}, {"2 - Selected Frame"}});
      m_controls.SetSelection(Cfg::kDisplayMode, c.mode);
    }
    Item item;
    m_cfg->GetItemFromDialog(item);
    // Fields 1 and 3 were left empty, and off the toolbar an empty field means that the value is
    // asked for when sending.
    EXPECT_EQ(item.m_astrParams, (platform::StringArray{"%Select", c.number, "%Select"})) << c.field2;
    EXPECT_EQ(item.m_chDrive, c.storedDrive) << c.drive;
    EXPECT_EQ(item.m_nDisplayMode, c.storedMode);
  }
  // On the toolbar empty fields stay empty (the last name a blank).
  m_controls.SetCheck(Cfg::kShowOnToolbar, true);
  m_controls.SetText(Cfg::kField2, "");
  Item item;
  m_cfg->GetItemFromDialog(item);
  // The same empty fields gave %Select above. A toolbar item may not contain that, so here they
  // are not turned into it.
  EXPECT_EQ(item.m_astrParams, (platform::StringArray{"", "", " "}));
}

TEST_F(QuickDisplayItemCfgTest, OkRefusesAChoiceOnTheToolbarAndNamesAnUnnamedItem) {
  Start();
  FillSequence();
  ChooseFormat("Player");
  m_controls.SetCheck(Cfg::kShowOnToolbar, true);
  // Lower case on purpose: the check for %Select ignores case.
  m_controls.SetText(Cfg::kField1, "%select");
  m_cfg->OnOK();
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{kToolbarSelect});
  // The refusal leaves the dialog open, so its result is still unset.
  EXPECT_EQ(m_controls.m_nResult, 0);

  // An empty Field 1 on a toolbar item is stored and read back empty.
  m_controls.SetText(Cfg::kField1, "");
  m_controls.SetText(Cfg::kField2, "7");
  m_controls.SetText(Cfg::kName, "  ");
  m_cfg->OnOK();
  EXPECT_EQ(m_controls.m_nResult, platform::IDOK);
  Item item = m_cfg->GetItem();
  EXPECT_EQ(item.m_strName, "???");
  // The caller numbers the item before saving it, as the grid does with its cell's number.
  item.SetId(5);
  ASSERT_EQ(item.ItemSave(), 1);
  EXPECT_EQ(Item(5).m_astrParams, (platform::StringArray{"", "7"}));

  // Edited, it comes back into the same fields.
  m_controls = CMemoryDialogControls();
  const Item stored(5);
  // The controls have just been replaced by fresh ones, so the values checked below can come only
  // from the stored item.
  Start(&stored);
  EXPECT_EQ(m_controls.GetText(Cfg::kField1), "");
  EXPECT_EQ(m_controls.GetText(Cfg::kField2), "7");
  EXPECT_EQ(m_controls.GetText(Cfg::kPort), "A");
  EXPECT_EQ(m_controls.GetText(Cfg::kFormat), "Player");
  EXPECT_TRUE(m_controls.GetCheck(Cfg::kShowOnToolbar));
}

TEST_F(QuickDisplayItemCfgTest, CancelAsksOnlyAfterAChange) {
  const Item stored = SaveItem(5, "Goal", "Player", "B", {"Home", "12"});
  Start(&stored);
  m_cfg->OnCancel();
  EXPECT_TRUE(m_prompt->Texts().empty());
  EXPECT_EQ(m_controls.m_nResult, platform::IDCANCEL);

  // Reset so that the check after answering No shows the dialog still open.
  m_controls.m_nResult = 0;
  m_controls.SetText(Cfg::kName, "Changed");
  m_prompt->Answer(platform::IDNO);
  m_cfg->OnCancel();
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{kDiscard});
  // No is the default button, so a hasty Enter keeps the changes.
  EXPECT_EQ(m_prompt->m_boxes[0].buttons, platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2);
  EXPECT_EQ(m_controls.m_nResult, 0);
  m_prompt->Answer(platform::IDYES);
  m_cfg->OnCancel();
  EXPECT_EQ(m_controls.m_nResult, platform::IDCANCEL);
}

TEST_F(QuickDisplayItemCfgTest, TheToolbarHoldsTheFirstTwentyMarkedItemsInOrder) {
  // Saved from 25 down to 1, so the ascending order checked below cannot simply be the order of
  // saving. The unsigned counter stops at 0 and does not wrap.
  for (uint32_t number = 25; number >= 1; --number) {
    Item item = SaveItem(number, platform::Format("B%u", number));
    // SaveItem stores the item unmarked, so it is marked and saved a second time.
    item.m_bShowOnToolbar = 1;
    item.ItemSave();
  }
  SaveItem(30, "Unmarked");
  CTavrixQuickDisplayToolbarCtrl toolbar;
  toolbar.LoadItems();
  const std::vector<Item> buttons = toolbar.GetItems();
  // Of the 25 marked items, 21 to 25 find no place.
  ASSERT_EQ(buttons.size(), 20u);
  for (uint32_t k = 1; k <= 20; ++k) EXPECT_EQ(buttons[k - 1].GetId(), k);

  m_prompt->Clear();
  toolbar.SendQuickDisplayMessage(3);
  ASSERT_EQ(m_frame.m_requests, std::vector<std::string>{Item(3).GetRequest()});
  // The configuration is asked for first, then the request goes.
  EXPECT_EQ(Posted(ITavrixDBBase::kChangeMessage),
            (std::vector<std::string>{platform::Format("%u 0", CTavrixQuickDisplayCtrl::GetMessage802()),
                                      platform::Format("%u 3", CTavrixQuickDisplayCtrl::GetMessage801())}));
  toolbar.SendQuickDisplayMessage(0);
  // Item 21 is stored and marked but is not among the twenty, so like 0 it sends nothing and the
  // request count stays at 1.
  toolbar.SendQuickDisplayMessage(21);
  EXPECT_EQ(m_frame.m_requests.size(), 1u);

  std::vector<Item> items{Item(9), Item(2), Item(5)};
  CTavrixQuickDisplayToolbarCtrl::SortQuickDisplayArray(items);
  EXPECT_EQ(items[0].GetId(), 2u);
  EXPECT_EQ(items[2].GetId(), 9u);
}

TEST_F(QuickDisplayItemCfgTest, TheMessagingModeIsStoredForThisOrAnotherProgram) {
  int stored = 1;
  // Mode 1 is stored first, so the "same machine" box ticked below has to come from the stored
  // setting.
  CVxRegistry().SetVXTIMessageMode(&stored);
  {
    CMemoryDialogControls controls;
    CTavrixMessagingCtrl messaging(controls, 0, "");
    messaging.OnInitDialog();
    EXPECT_TRUE(controls.GetCheck(CTavrixMessagingCtrl::kSameMachine));
    EXPECT_FALSE(controls.GetCheck(CTavrixMessagingCtrl::kDifferentMachine));
    controls.SetCheck(CTavrixMessagingCtrl::kSameMachine, false);
    controls.SetCheck(CTavrixMessagingCtrl::kDifferentMachine, true);
    messaging.OnOK();
    EXPECT_EQ(controls.m_nResult, platform::IDOK);
  }
  int mode = -1;
  CVxRegistry().GetVXTIMessageMode(&mode);
  EXPECT_EQ(mode, 0);
  // The main frame hears of a change made for this program. The dialog for another program,
  // further down, must add nothing to this list.
  EXPECT_EQ(m_frame.m_modes, std::vector<std::string>{"0 1"});

  // Remembered because the dialog for program X works on X's settings, and this program's own
  // profile has to be in force again afterwards.
  const std::filesystem::path profile = platform::AppProfile::GetIniPath();
  {
    CMemoryDialogControls controls;
    CTavrixMessagingCtrl messaging(controls, 1, "X");
    // The constructor already creates X's folder, and the file written next relies on that.
    EXPECT_TRUE(std::filesystem::is_directory(platform::GetDataRoot() / "X"));
    // Has to be written before OnInitDialog, which reads the mode from it.
    testing_support::WriteFile(platform::GetDataRoot() / "X" / "X.ini", "[Preferences]\nVXTI Message Mode=1\n");
    messaging.OnInitDialog();
    EXPECT_TRUE(controls.GetCheck(CTavrixMessagingCtrl::kSameMachine));
    controls.SetCheck(CTavrixMessagingCtrl::kSameMachine, false);
    controls.SetCheck(CTavrixMessagingCtrl::kDifferentMachine, true);
    messaging.OnOK();
  }
  // The mode is written as a decimal number, "0.000000", although a plain "1" was accepted when
  // reading.
  EXPECT_EQ(platform::IniFile(platform::GetDataRoot() / "X" / "X.ini").GetString("Preferences", "VXTI Message Mode"),
            "0.000000");
  EXPECT_EQ(platform::AppProfile::GetIniPath(), profile);
  EXPECT_EQ(CVxRegistry::GetRegistrySubKeyMfc(), "Corvalen\\" + platform::AppProfile::GetAppName());
  EXPECT_EQ(m_frame.m_modes.size(), 1u);
}

TEST_F(QuickDisplayItemCfgTest, ReleasingAFreezeSendsTheRostersThenTheStatistics) {
  // The test toggles relative to the current state, so it must start unfrozen; two toggles then
  // leave the flag at 0 again.
  ASSERT_EQ(ITavrixDBBase::GetPausedFlag(), 0);
  EXPECT_EQ(ToggleLiveOutputFreeze(), 1);
  // Freezing posts nothing. Both messages come on release, and their order is part of the check.
  EXPECT_TRUE(Posted(ITavrixDBBase::kChangeMessage).empty());
  EXPECT_EQ(ToggleLiveOutputFreeze(), 0);
  EXPECT_EQ(Posted(ITavrixDBBase::kChangeMessage), (std::vector<std::string>{"32 32", "1 1"}));
}

}  // namespace
