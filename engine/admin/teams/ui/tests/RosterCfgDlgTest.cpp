/*
 * Runs the roster dialog modally and works it from a handler queued with OnNextModal, which clicks
 * and checks while DoModal is still waiting. Every handler therefore has to end by closing the
 * dialog, or the test would hang. The first tests cover editing and deleting against the ROSTERS
 * table. The later ones put a recording view in front of an open game and check which teams it is
 * told to reload after a roster change.
 */
#include "engine/admin/teams/ui/RosterCfgDlg.h"
#include "engine/admin/teams/ui/SelectPlayerDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/shell/views/TavrixViewFactory.h"
#include "engine/shell/views/ViewArea.h"
#include "platform/settings/AppProfile.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

// A game view that keeps the teams whose player controls it was told to reload.
class RecordingView : public CTavrixView {
 public:
  // Keeps a reference to a list owned elsewhere, so that list must outlive the view.
  explicit RecordingView(std::vector<uint32_t>& teams) : CTavrixView(104), m_teams(teams) {}
  void UpdateViewPlayerControls(uint32_t team) override { m_teams.push_back(team); }

 private:
  std::vector<uint32_t>& m_teams;
};

// Supplies the same recording view for any entry mode. The list lives here and not in the view,
// because the test gives up the view's ownership on creation but can still read what was reported.
class RecordingFactory : public CTavrixViewFactory {
 public:
  std::unique_ptr<CTavrixView> NewView(eEntryMode) override { return std::make_unique<RecordingView>(m_teams); }
  int GetWndResource(eEntryMode) override { return 104; }
  std::vector<uint32_t> m_teams;
};

class RosterCfgDlgTest : public activecomp_testing::ActiveCompTest {
 protected:
  RosterCfgDlgTest() {
    // The profile is pointed into the test's own directory before the settings below are written;
    // the destructor clears the path again for whatever runs next.
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
    CVxRegistry().SetLastOpenSeason(kSeason);
    CVxRegistry().SetShowJerseyOrder(&kJerseyOrder);
  }
  ~RosterCfgDlgTest() override { platform::AppProfile::SetIniPath({}); }

