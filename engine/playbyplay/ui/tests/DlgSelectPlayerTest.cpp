/*
 * Runs the player selection dialog in its two forms: choosing among given players, and adding or
 * selecting one for a typed jersey. The dialog is modal, so each test registers a handler before
 * the call; it runs while the dialog is up, finds the controls by object name and clicks one to
 * end it. The call then returns 1 or 0 and, on success, hands the player's id back through its
 * last argument.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "engine/database/teams/testing/TeamsFixture.h"
#include "engine/foundation/types/PlrIDArray.h"
#include "engine/playbyplay/ui/DlgSelectPlayer.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

class DlgSelectPlayerTest : public teams_testing::TeamsTest {
 protected:
  DlgSelectPlayerTest() { testing_support::TestApplication(); }

  // Button "1" accepts and "2" cancels; "6076" adds a player.
  static void Click(QWidget* dialog, const char* button) {
    QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
  }

  CTavrixDBTeamRec m_team = AddTeam("HOM");
  CTavrixDlgSelectPlayer m_dialog;
};

TEST_F(DlgSelectPlayerTest, ChoosesAmongThePlayersWearingTheJersey) {
  const CTavrixDBPlayerRec dunn = AddPlayer(m_team.m_ulTmID, "5", "Dunn", "Di");
  const CTavrixDBPlayerRec cole = AddPlayer(m_team.m_ulTmID, "5", "Cole", "Cy");
  TPlrIDArray players;
  players.Add(TPlrID(dunn.GetAutoNumber()));
  players.Add(TPlrID(cole.GetAutoNumber()));
  players.Add(TPlrID(9999));  // no row: left out
  std::vector<std::string> entries;
  testing_support::OnNextModal([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Select Appropriate Offensive Player");
    EXPECT_EQ(dialog->findChild<QLabel*>("6078")->text(), "Multiple Players with Identical Jerseys\nwere found!");
    // The add button stays hidden when the dialog only chooses among given players.
    EXPECT_FALSE(dialog->findChild<QPushButton*>("6076")->isVisible());
    auto* list = dialog->findChild<QListWidget*>("6077");
    for (int i = 0; i < list->count(); ++i) entries.push_back(list->item(i)->text().toStdString());
    EXPECT_EQ(list->currentRow(), 0);  // the first in order is preselected
    testing_support::SaveScreenshot(*dialog, "DlgSelectPlayerTest.ChoosesAmongThePlayersWearingTheJersey");
    Click(dialog, "1");
  });
  TPlrID chosen;
  EXPECT_EQ(m_dialog.DoGetPlayer(players, "Select Appropriate Offensive Player", chosen), 1);
  // Cole was added second but sorts first by name, so accepting the preselected entry gives Cole.
  EXPECT_EQ(chosen, TPlrID(cole.GetAutoNumber()));
  EXPECT_EQ(entries, (std::vector<std::string>{" 5  Cole, Cy", " 5  Dunn, Di"}));

  testing_support::OnNextModal([&](QWidget* dialog) { Click(dialog, "2"); });
  EXPECT_EQ(m_dialog.DoGetPlayer(players, "", chosen), 0);
}

TEST_F(DlgSelectPlayerTest, AddsAPlayerWithTheTypedJersey) {
  AddPlayer(m_team.m_ulTmID, "9", "Ford", "Fe");
  CTavrixDBPlayerRec preset;
  preset.m_lTmID = static_cast<int32_t>(m_team.m_ulTmID);
  // The jersey comes in left-justified as "7 " and is shown and stored right-justified as " 7".
  preset.m_sNumber = "7 ";
  testing_support::OnNextModal([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Add/Select Appropriate Defensive Player");
    EXPECT_EQ(dialog->findChild<QLabel*>("6078")->text(), "No Players were found\nwith Jersey  7 !");
    auto* list = dialog->findChild<QListWidget*>("6077");
    EXPECT_TRUE(list->selectedItems().empty());  // nothing preselected
    // Accepting without a selection only prompts and leaves the dialog open, so the same handler
    // can go on to add the player.
    Click(dialog, "1");
    EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Please Select a Player before continuing!"});
    EXPECT_TRUE(dialog->isVisible());
    testing_support::SaveScreenshot(*dialog, "DlgSelectPlayerTest.AddsAPlayerWithTheTypedJersey");
    Click(dialog, "6076");
  });
  TPlrID chosen;
  EXPECT_EQ(m_dialog.DoAddOrSelectPlayer(preset, "Add/Select Appropriate Defensive Player", chosen), 1);
  EXPECT_TRUE(chosen.IsValid());
  // The added player gets the typed jersey and the placeholder name "Unknown".
  EXPECT_EQ(QueryOne("SELECT NUMBER || '|' || LASTNAME FROM ROSTERS WHERE PLRID = " + chosen.GetString()),
            " 7|Unknown");

  // A blank jersey returns 0 at once, so no handler is registered for this call.
  preset.m_sNumber = "   ";
  EXPECT_EQ(m_dialog.DoAddOrSelectPlayer(preset, "", chosen), 0);  // no dialog
  // A jersey holds two characters; the third is cut off.
  EXPECT_EQ(CTavrixDlgSelectPlayer::TrimJersey("123"), "12");
}

}  // namespace
