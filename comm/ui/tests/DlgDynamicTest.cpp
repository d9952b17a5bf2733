/*
 * Checks a dialog whose selector decides which group of controls is on show. The test dialog lays
 * out two frames beyond its visible area, with controls inside them, on their borders and next to
 * none. Choosing a group moves the controls of its frame onto a placement frame and hides the
 * other group. The tests run this with a combo box and a list, and then with a line edit, which
 * selects nothing.
 */
#include "comm/ui/DlgDynamic.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "comm/ui/tests/CommDialogTest.h"
#include "platform/ui/qt/NamedControl.h"
#include "platform/ui/qt/testing/WidgetDriving.h"

namespace {

// Two frames right of the visible area, a selector of the kind asked for and
// controls inside, on the border of and beside the frames.
class CTestDynamic : public CVxCommDlgDynamic {
 public:
  enum Selector { kCombo, kList, kEdit };
  // 10 is the control that sets the dialog's size, 11 the placement the groups are moved to and 12
  // the selector.
  explicit CTestDynamic(Selector kind) : CVxCommDlgDynamic(9000, 10, 11, 12, nullptr) {
    setWindowTitle("Groups");
    Put(new QFrame(this), 10, 0, 0, 260, 140);
    Put(new QGroupBox(this), 11, 10, 40, 200, 90);
    QWidget* selector = kind == kCombo  ? static_cast<QWidget*>(new QComboBox(this))
                        : kind == kList ? static_cast<QWidget*>(new QListWidget(this))
                                        : static_cast<QWidget*>(new QLineEdit(this));
    Put(selector, 12, 10, 5, 120, kind == kList ? 30 : 24);
    Put(new QGroupBox("First", this), 20, 300, 40, 200, 90);
    // 40 wider and 10 higher than the placement, so this group's controls must be resized as well
    // as moved. The first frame has the placement's size.
    Put(new QGroupBox("Second", this), 30, 520, 40, 240, 100);
    Put(new QLineEdit("one", this), 21, 310, 60, 100, 24);
    Put(new QLabel("one's label", this), 22, 420, 60, 70, 24);
    Put(new QLineEdit("on the border", this), 23, 400, 100, 100, 24);  // right edge on the frame's
    Put(new QLineEdit("two", this), 31, 530, 50, 220, 24);              // stretched by 40 less
    Put(new QLineEdit("on the bottom", this), 32, 530, 116, 100, 24);   // bottom edge on the frame's
    AddGroup(20, "First");
    AddGroup(30, "Second");
  }
  using CVxCommDlgDynamic::IsCurrent;

 private:
  // All positions are in the dialog's own coordinates, and the expected rectangles below are
  // worked out from them.
  void Put(QWidget* control, int id, int x, int y, int width, int height) {
    Named(control, id)->setGeometry(x, y, width, height);
  }
};

using DlgDynamicTest = CommDialogTest;

TEST_F(DlgDynamicTest, TheSelectionShowsExactlyItsFramesControls) {
  for (const CTestDynamic::Selector kind : {CTestDynamic::kCombo, CTestDynamic::kList}) {
    CTestDynamic dialog(kind);
    testing_support::OnNextModal([&](QWidget* shown) {
      const auto visible = [&](int id) { return shown->findChild<QWidget*>(QString::number(id))->isVisible(); };
      // The size of control 10, which cuts off both frames and the controls in them.
      EXPECT_EQ(shown->size(), QSize(260, 140));
      EXPECT_FALSE(visible(10));
      EXPECT_TRUE(visible(11));
      EXPECT_FALSE(visible(20));
      EXPECT_FALSE(visible(30));
      // Just the combo box is checked for showing no group at the start; the list's checks begin
      // once a row is chosen.
      if (kind == CTestDynamic::kCombo) {
        for (int id : {21, 22, 31}) EXPECT_FALSE(visible(id)) << id;
      }
      // In no group: left where they were, outside the dialog.
      EXPECT_EQ(shown->findChild<QWidget*>("23")->geometry(), QRect(400, 100, 100, 24));
      EXPECT_EQ(shown->findChild<QWidget*>("32")->geometry(), QRect(530, 116, 100, 24));
      if (kind == CTestDynamic::kCombo) {
        auto* combo = shown->findChild<QComboBox*>("12");
        ASSERT_EQ(combo->count(), 2);
        testing_support::ChooseComboIndex(combo, 1);
      } else {
        auto* list = shown->findChild<QListWidget*>("12");
        ASSERT_EQ(list->count(), 2);
        list->setFocus();
        list->setCurrentRow(1);
      }
      EXPECT_TRUE(visible(31));
      EXPECT_FALSE(visible(21));
      EXPECT_EQ(dialog.IsCurrent(31), 1);
      // 32 ends at 116 + 24 = 140, exactly the frame's bottom at 40 + 100. Touching the border is
      // not inside, so it belongs to no group.
      EXPECT_EQ(dialog.IsCurrent(32), 0);
      // Moved onto the placement, kept distances to each edge.
      EXPECT_EQ(shown->findChild<QWidget*>("31")->geometry(), QRect(20, 50, 180, 14));
      if (kind == CTestDynamic::kCombo) {
        testing_support::ChooseComboIndex(shown->findChild<QComboBox*>("12"), 0);
      } else {
        shown->findChild<QListWidget*>("12")->setCurrentRow(0);
      }
      EXPECT_TRUE(visible(21));
      EXPECT_TRUE(visible(22));
      EXPECT_FALSE(visible(31));
      EXPECT_EQ(dialog.IsCurrent(21), 1);
      EXPECT_EQ(dialog.IsCurrent(23), 0);
      // Frame and placement are equally large, so the control just moves left by 290 and keeps its
      // size.
      EXPECT_EQ(shown->findChild<QWidget*>("21")->geometry(), QRect(20, 60, 100, 24));
      testing_support::SaveScreenshot(*shown, std::string("DlgDynamicTest.TheSelectionShowsExactlyItsFramesControls") +
                                                  (kind == CTestDynamic::kCombo ? "Combo" : "List"));
    });
    dialog.DoModal();
  }
}

// A line edit is no selector the dialog can read, so both groups stay hidden and no control counts
// as current.
TEST_F(DlgDynamicTest, AnotherKindOfSelectorShowsNoGroup) {
  CTestDynamic dialog(CTestDynamic::kEdit);
  testing_support::OnNextModal([&](QWidget* shown) {
    for (int id : {21, 22, 31}) EXPECT_FALSE(shown->findChild<QWidget*>(QString::number(id))->isVisible()) << id;
    EXPECT_EQ(dialog.IsCurrent(21), 0);
    EXPECT_EQ(dialog.IsCurrent(31), 0);
  });
  dialog.DoModal();
}

}  // namespace