  template <class T = QWidget>
  static T* Find(QWidget* dialog, int id) {
    // Controls carry their numeric id, in decimal, as object name. With the default type the
    // search accepts any kind of widget, which is enough for key events and state checks.
    T* control = dialog->findChild<T*>(QString::number(id));
    EXPECT_NE(control, nullptr) << id;
    return control;
  }
  static void Click(QWidget* dialog, int id) { QTest::mouseClick(Find<QPushButton>(dialog, id), Qt::LeftButton); }
  static void ClickPlayer(QWidget* dialog, int row) {
    auto* list = Find<QListWidget>(dialog, CTavrixDlgRosterCfg::kPlayerList);
    // A list receives the mouse through its viewport, so the click goes there, to the middle of
    // the row's rectangle.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }
  static void Type(QWidget* dialog, int id, const QString& text) {
    auto* edit = Find<QLineEdit>(dialog, id);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }
  static std::string Text(QWidget* dialog, int id) { return Find<QLineEdit>(dialog, id)->text().toStdString(); }

  // A named constant because SetShowJerseyOrder takes a pointer and needs an object to point to.
  static constexpr int kJerseyOrder = 0;
  // Obtained in this base class, so the application exists before RosterViewTest constructs its
  // QWidget member.
  QApplication& m_application = testing_support::TestApplication();
};

TEST_F(RosterCfgDlgTest, EditsAPlayerAndClosesOnlyByClose) {
  const uint32_t plrid = AddPlayer(m_home, "9", "Nine", "Nina").GetAutoNumber();
  AddPlayer(m_home, "12", "Twelve", "Tom");
  // The player id 0 opens the dialog with nobody current, which is why the number field is
  // disabled until a row is clicked.
  CTavrixDlgRosterCfg dialog({"F", "MF", "D", "G"}, nullptr, "", m_home, 0);
  bool closed = false;
  testing_support::OnNextModal([&](QWidget* shown) {
    EXPECT_EQ(shown->windowTitle(), "Configure Rosters - Season Fall '24 has 2 Teams");
    // The three are the fixture's goalkeeper with number 1, Nina and Tom, so Nina is in row 1. The
    // team's own TM entry is not counted.
    EXPECT_EQ(Find<QLabel>(shown, CTavrixDlgRosterCfg::kPlayersListed)->text(), "3 Players Listed");
    EXPECT_FALSE(Find(shown, CTavrixDlgRosterCfg::kNumber)->isEnabled());
    ClickPlayer(shown, 1);  // " 9\tNine, Nina"
    EXPECT_EQ(Text(shown, CTavrixDlgRosterCfg::kNumber), " 9");
    // Numbers are padded to two places: the step leads from " 9" to "10", and the 7 typed further
    // down is stored as " 7".
    QTest::keyClicks(Find(shown, CTavrixDlgRosterCfg::kNumber), "+");  // the key steps the number
    EXPECT_EQ(Text(shown, CTavrixDlgRosterCfg::kNumber), "10");
    QTest::keyClick(Find(shown, CTavrixDlgRosterCfg::kNumber), Qt::Key_X);  // digits only
    EXPECT_EQ(Text(shown, CTavrixDlgRosterCfg::kNumber), "10");
    Type(shown, 6039, "Ninety");
    QTest::keyClick(Find(shown, 6039), Qt::Key_Escape);  // shows the stored values again
    EXPECT_EQ(Text(shown, 6039), "Nine");
    EXPECT_TRUE(shown->isVisible());
    Type(shown, 6039, "Ninety");
    Type(shown, CTavrixDlgRosterCfg::kNumber, "7");
    QTest::keyClick(Find(shown, 6039), Qt::Key_Return);  // saves, unasked
    EXPECT_TRUE(m_prompt->Texts().empty());
    EXPECT_EQ(QueryOne("SELECT NUMBER || LASTNAME FROM ROSTERS WHERE PLRID = " + std::to_string(plrid)), " 7Ninety");
    EXPECT_EQ(Find<QListWidget>(shown, CTavrixDlgRosterCfg::kPlayerList)->currentItem()->text(), " 7\tNinety, Nina");
    testing_support::SaveScreenshot(*shown, "RosterCfgDlgTest.EditsAPlayerAndClosesOnlyByClose");
    shown->close();  // no close box: stays
    EXPECT_TRUE(shown->isVisible());
    Click(shown, CTavrixDlgRosterCfg::kClose);
    // Read inside the handler, while the dialog object is still in use by DoModal.
    closed = !shown->isVisible();
  });
  EXPECT_EQ(dialog.DoModal(), platform::IDOK);
  EXPECT_TRUE(closed);
}

TEST_F(RosterCfgDlgTest, TheDeleteKeyDeletesTheSelectedPlayer) {
  const uint32_t plrid = AddPlayer(m_home, "9", "Gone").GetAutoNumber();
  // Passing the player's id makes that player current at once, so the Delete key has a target
  // without a click in the list.
  CTavrixDlgRosterCfg dialog({}, nullptr, "Fall", m_home, plrid);
  testing_support::OnNextModal([&](QWidget* shown) {
    EXPECT_EQ(Text(shown, 6039), "Gone") << "the given player is current";
    m_prompt->Answer(platform::IDYES);
    QTest::keyClick(Find(shown, CTavrixDlgRosterCfg::kPlayerList), Qt::Key_Delete);
    EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Are You Sure You Want To Delete Selected Player?"});
    Click(shown, CTavrixDlgRosterCfg::kClose);
  });
  dialog.DoModal();
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM ROSTERS WHERE PLRID = " + std::to_string(plrid)), "0");
}

// The open game's view in front, which keeps the teams it reloads.
class RosterViewTest : public RosterCfgDlgTest {
 protected:
  // The factory must be set before SwitchToView, which needs it to create the view. The area is a
  // child of m_window and is deleted with it.
  RosterViewTest() {
    const CTavrixDBCompRec game = AddGame(CS_INCOMPLETE);
    EXPECT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
    auto* area = new CTavrixViewArea(&m_window);
    area->SetViewFactory(&m_factory);
    area->SwitchToView(EM_BOX_GAME_TOTALS);
    m_window.show();
  }
  // Declared before m_window so that it is destroyed after it: the views inside the window refer
  // to this factory's list.
  RecordingFactory m_factory;
  QWidget m_window;
};

TEST_F(RosterViewTest, CloseHasTheViewReloadTheOpenGamesChangedTeam) {
  CTavrixDlgRosterCfg dialog({}, nullptr, "", m_home, m_homeKeeper.GetAutoNumber());
  testing_support::OnNextModal([&](QWidget* shown) {
    Type(shown, CTavrixDlgRosterCfg::kNumber, "33");
    Click(shown, CTavrixDlgRosterCfg::kSave);
    Click(shown, CTavrixDlgRosterCfg::kClose);
  });
  dialog.DoModal();
  // Save and Close were both clicked, but the team is reported a single time.
  EXPECT_EQ(m_factory.m_teams, std::vector<uint32_t>{m_home});
}

TEST_F(RosterViewTest, APlayerAddedInLiveEntryHasTheViewReloadItsTeam) {
  CTavrixDlgSelectPlayer selection;
  CTavrixDBPlayerRec typed;
  typed.m_lTmID = static_cast<int32_t>(m_visitor);
  typed.m_sNumber = "44";
  testing_support::OnNextModal([&](QWidget* shown) { Click(shown, CTavrixDlgSelectPlayer::kAddNew); });
  const TPlrID added = selection.DoAddOrSelectPlayer(typed, "");
  EXPECT_TRUE(added.IsValid());
  EXPECT_EQ(m_factory.m_teams, std::vector<uint32_t>{m_visitor});
  // The open game knows the new player too, not just the roster table.
  EXPECT_EQ(Game()->GetJerseyNumber(added), "44");
}

}  // namespace
