// The play-button and possession-button colour dialogs: defaults, samples
// pressed by clicks and hotkeys, colour choices and what OK and Cancel store.
#include "engine/admin/colours/ui/DlgButtonColor.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QKeyEvent>
#include <QTest>

#include "engine/admin/colours/ui/ColorPickBtnCtrl.h"
#include "engine/admin/colours/ui/DlgColorPickerTmButton.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/playbyplay/ui/PlayEntryButton.h"
#include "platform/settings/AppProfile.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "platform/ui/qt/testing/WidgetDriving.h"
#include "tests/support/TempFolder.h"

namespace {

using Dlg = CTavrixDlgButtonColor;
using Team = CTavrixDlgColorPickerTmButton;

// Gives "suite.test", so each test saves its screenshot under its own name.
std::string TestName() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(test->test_suite_name()) + "." + test->name();
}

// Controls are looked up by object name, which is the control id written as decimal text.
template <typename Control = QWidget>
Control* Find(const QWidget& dialog, int id) {
  return testing_support::FindControl<Control>(dialog, QString::number(id).toUtf8().constData());
}

constexpr int kSingle = 6388, kDouble = 6352, kBunt = 6360, kBobble = 6361, kPopUp = 6363;
constexpr uint32_t kChosen = 0x1E140A;  // red 10, green 20, blue 30

// The colour under the sample's top-left corner, inside its frame.
uint32_t Pixel(QWidget* sample) {
  // Packs the channels with red lowest, the order the dialogs use: 10, 20 and 30 become 0x1E140A,
  // which is kChosen.
  const QColor colour = sample->grab().toImage().pixelColor(3, 3);
  return static_cast<uint32_t>(colour.red()) | (colour.green() << 8) | (colour.blue() << 16);
}

// Picks the colour in the picker's dialog and ends it with OK.
void ChooseColour(QWidget& dialog, int picker, uint32_t colour) {
  // The handler has to be registered before the click, because the click does not return until the
  // modal colour dialog has ended.
  testing_support::OnNextModal([colour](QWidget* modal) {
    auto* colours = qobject_cast<QColorDialog*>(modal);
    ASSERT_NE(colours, nullptr);
    colours->setCurrentColor(CTavrixButtonST::ToQColor(colour));
    colours->accept();
  });
  QTest::mouseClick(Find(dialog, picker), Qt::LeftButton);
}

// Points the settings at an ini file in a temporary folder, so each test starts with nothing
// stored, and resets the path afterwards. The folder member is built before the constructor body
// runs, so its path is ready to use.
class ButtonColourTest : public ::testing::Test {
 protected:
  ButtonColourTest() {
    testing_support::TestApplication();
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
  }
  ~ButtonColourTest() override { platform::AppProfile::SetIniPath({}); }
  // A reader returns 0 when it finds a value. "none" therefore tells a missing colour from black,
  // which is stored as 0.
  static std::string Stored(uint32_t (*read)(uint8_t, uint32_t*), uint8_t index) {
    uint32_t colour = 0;
    return read(index, &colour) == 0 ? std::to_string(colour) : "none";
  }
  // Lists the normal colours at positions 0 to 3 and the special ones at 4 to 7, each in index
  // order.
  static std::vector<std::string> StoredNormal() {
    std::vector<std::string> values;
    for (uint8_t index = 0; index < 4; ++index) values.push_back(Stored(CVxRegistry::GetBtnColor, index));
    for (uint8_t index = 0; index < 4; ++index) values.push_back(Stored(CVxRegistry::GetBtnColorSpecial, index));
    return values;
  }
  static int Checked(const QWidget& dialog, int id) { return Find<CTavrixButtonST>(dialog, id)->GetCheck(); }
  // Sends the event straight to the target, so no real keyboard focus is needed; it still passes
  // the application's event filters, where the dialog listens. The repeat flag imitates a held
  // key.
  static void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, bool repeat = false) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), repeat);
    QApplication::sendEvent(target, &press);
  }

  testing_support::ScopedDataRoot m_root;
  platform::ScopedPromptRecorder m_prompt;
};

