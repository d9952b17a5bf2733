/*
 * Tests the colour button and the report-set buttons against a temporary settings file, with
 * prompts recorded and answered by the fixture instead of a user. The colour tests write to the
 * store through the static setters, load a family into a button and read it back. The report-set
 * tests click real child buttons and compare the calls a fake collections object has logged.
 * Several tests also save a screenshot, so looks can be judged by eye.
 */
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QTest>
#include <string>
#include <vector>

#include "engine/ui/buttons/ButtonST.h"
#include "engine/ui/buttons/PrintOutsCollections.h"
#include "engine/ui/buttons/StaticButtonSet.h"
#include "platform/settings/AppProfile.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace {

// Gives each test its own data folder and prompt recorder, so stored colours and recorded boxes do
// not carry over from one test to the next.
class ButtonsTest : public ::testing::Test {
 protected:
  ButtonsTest() {
    // Qt needs an application object before the first widget is made. The members are built before
    // this body runs, so m_root already has its path.
    testing_support::TestApplication();
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
  }
  // Runs before m_root is destroyed, so the profile no longer points into the folder when that
  // goes away.
  ~ButtonsTest() override { platform::AppProfile::SetIniPath({}); }
  testing_support::ScopedDataRoot m_root;
  platform::ScopedPromptRecorder m_prompt;
};

TEST_F(ButtonsTest, DefaultColoursByIndexAndEditColours) {
  // Colours are 0x00BBGGRR, red in the lowest byte, so yellow reads 00FFFF here and not FFFF00.
  uint32_t colour = 0;
  EXPECT_EQ(CTavrixButtonST::GetDefaultColorEdit(0, &colour), 0u);
  EXPECT_EQ(colour, 0x00F0F0u);  // RGB(240, 240, 0)
  EXPECT_EQ(CTavrixButtonST::GetDefaultColorEdit(2, &colour), 0u);
  EXPECT_EQ(colour, 0x00FFFFu);  // RGB(255, 255, 0)
  EXPECT_EQ(CTavrixButtonST::GetDefaultColorEdit(1, &colour), 0u);
  EXPECT_EQ(colour, 0u);
  // 4 is the first index out of range. The 42 shows that a refused call leaves the output variable
  // unwritten, not merely that it returns 3.
  for (auto get : {CTavrixButtonST::GetDefaultColor, CTavrixButtonST::GetDefaultColorSpecial,
                   CTavrixButtonST::GetDefaultColorEdit, CTavrixButtonST::GetRegColor}) {
    uint32_t untouched = 42;
    EXPECT_EQ(get(4, &untouched), 3u);
    EXPECT_EQ(untouched, 42u);
  }
  CTavrixButtonST button;
  EXPECT_EQ(button.SetColor(4, 0x123456), 3u);
}

// Takes one button through four colour families in turn, so each step must also replace what the
// step before left behind.
TEST_F(ButtonsTest, StoredColoursReachTheButtonAndTeamButtonsAreNeverFlat) {
  ASSERT_EQ(CTavrixButtonST::SetRegColor(2, 0x0000FF), 0u);
  ASSERT_EQ(CTavrixButtonST::SetRegColorHTM(2, 0x00FF00), 0u);
  // The flat setter is expected to answer 1, whereas the colour setters answer 0.
  ASSERT_EQ(CTavrixButtonST::SetRegFlat(0), 1);
  CTavrixButtonST button;
  uint32_t colour = 0;
  button.SetRegColorsToBtn();
  button.GetColor(2, &colour);
  EXPECT_EQ(colour, 0x0000FFu);
  EXPECT_FALSE(button.IsFlat());
  // The stored style goes back to flat, so the two checks of IsFlat that follow can tell a family
  // that reads it from one that ignores it.
  CTavrixButtonST::SetRegFlat(1);
  button.SetRegColorsSpecialToBtn();
  button.GetColor(2, &colour);
  // This test stores no special colour, so this is the value the family gives by itself: red 255,
  // green 138, blue 0.
  EXPECT_EQ(colour, 0x008AFFu);
  EXPECT_TRUE(button.IsFlat());
  button.SetRegColorsToBtnHTm();
  button.GetColor(2, &colour);
  EXPECT_EQ(colour, 0x00FF00u);
  // Not flat although the store still says 1, as the team colours set the style themselves.
  EXPECT_FALSE(button.IsFlat());
  button.SetDefaultColorsEditToBtn();
  button.GetColor(0, &colour);
  EXPECT_EQ(colour, 0x00F0F0u);
}

TEST_F(ButtonsTest, FlatButtonHoversOnlyWhileThePointerIsOver) {
  QWidget window;
  window.resize(200, 60);
  auto* button = new CTavrixButtonST(&window);
  button->setGeometry(10, 10, 80, 30);
  window.show();
  // The enter and leave events are made by hand and sent straight to the button, so the result
  // does not depend on where the real pointer is.
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(15, 15));
  QApplication::sendEvent(button, &enter);
  EXPECT_TRUE(button->IsMouseOver());
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(button, &leave);
  EXPECT_FALSE(button->IsMouseOver());
  // The pointer has already left, so the next enter event tests the guard in enterEvent and not
  // the reset in SetFlat.
  button->SetFlat(false);
  QApplication::sendEvent(button, &enter);
  EXPECT_FALSE(button->IsMouseOver());  // only flat buttons track the pointer
  testing_support::SaveScreenshot(window, "ButtonsTest.FlatButtonHoversOnlyWhileThePointerIsOver");
}

