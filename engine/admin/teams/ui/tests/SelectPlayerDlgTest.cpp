/*
 * Checks the dialog that settles which player a jersey number means, both when several players
 * share it and when nobody wears it. Its two entry calls run the dialog themselves and return a
 * player id, so a handler is queued before a call that is expected to open it. The returned ids
 * also tell the outcomes apart: choosing among given players yields 0 on cancel, while adding or
 * selecting yields -1 on cancel and 0 when no number was typed.
 */
#include "engine/admin/teams/ui/SelectPlayerDlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

class SelectPlayerDlgTest : public activecomp_testing::ActiveCompTest {
 protected:
  // Widgets need a QApplication, so it is requested before any test brings up a dialog.
  SelectPlayerDlgTest() { testing_support::TestApplication(); }

  static void Click(QWidget* dialog, int id) {
    QTest::mouseClick(dialog->findChild<QPushButton*>(QString::number(id)), Qt::LeftButton);
  }
  // Keeps the list's own order, so comparing the result checks the sorting as well as the texts.
  static std::vector<std::string> Entries(QWidget* dialog) {
    auto* list = dialog->findChild<QListWidget*>(QString::number(CTavrixDlgSelectPlayer::kPlayerList));
    std::vector<std::string> entries;
    for (int i = 0; i < list->count(); ++i) entries.push_back(list->item(i)->text().toStdString());
    return entries;
  }

  CTavrixDlgSelectPlayer m_dialog;
};

TEST_F(SelectPlayerDlgTest, ChoosesAmongThePlayersWearingTheJersey) {
  const CTavrixDBPlayerRec dunn = AddPlayer(m_home, "7", "Dunn", "Di");
  const CTavrixDBPlayerRec cole = AddPlayer(m_home, "07", "Cole", "Cy");
  TPlrIDArray ids;
  // Cole goes in first but Dunn is listed first: the entries are sorted by jersey, and the padded
  // " 7" comes before "07". OK on the preselected first entry therefore returns Dunn.
  ids.Add(TPlrID(cole.GetAutoNumber()));
  ids.Add(TPlrID(dunn.GetAutoNumber()));
  testing_support::OnNextModal([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Select Appropriate Offensive Player");
    EXPECT_EQ(dialog->findChild<QLabel*>("6078")->text(), "Multiple Players with Identical Jerseys\nwere found!");
    EXPECT_FALSE(dialog->findChild<QPushButton*>("6076")->isVisible());
    EXPECT_EQ(Entries(dialog), (std::vector<std::string>{" 7  Dunn, Di", "07  Cole, Cy"}));
    testing_support::SaveScreenshot(*dialog, "SelectPlayerDlgTest.ChoosesAmongThePlayersWearingTheJersey");
    Click(dialog, platform::IDOK);  // the first entry is selected
  });
  EXPECT_EQ(m_dialog.DoGetPlayer(ids, "Select Appropriate Offensive Player", ""), TPlrID(dunn.GetAutoNumber()));

  testing_support::OnNextModal([&](QWidget* dialog) { Click(dialog, platform::IDCANCEL); });
  EXPECT_EQ(m_dialog.DoGetPlayer(ids, "", ""), TPlrID(0));
}

TEST_F(SelectPlayerDlgTest, AddsAPlayerWithTheTypedJersey) {
  AddPlayer(m_home, "9", "Ford", "Fe");
  CTavrixDBPlayerRec typed;
  typed.m_lTmID = static_cast<int32_t>(m_home);
  typed.m_sNumber = "7";
  testing_support::OnNextModal([&](QWidget* dialog) {
    EXPECT_EQ(dialog->findChild<QLabel*>("6078")->text(), "No Players were found\nwith Jersey  7 !");
    // Nobody wears 7, so the whole team is offered, its TM entry included, and no entry is
    // preselected.
    EXPECT_EQ(Entries(dialog), (std::vector<std::string>{" 1   Keeper, Ann", " 9   Ford, Fe", "TM   TEAM,  "}));
    EXPECT_TRUE(dialog->findChild<QListWidget*>("6077")->selectedItems().empty());
    // Without a selection, OK warns and leaves the dialog open, so the same handler can go on to
    // Add New.
    Click(dialog, platform::IDOK);
    EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Please Select a Player before continuing!"});
    EXPECT_TRUE(dialog->isVisible());
    testing_support::SaveScreenshot(*dialog, "SelectPlayerDlgTest.AddsAPlayerWithTheTypedJersey");
    Click(dialog, CTavrixDlgSelectPlayer::kAddNew);
  });
  const TPlrID added = m_dialog.DoAddOrSelectPlayer(typed, "Add/Select Appropriate Defensive Player");
  ASSERT_TRUE(added.IsValid());
  // The typed 7 is stored padded as " 7", and the last name, which was not given, becomes
  // "Unknown".
  EXPECT_EQ(QueryOne("SELECT NUMBER || '|' || LASTNAME FROM ROSTERS WHERE PLRID = " + added.GetString()),
            " 7|Unknown");

  testing_support::OnNextModal([&](QWidget* dialog) { Click(dialog, platform::IDCANCEL); });
  EXPECT_EQ(m_dialog.DoAddOrSelectPlayer(typed, ""), TPlrID(static_cast<uint32_t>(-1)));
  // A number of blanks counts as none typed. No handler is queued here, because the call must
  // return without opening the dialog.
  typed.m_sNumber = "  ";
  EXPECT_EQ(m_dialog.DoAddOrSelectPlayer(typed, ""), TPlrID(0)) << "no dialog";
}

}  // namespace