// Runs against empty settings, so the dialog must show the built-in defaults, and follows the
// pressed sample of each group through clicks and keys.
TEST_F(ButtonColourTest, TheDefaultsAreShownAndTheSamplesAnswerClicksAndHotkeys) {
  Dlg dialog;
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Set Play Entry Button Colors");
  EXPECT_TRUE(CTavrixPlayEntryButton::IsSetUpButtonActive());
  // The defaults are white for pressed backgrounds, 14671839 = 0xDFDFDF, a light grey, for normal
  // released ones, and 35583 = 0x008AFF, red 255 and green 138, for special released ones. All
  // text is black.
  const std::pair<int, uint32_t> pickers[] = {{6375, 16777215}, {6371, 14671839}, {6376, 0}, {6370, 0},
                                              {6378, 16777215}, {6372, 35583},    {6377, 0}, {6373, 0}};
  for (const auto& [id, colour] : pickers) EXPECT_EQ(Find<CColorPickBtnCtrl>(dialog, id)->GetColour(), colour) << id;
  EXPECT_TRUE(Find<QCheckBox>(dialog, Dlg::kFlatStyle)->isChecked());
  // Five and four samples to a row.
  EXPECT_EQ(Find(dialog, 6355)->y(), Find(dialog, kSingle)->y());
  EXPECT_GT(Find(dialog, 6356)->y(), Find(dialog, kSingle)->y());
  EXPECT_EQ(Find(dialog, 6364)->y(), Find(dialog, kBobble)->y());
  EXPECT_GT(Find(dialog, 6365)->y(), Find(dialog, kBobble)->y());
  EXPECT_EQ(Find<QPushButton>(dialog, kPopUp)->text(), "Dropped &Pop Up");
  EXPECT_EQ(Checked(dialog, kSingle), 1);
  EXPECT_EQ(Checked(dialog, kBobble), 1);
  testing_support::SaveScreenshot(dialog, TestName());

  // A click moves the press within the normal group only, so Bobble stays pressed in the other
  // one.
  QTest::mouseClick(Find(dialog, kDouble), Qt::LeftButton);
  EXPECT_EQ(Checked(dialog, kDouble), 1);
  EXPECT_EQ(Checked(dialog, kSingle), 0);
  EXPECT_EQ(Checked(dialog, kBobble), 1);
  // A second click must not release the sample, as one per group stays pressed.
  QTest::mouseClick(Find(dialog, kDouble), Qt::LeftButton);
  EXPECT_EQ(Checked(dialog, kDouble), 1);

  // Plain B reaches Bunt and leaves the special group alone; with Shift the same letter reaches
  // Bobble further down.
  Key(&dialog, Qt::Key_B);
  EXPECT_EQ(Checked(dialog, kBunt), 1);
  EXPECT_EQ(Checked(dialog, kDouble), 0);
  EXPECT_EQ(Checked(dialog, kBobble), 1);
  Key(&dialog, Qt::Key_P, Qt::ShiftModifier);
  EXPECT_EQ(Checked(dialog, kPopUp), 1);
  EXPECT_EQ(Checked(dialog, kBobble), 0);
  Key(&dialog, Qt::Key_B, Qt::ShiftModifier);
  EXPECT_EQ(Checked(dialog, kBobble), 1);
  // Either key would press Single if Ctrl or auto-repeat were not filtered out, so Bunt must still
  // be pressed.
  Key(&dialog, Qt::Key_S, Qt::ControlModifier);
  Key(&dialog, Qt::Key_S, {}, true);
  EXPECT_EQ(Checked(dialog, kSingle), 0);
  EXPECT_EQ(Checked(dialog, kBunt), 1);
  // Closing the window counts as Cancel: set-up mode ends and none of the eight colours is
  // written.
  dialog.close();
  EXPECT_FALSE(CTavrixPlayEntryButton::IsSetUpButtonActive());
  EXPECT_EQ(StoredNormal(), std::vector<std::string>(8, "none"));
}

