/*
 * Drives a play-by-play view the way a user would and checks that one shot reaches each place that
 * should show it. The starters go in first through the view's mediator, because the shot's jersey
 * is resolved to a player on the field. The shot is then made by a mouse click and typed keys, and
 * compared in the live document, a fresh load of the saved file, the field, the play tree and the
 * statistics list. Fatal assertions leave just the function they are in, so callers check for a
 * fatal failure before going on.
 */
#include "tests/scenarios/PbpShotEntry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include "engine/database/activecomp/PlaybyPlayMediatorClient.h"
#include "engine/foundation/tree/EditorClient.h"
#include "engine/foundation/tree/PlayDialogClient.h"
#include "platform/text/Text.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/testing/NewSocPlay.h"
#include "soccer/ui/entry/DlgBarPlayEntry.h"
#include "soccer/ui/field/WndField.h"

namespace pbp_testing {

namespace {

// The last shot of the document, or null.
CVXSocSegment* LastShot(CTavrixPbpDoc& document) {
  // Each match replaces the one before, so the walk ends with the shot latest in document order.
  CVXSocSegment* shot = nullptr;
  for (IQelLibEditableObject* node = document.GetRoot(); node; node = node->GetNextObject())
    if (auto* play = dynamic_cast<CVXSocSegment*>(node); play && play->GetPlayType() == SOC_PLAY_SHOT) shot = play;
  return shot;
}

}  // namespace

// Index 0 of a line-up must be the keeper; the other players are all entered as defenders.
void EnterStarters(CVXSocViewPbp& view, const std::vector<uint32_t>& home, const std::vector<uint32_t>& visitor) {
  for (const std::vector<uint32_t>* lineup : {&home, &visitor})
    for (size_t i = 0; i < lineup->size(); ++i)
      ASSERT_EQ(view.GetMediator().AddSegment(
                    NewSocPlay(SOC_PLAY_STARTER, i == 0 ? SOC_SUB_POS_GOALKEEPER : SOC_SUB_POS_DEFENDER, {(*lineup)[i]}, 0)),
                1);
}

// Expects a game with its starters entered and no shots yet, since the field and the shooter's row
// must each show exactly one.
void EnterAShotOnTheField(CVXSocViewPbp& view, CTavrixPbpDoc& document, const std::filesystem::path& pbpFile,
                          uint32_t homeTeam, const std::vector<uint32_t>& homeLineup) {
  EXPECT_EQ(GTavrixPlaybyPlayMediatorClient::GetMediator(), &view.GetMediator());
  EXPECT_EQ(GTavrixEditorClient::GetEditor(), &view.GetTree().GetEditor());
  EXPECT_EQ(GTavrixPlayDialogClient::GetDialog(), view.GetEntryBar());
  std::vector<CTavrixDBPlayerRec> onField;
  EXPECT_EQ(view.GetInGamePlayers(TTmID(homeTeam), onField), 11) << "the starters are on the field";

  CVXSocWndField& field = *view.GetFieldWindow();
  CVXSocDlgBarPlayEntry& bar = *view.GetEntryBar();
  const QPoint click(field.width() / 4, field.height() / 2);
  // The expected point comes from the field's own conversion, so the checks hold at any window
  // size. An 800 by 400 field, for example, is clicked at (200, 200).
  const platform::SPoint stored = field.GetField().NormalizePointToCourt(click.x(), click.y());
  ASSERT_GT(stored.x, 0) << "the click is on the pitch";
  QTest::mouseClick(&field, Qt::LeftButton, {}, click);
  auto* possession = bar.findChild<QLineEdit*>("1002");
  ASSERT_NE(possession, nullptr);
  possession->setFocus();
  // Selecting the text first makes the typed 9 replace whatever the box holds instead of being
  // added to it.
  possession->selectAll();
  QTest::keyClicks(possession, "9");
  QTest::keyClick(possession, Qt::Key_Return);
  QApplication::processEvents();

  // The keeper is at index 0 and jerseys 2 to 11 follow, so jersey n is at index n - 1.
  const uint32_t shooter = homeLineup[8];  // jersey 9
  CVXSocSegment* shot = LastShot(document);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->GetPlayer(0).GetValue(), shooter);
  EXPECT_EQ(shot->GetCoordinates().GetPlay(), stored.x);
  EXPECT_EQ(shot->GetCoordinates().GetSubPlay(), stored.y);
  // The file holds the point.
  CTavrixPbpDoc saved(0);
  ASSERT_TRUE(saved.OnOpenDocument(pbpFile));
  CVXSocSegment* savedShot = LastShot(saved);
  ASSERT_NE(savedShot, nullptr);
  EXPECT_EQ(savedShot->GetCoordinates().GetPlay(), stored.x);
  EXPECT_EQ(savedShot->GetCoordinates().GetSubPlay(), stored.y);
  // The field shows it, the tree lists it, the shooter's row counts it.
  ASSERT_EQ(field.GetField().GetShots().GetSize(), 1);
  EXPECT_EQ(field.GetField().GetShots().GetPlayer(0), shooter);
  auto* tree = view.findChild<QTreeWidget*>(QString::number(CVXSocViewPbp::IDC_TREE));
  ASSERT_NE(tree, nullptr);
  // The search is recursive because plays may sit below other items in the tree, and it looks for
  // the shot's exact text.
  EXPECT_FALSE(tree->findItems(QString::fromStdString(shot->GetString()), Qt::MatchExactly | Qt::MatchRecursive)
                   .isEmpty());
  auto* stats = view.findChild<CVXSocPbpStatListCtrl*>(QString::number(CVXSocViewPbp::IDC_HOME_STATS));
  ASSERT_NE(stats, nullptr);
  const int row = stats->FindPlayer(TPlrID(shooter));
  ASSERT_GE(row, 0);
  EXPECT_EQ(platform::Trim(stats->GetCellText(row, 2)), "1") << "Shots";
  auto* lineScore = view.findChild<CVXSocPbpLineScoreListCtrl*>(QString::number(CVXSocViewPbp::IDC_LINE_SCORE));
  ASSERT_NE(lineScore, nullptr);
  EXPECT_EQ(lineScore->GetRowCount(), 2);
}

}  // namespace pbp_testing