// Puts eight looks side by side for the screenshot. The only check is that a picture was saved;
// the colours themselves are not compared.
TEST_F(ButtonsTest, ColourButtonLooks) {
  QWidget window;
  auto* layout = new QHBoxLayout(&window);
  const std::vector<std::string> captions = {"Normal", "Special", "Home", "Edit", "Checked", "Marked", "Hover", "Off"};
  std::vector<CTavrixButtonST*> buttons;
  for (const std::string& caption : captions) {
    auto* button = new CTavrixButtonST(&window);
    button->setText(QString::fromStdString(caption));
    button->setMinimumSize(70, 30);
    layout->addWidget(button);
    buttons.push_back(button);
  }
  buttons[0]->SetRegColorsToBtn();
  buttons[1]->SetRegColorsSpecialToBtn();
  // The home colours go into the store first, because a button copies them once, when it is told
  // to load them: a green background, A0 in the middle byte, with white text.
  CTavrixButtonST::SetRegColorHTM(2, 0x00A000);
  CTavrixButtonST::SetRegColorHTM(3, 0xFFFFFF);
  buttons[2]->SetRegColorsToBtnHTm();
  buttons[3]->SetDefaultColorsEditToBtn();
  buttons[4]->SetCheck(1);
  buttons[5]->SetCheck(2);
  window.show();
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  // Sent after show(), and only to the sixth index, so just the button captioned Hover is drawn
  // with the pointer over it.
  QApplication::sendEvent(buttons[6], &enter);
  buttons[7]->setEnabled(false);
  EXPECT_FALSE(testing_support::SaveScreenshot(window, "ButtonsTest.ColourButtonLooks").empty());
}

// Logs each call as a short text in order, and reports whatever selection the test puts in
// m_sSelected.
class CFakeCollections : public ITavrixPrintOutsCollections {
 public:
  void AddNewCollection() override { m_calls.push_back("add"); }
  void SaveSelectedCollection(int confirm, int quiet) override {
    // Both arguments go into the text, so "save 1 0" also proves that the button asks for
    // confirmation and is not quiet.
    m_calls.push_back("save " + std::to_string(confirm) + " " + std::to_string(quiet));
  }
  void DeleteSelectedCollection() override { m_calls.push_back("delete"); }
  void SelectPreviousCollection() override { m_calls.push_back("previous"); }
  void SelectNextCollection() override { m_calls.push_back("next"); }
  std::string GetCollectionSelected() const override { return m_sSelected; }
  std::string m_sSelected;
  std::vector<std::string> m_calls;
};

TEST_F(ButtonsTest, ReportSetButtonsLieRightToLeftWithTheirTips) {
  CFakeCollections collections;
  QWidget dialog;
  dialog.resize(200, 40);
  CXQelStaticButtonSet set(collections, &dialog, QRect(10, 8, 130, 24));
  struct Case {
    int id;
    int left;
    const char* tip;
    const char* call;
  };
  // The left edges come from the width of 130: 130 - 25 = 105, then 25 less each time down to 5.
  // Delete has no expected call because its click opens a prompt, which has a test of its own.
  const Case cases[] = {
      {CXQelStaticButtonSet::kNext, 105, "Select Next Set of Reports", "next"},
      {CXQelStaticButtonSet::kPrevious, 80, "Select Previous Set of Reports", "previous"},
      {CXQelStaticButtonSet::kDelete, 55, "Delete Current Set of Reports", nullptr},
      {CXQelStaticButtonSet::kSave, 30, "Save Current Set of Reports", "save 1 0"},
      {CXQelStaticButtonSet::kAdd, 5, "Add New Set of Reports", "add"},
  };
  dialog.show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    CXQelFlatButton* button = set.findChild<CXQelFlatButton*>(QString::number(c.id));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), QRect(c.left, 1, 24, 22));
    EXPECT_EQ(button->toolTip().toStdString(), c.tip);
    // Emptied for each button, so the comparison after the click sees that button's call alone.
    collections.m_calls.clear();
    if (!c.call) continue;
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(collections.m_calls, std::vector<std::string>{c.call});
  }
  EXPECT_FALSE(
      testing_support::SaveScreenshot(dialog, "ButtonsTest.ReportSetButtonsLieRightToLeftWithTheirTips").empty());
}

// Covers the three ways a delete can go: nothing selected, answered No, and answered Yes.
TEST_F(ButtonsTest, DeleteAsksAndDeletesOnlyOnYes) {
  CFakeCollections collections;
  QWidget dialog;
  CXQelStaticButtonSet set(collections, &dialog, QRect(0, 0, 130, 24));
  CXQelFlatButton* erase = set.GetButton(CXQelStaticButtonSet::kDelete);
  QTest::mouseClick(erase, Qt::LeftButton);
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"No collection of reports currently selected.\nDelete Failed!!!"});
  EXPECT_TRUE(collections.m_calls.empty());

  // Any name that is not empty will do; it makes the button ask instead of refusing.
  collections.m_sSelected = "Game Day";
  const std::string question = "Please Verify.\nDo you want to DELETE the current collection of reports?";
  for (platform::MessageAnswer answer : {platform::IDNO, platform::IDYES}) {
    // Drops the boxes of the round before, so exactly one must be there after the click. The
    // answer has to be set before the click, as the prompt is answered during it.
    m_prompt->Clear();
    m_prompt->Answer(answer);
    QTest::mouseClick(erase, Qt::LeftButton);
    ASSERT_EQ(m_prompt->m_boxes.size(), 1u);
    EXPECT_EQ(m_prompt->m_boxes[0].text, question);
    EXPECT_EQ(m_prompt->m_boxes[0].buttons, platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2);
  }
  // The calls are not cleared between the two answers, so a single entry shows that No deleted
  // nothing and Yes deleted once.
  EXPECT_EQ(collections.m_calls, std::vector<std::string>{"delete"});
  testing_support::SaveScreenshot(dialog, "ButtonsTest.DeleteAsksAndDeletesOnlyOnYes");
}

}  // namespace