// Follows one colour and the flat flag from choice to storage, then through a second dialog that
// reads them back and restores the defaults.
TEST_F(ButtonColourTest, AChoiceRecoloursItsGroupAndOkStoresEverything) {
  Dlg dialog;
  dialog.show();
  ChooseColour(dialog, 6371, kChosen);  // normal, released background
  // Double is released, because Single starts pressed, so it shows the released background.
  // Dropped Fly, 6362, is released too but belongs to the special group and must keep its own
  // colour.
  EXPECT_EQ(Pixel(Find(dialog, kDouble)), kChosen);
  EXPECT_NE(Pixel(Find(dialog, 6362)), kChosen);
  // A choice alone stores nothing; that waits for OK.
  EXPECT_EQ(StoredNormal(), std::vector<std::string>(8, "none"));
  QTest::mouseClick(Find(dialog, Dlg::kFlatStyle), Qt::LeftButton);
  EXPECT_FALSE(Find<CTavrixButtonST>(dialog, kDouble)->IsFlat());
  EXPECT_FALSE(Find<CTavrixButtonST>(dialog, 6362)->IsFlat());
  testing_support::SaveScreenshot(dialog, TestName());
  QTest::mouseClick(Find(dialog, 1), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(CTavrixPlayEntryButton::IsSetUpButtonActive());
  // OK writes all eight colours, not just the changed one, which is the third entry, normal index
  // 2.
  EXPECT_EQ(StoredNormal(), (std::vector<std::string>{"16777215", "0", std::to_string(kChosen), "0", "16777215", "0",
                                                       "35583", "0"}));
  // Starting at -1, which is neither flag value, proves that the read really delivered the 0.
  int flat = -1;
  CVxRegistry::GetBtnFlat(&flat);
  EXPECT_EQ(flat, 0);

  Dlg again;
  again.show();
  EXPECT_EQ(Find<CColorPickBtnCtrl>(again, 6371)->GetColour(), kChosen);
  // Restoring changes only the display, so OK is needed before the defaults can be read back from
  // the settings.
  QTest::mouseClick(Find(again, Dlg::kRestoreDefaults), Qt::LeftButton);
  EXPECT_TRUE(Find<QCheckBox>(again, Dlg::kFlatStyle)->isChecked());
  QTest::mouseClick(Find(again, 1), Qt::LeftButton);
  EXPECT_EQ(Stored(CVxRegistry::GetBtnColor, 2), "14671839");
  CVxRegistry::GetBtnFlat(&flat);
  EXPECT_EQ(flat, 1);
}

// The colour is visible on the special samples before Cancel, so the empty settings afterwards
// show that it was dropped and not merely never applied.
TEST_F(ButtonColourTest, CancelStoresNothing) {
  Dlg dialog;
  dialog.show();
  ChooseColour(dialog, 6372, kChosen);
  EXPECT_EQ(Pixel(Find(dialog, 6362)), kChosen);
  testing_support::SaveScreenshot(dialog, TestName());
  QTest::mouseClick(Find(dialog, 2), Qt::LeftButton);
  EXPECT_FALSE(CTavrixPlayEntryButton::IsSetUpButtonActive());
  EXPECT_EQ(StoredNormal(), std::vector<std::string>(8, "none"));
}

// Checks loading, restoring, cancelling and storing in the team dialog, with the home and guest
// colours kept apart.
TEST_F(ButtonColourTest, PossessionColoursAreShownOnTheirSamplesAndStoredByOk) {
  Team dialog;
  dialog.show();
  EXPECT_EQ(Checked(dialog, Team::kGuestSelected), 1);
  EXPECT_EQ(Checked(dialog, Team::kHomeSelected), 1);
  EXPECT_EQ(Checked(dialog, Team::kGuestNotSelected), 0);
  for (int id : {Team::kGuestSelected, Team::kGuestNotSelected, Team::kHomeSelected, Team::kHomeNotSelected})
    EXPECT_FALSE(Find<CTavrixButtonST>(dialog, id)->IsFlat()) << id;
  const std::pair<int, uint32_t> pickers[] = {{6615, 16777215}, {6618, 14671839}, {6620, 16777215}, {6622, 14671839},
                                              {6376, 0},        {6377, 0},        {6378, 0},        {6379, 0}};
  for (const auto& [id, colour] : pickers) EXPECT_EQ(Find<CColorPickBtnCtrl>(dialog, id)->GetColour(), colour) << id;
  ChooseColour(dialog, 6622, kChosen);  // home, released background
  EXPECT_EQ(Pixel(Find(dialog, Team::kHomeNotSelected)), kChosen);
  testing_support::SaveScreenshot(dialog, TestName());

  QTest::mouseClick(Find(dialog, Team::kRestoreDefaults), Qt::LeftButton);
  // Restoring must replace the home choice made just before, in the picker as well as on the
  // sample, since OK reads the picker.
  EXPECT_EQ(Find<CColorPickBtnCtrl>(dialog, 6622)->GetColour(), 14671839u);
  ChooseColour(dialog, 6618, kChosen);  // guest, released background
  // Cancel drops the guest choice, so its index stays unstored.
  QTest::mouseClick(Find(dialog, 2), Qt::LeftButton);
  EXPECT_EQ(Stored(CVxRegistry::GetBtnColorGTM, 2), "none");

  // A new dialog repeats the guest choice and ends with OK. The home team was not touched, yet its
  // defaults are stored too, because OK writes both teams.
  Team stored;
  stored.show();
  ChooseColour(stored, 6618, kChosen);
  QTest::mouseClick(Find(stored, 1), Qt::LeftButton);
  EXPECT_EQ(Stored(CVxRegistry::GetBtnColorGTM, 2), std::to_string(kChosen));
  EXPECT_EQ(Stored(CVxRegistry::GetBtnColorHTM, 2), "14671839");
  EXPECT_EQ(Stored(CVxRegistry::GetBtnColorHTM, 1), "0");
}

}  // namespace
