// The shot-chart pages and images of a game entered play by play: two halves
// and an overtime with shots at set field points, read back as pages (equal
// to golden pages), as images through Qt's reader, and with or without the
// soccer mediator that the play-by-play view makes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/database/activecomp/PlaybyPlayMediatorClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/opengame/testing/ScopedOpenGameRoles.h"
#include "engine/foundation/tree/ActiveCompDocument.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/types/Installed.h"
#include "platform/graphics/ImageSize.h"
#include "platform/settings/AppProfile.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/reports/shotchart/PoScIndividual.h"
#include "soccer/reports/shotchart/PoScTeam.h"
#include "soccer/sport/field/testing/SocFieldGameFixture.h"
#include "tests/support/LeakCheckWithoutTls.h"


namespace {

namespace fs = std::filesystem;
using platform::Format;

// Seconds in a half, 2700. Shot times run on from the start of the game, so kHalf + 60 is one
// minute into the second half and 2 * kHalf + 60 one minute into the overtime.
constexpr int32_t kHalf = 45 * 60;

// The first value of a JPEG file's first quantization table (libjpeg scales
// its base 16: 10 at quality 70, 8 at Qt's default 75); -1 without one.
int FirstQuantizationValue(const std::string& bytes) {
  // The marker's two bytes are followed by a two-byte length and one byte for precision and table
  // number, so the first table value lies five bytes after the marker's start. A file cut off
  // before that byte also gives -1.
  const size_t marker = bytes.find("\xFF\xDB");
  if (marker == std::string::npos || marker + 5 >= bytes.size()) return -1;
  // Without the cast a table value above 127 would come out negative where char is signed, and
  // could be taken for the -1 of a missing table.
  return static_cast<unsigned char>(bytes[marker + 5]);
}

// The pixels of an image file, as the platform reads it.
struct SImage {
  platform::CBitmap image;
  std::string format;
  explicit SImage(const fs::path& file) { platform::ReadImageFile(file, image, format); }
  // True when every channel of the pixel is within the margin of the colour.
  bool Near(int x, int y, platform::ARGB colour, int margin = 40) const {
    // The margin allows for JPEG, which does not keep exact colours. With the default 40 a channel
    // passes for black up to 40 and for white from 215. Alpha is not compared.
    const platform::ARGB pixel = image.GetPixel(x, y);
    for (int shift : {16, 8, 0})
      if (std::abs(Channel(pixel, shift) - Channel(colour, shift)) > margin) return false;
    return true;
  }
  bool IsGrass(int x, int y) const {
    // Green has to lead both red and blue by more than 40. A black or white marker has nearly
    // equal channels and so fails, which lets the tests tell a drawn shot from empty field.
    const platform::ARGB pixel = image.GetPixel(x, y);
    return Channel(pixel, 8) > Channel(pixel, 16) + 40 && Channel(pixel, 8) > Channel(pixel, 0) + 40;
  }
  static int Channel(platform::ARGB colour, int shift) { return static_cast<int>((colour >> shift) & 0xFF); }
};

constexpr platform::ARGB kBlack = 0xFF000000;
constexpr platform::ARGB kWhite = 0xFFFFFFFF;

// Each test gets a freshly entered game, an ini file of its own under m_root and the selection of
// all periods. The tests then export pages into m_folder and read the files back.
class ShotChartTest : public soc_field_testing::SocFieldGameTest {
 protected:
  ShotChartTest() : m_folder(GTavrixNameGenerator::GetShotChartPath()) {
    testing_support::TestApplication();
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
    m_third = AddTeam("TRD").m_ulTmID;
    // The abbreviation holds markup characters and the player's name below an umlaut and an
    // apostrophe, so the golden pages also fix how such text is printed. The doubled quote in
    // O''Neil is SQL's way to write one.
    Execute(Format("UPDATE TEAMS SET ABBREV = '<b>&', TEAMSHORT = 'Hawks' WHERE TMID = %u", m_home));
    Execute(Format("UPDATE TEAMS SET TEAMSHORT = 'Owls' WHERE TMID = %u", m_visitor));
    Execute(Format("UPDATE ROSTERS SET FIRSTNAME = 'J\xc3\xb6rg', LASTNAME = 'O''Neil' WHERE PLRID = %u", Player()));
    // The names were changed by SQL behind the game's back; the game has to take them over before
    // plays are entered.
    EXPECT_EQ(Game()->UpdateTeams(), 1);
    EXPECT_EQ(Game()->UpdateRosters(0), 1);
    EnterGame();
    // The report is a temporary and is gone after this statement, so only what the call stores
    // outside it can matter to the tests. The period selection is set after it, with 0 for all
    // periods.
    CVXSocPoScTeamBoth(600).InitializeFromInGame(1);
    SetPeriods("0");
    fs::create_directories(m_folder);
  }
  // The ini path is set for the whole process, so it is cleared here; a later test would otherwise
  // still point into this test's folder.
  ~ShotChartTest() override { platform::AppProfile::SetIniPath({}); }

  // P, the home player named Jörg O'Neil: 3 shots and a goal; B and C 2
  // shots, D one; E only the post.
  uint32_t Player() const { return Shooter(m_home, 9); }
  uint32_t B() const { return Shooter(m_home, 8); }
  uint32_t C() const { return Shooter(m_home, 7); }
  uint32_t D() const { return Shooter(m_home, 6); }
  uint32_t E() const { return Shooter(m_home, 5); }

  // First half: P's goal at (1200, 1350), B's saved shot at (1200, 700), a
  // visitor goal at (1200, 700), P's corner kick and penalty kick. Second
  // half: shots of P, B, C and D, E's post. Overtime: P and C.
  void EnterGame() {
    // A failing ASSERT leaves only EnterGame, not the constructor that called it. GoogleTest does
    // not run the body of a test whose constructor had a fatal failure, so no test works on a
    // half-entered game.
    ASSERT_EQ(EnterShot(SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, Player(), 1200, 1350, 300), 1);
    ASSERT_EQ(EnterShot(SOC_PLAY_SHOT, SOC_SUB_SAVED_BY_GOALKEEPER, B(), 1200, 700, 400), 1);
    // Lies on the very field point of B's shot. The home team's chart must be white there, so a
    // visitor goal drawn by mistake would show as black, and on the chart of both teams the
    // mirroring has to part the two.
    ASSERT_EQ(EnterShot(SOC_PLAY_GOAL, SOC_SUB_GOAL_HEADED, Shooter(m_visitor), 1200, 700, 500), 1);
    ASSERT_EQ(EnterShot(SOC_PLAY_CORNER_KICK, SOC_SUB_NONE, Player(), 150, 2500, 600), 1);
    ASSERT_EQ(EnterShot(SOC_PLAY_PENALTY_KICK, SOC_SUB_PK_SAVED, Player(), 500, 1100, 700), 1);

    ASSERT_EQ(m_mediator.AddPeriod(new CVXSocPeriod(0)), 1);
    m_mediator.UsePreviousStarters();
    ASSERT_EQ(EnterShot(SOC_PLAY_SHOT, SOC_SUB_WIDE, Player(), 1000, 1000, kHalf + 60), 1);
    ASSERT_EQ(EnterShot(SOC_PLAY_SHOT, SOC_SUB_HIGH, B(), 900, 1500, kHalf + 120), 1);
    ASSERT_EQ(EnterShot(SOC_PLAY_SHOT, SOC_SUB_WIDE, C(), 800, 1200, kHalf + 180), 1);
    ASSERT_EQ(EnterShot(SOC_PLAY_SHOT, SOC_SUB_SAVED_BY_GOALKEEPER, D(), 700, 1800, kHalf + 240), 1);
    // A shot on the post counts neither as on goal nor as off goal, so E must get no panel among
    // the player charts.
    ASSERT_EQ(EnterShot(SOC_PLAY_SHOT, SOC_SUB_POST, E(), 600, 1350, kHalf + 300), 1);

    ASSERT_EQ(m_mediator.AddPeriod(new CVXSocPeriod(0)), 1);
    m_mediator.UsePreviousStarters();
    ASSERT_EQ(EnterShot(SOC_PLAY_SHOT, SOC_SUB_SAVED_BY_GOALKEEPER, Player(), 1100, 1100, 2 * kHalf + 60), 1);
    ASSERT_EQ(EnterShot(SOC_PLAY_SHOT, SOC_SUB_WIDE, C(), 1300, 900, 2 * kHalf + 120), 1);
    ClearLogs();
  }

  // The selection is kept in the registry and not handed to a report, so it has to be set before
  // Export is called.
  static void SetPeriods(const std::string& periods) { CVxRegistry().PoSetSelPeriodsArray(periods, ""); }

  // Writes the report for the team (and player): its result; the page's path
  // in m_sPage.
  template <class Report>
  int Export(int reportID, uint32_t team, uint32_t player = 0) {
    // Each call makes a report of its own, so shots loaded for one page cannot reach the next. The
    // player has to be set before ExportFile, which names the page after him; player 0 leaves him
    // unset, as the team reports need.
    Report report(reportID);
    if (player) report.SetPlayerForReport(TPlrID(player));
    const int written = report.ExportFile(0, TTmID(team));
    m_sPage = report.GetFilePath();
    return written;
  }
  // Every page of the game's home side with all periods.
  void ExportAll() {
    // Report 600 gets team 0, as its page is named after the game. The panels page has to stay
    // last: m_sPage keeps the path of the latest export, and the golden-page test expects that
    // page there.
    ASSERT_EQ(Export<CVXSocPoScTeamBoth>(600, 0), 1);
    ASSERT_EQ(Export<CVXSocPoScTeamSingle>(601, m_home), 1);
    ASSERT_EQ(Export<CVXSocPoScTeamSingle>(602, m_visitor), 1);
    ASSERT_EQ(Export<CVXSocPoScIndividual>(603, m_home, Player()), 1);
    ASSERT_EQ(Export<CVXSocPoScIndividualAll>(605, m_home), 1);
  }

  std::string File(const std::string& name) const { return testing_support::ReadFile(m_folder / name); }
  static std::string Golden(const std::string& name) {
    return testing_support::ReadFile(fs::path(VX_SHOTCHART_TEST_DATA) / name);
  }
  // The page with the game's ids put back as the golden pages name them:
  // "<game>", "<home>", "<visitor>", "<player>" and each panel's "<panel k>".
  std::string Normalized(const std::string& name) const {
    // Database ids are not fixed, so the golden pages hold letters. A player id 57 turns
    // "_57.jpeg" into "_P.jpeg". The underscore and the extension belong to the searched text, so
    // that id 5 is not found inside "_15.jpeg".
    std::string page = File(name);
    const std::pair<uint32_t, std::string> ids[] = {
        {Player(), "P"}, {B(), "B"}, {C(), "C"}, {D(), "D"}, {m_home, "H"}, {m_visitor, "V"}, {m_comp, "G"}};
    for (const auto& [id, tag] : ids) {
      for (const std::string& form : {Format("_%u.jpeg", id), Format("_%u.html", id)}) {
        const std::string replacement = "_" + tag + form.substr(form.find('.'));
        // The search goes on from the place just replaced. It ends because the new text has a
        // letter where the searched one has digits and so cannot match again.
        for (size_t at = page.find(form); at != std::string::npos; at = page.find(form, at))
          page.replace(at, form.size(), replacement);
      }
    }
    return page;
  }

  const fs::path m_folder;
  // A team that does not play in the game, for the page without any rows.
  uint32_t m_third = 0;
  std::string m_sPage;
};

TEST_F(ShotChartTest, AllPeriodsPagesAreTheGoldenPages) {
  ExportAll();
  const struct {
    std::string page;
    const char* golden;
  } cases[] = {
      {Format("sc_tmb0_%u.html", m_comp), "sc_tmb0_G.golden.html"},
      {Format("sc_tm0_%u.html", m_home), "sc_tm0_H.golden.html"},
      {Format("sc_tm0_%u.html", m_visitor), "sc_tm0_V.golden.html"},
      {Format("sc_ind0_%u.html", Player()), "sc_ind0_P.golden.html"},
      {Format("sc_indall0_%u.html", m_home), "sc_indall0_H.golden.html"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    ASSERT_TRUE(fs::exists(m_folder / c.page));
    EXPECT_EQ(Normalized(c.page), Golden(c.golden));
  }
  EXPECT_EQ(m_sPage, (m_folder / Format("sc_indall0_%u.html", m_home)).string());
}

TEST_F(ShotChartTest, SelectedPeriodsNameTheFilesAndCountOnlyThem) {
  // The spaces around the list must do no harm, and the first period selected, 2, gives the files
  // their number: sc_tm2.
  SetPeriods(" 2,3 ");
  ASSERT_EQ(Export<CVXSocPoScTeamSingle>(601, m_home), 1);
  const std::string page = File(Format("sc_tm2_%u.html", m_home));
  ASSERT_FALSE(page.empty());
  EXPECT_TRUE(fs::exists(m_folder / Format("sc_tm2_%u.jpeg", m_home)));
  EXPECT_EQ(page.find(">1st<"), std::string::npos);
  EXPECT_NE(page.find(">2nd<"), std::string::npos);
  EXPECT_NE(page.find(">OT1<"), std::string::npos);
  // The score by periods belongs to pages of all periods, so a selection must leave it out.
  EXPECT_EQ(page.find("SCORE BY PERIODS"), std::string::npos);
  // The first half's goal and shot are not drawn.
  const SImage chart(m_folder / Format("sc_tm2_%u.jpeg", m_home));
  EXPECT_TRUE(chart.IsGrass(195, 173));
  EXPECT_TRUE(chart.IsGrass(289, 173));
}

TEST_F(ShotChartTest, ASelectionOfTheSameFirstPeriodWritesTheSameFiles) {
  // Period 2 alone gives the same file names as the selection 2,3, since only the first period is
  // in the name. The missing OT1 heading shows that the page still follows the whole selection.
  SetPeriods("2");
  ASSERT_EQ(Export<CVXSocPoScTeamSingle>(601, m_home), 1);
  EXPECT_EQ(m_sPage, (m_folder / Format("sc_tm2_%u.html", m_home)).string());
  EXPECT_TRUE(fs::exists(m_folder / Format("sc_tm2_%u.jpeg", m_home)));
  const std::string page = File(Format("sc_tm2_%u.html", m_home));
  EXPECT_NE(page.find(">2nd<"), std::string::npos);
  EXPECT_EQ(page.find(">OT1<"), std::string::npos);
}

TEST_F(ShotChartTest, ThePeriodCriterionTakesOnlyTheNumbersOfTheSetting) {
  // Only the leading 2 may count, although a 1 follows in the text. Put into the query as it
  // stands, the condition would hold for any period, and the 1st and OT1 headings would appear.
  SetPeriods("2) OR (1=1");
  ASSERT_EQ(Export<CVXSocPoScTeamSingle>(601, m_home), 1);
  const std::string page = File(Format("sc_tm2_%u.html", m_home));
  EXPECT_EQ(page.find(">1st<"), std::string::npos);
  EXPECT_EQ(page.find(">OT1<"), std::string::npos);
  EXPECT_NE(page.find(">2nd<"), std::string::npos);
}

TEST_F(ShotChartTest, ImagesHaveTheirSizesQualityAndMarkers) {
  ExportAll();
  const struct {
    std::string name;
    int width, height;
  } sizes[] = {
      {"sc_tmb0.jpeg", 499, 312},
      {Format("sc_tm0_%u.jpeg", m_home), 390, 312},
      {Format("sc_ind0_%u.jpeg", Player()), 390, 312},
      {Format("sc_indall0_%u.jpeg", Player()), 172, 137},
      {Format("sc_indall0_%u.jpeg", D()), 172, 137},
      {"scLegend.jpeg", 148, 18},
  };
  for (const auto& s : sizes) {
    SCOPED_TRACE(s.name);
    const SImage image(m_folder / s.name);
    EXPECT_EQ(image.format, "jpeg");
    EXPECT_EQ(image.image.GetWidth(), s.width);
    EXPECT_EQ(image.image.GetHeight(), s.height);
    EXPECT_EQ(FirstQuantizationValue(File(s.name)), 10) << "quality 70, not Qt's default";
  }
  EXPECT_FALSE(fs::exists(m_folder / Format("sc_indall0_%u.jpeg", E()))) << "the post-only player has no panel";

  // Goals are drawn black and other shots white. P's goal at field y 1350 falls on 195, the middle
  // of the 390 pixels; B's shot at y 700 falls to the right of it, on the same height because both
  // have field x 1200.
  const SImage team(m_folder / Format("sc_tm0_%u.jpeg", m_home));
  EXPECT_TRUE(team.Near(195, 173, kBlack)) << "the goal";
  EXPECT_TRUE(team.Near(289, 173, kWhite)) << "the shot";
  EXPECT_TRUE(team.IsGrass(40, 200));

  // Both shots were entered at the same field point, and the visitor's is turned about the image's
  // centre: 499 - 139 = 360 and 312 - 81 = 231.
  const SImage both(m_folder / "sc_tmb0.jpeg");
  EXPECT_TRUE(both.Near(139, 81, kWhite)) << "the home shot";
  EXPECT_TRUE(both.Near(360, 231, kBlack)) << "the visitor's goal, mirrored";

  // The abbreviations in white in their boxes near the bottom: left of the
  // centre line the home team's, right of it the visitor's.
  const auto whitePixels = [&both](int left) {
    int count = 0;
    for (int y = 312 - 26; y < 312 - 1; ++y)
      for (int x = left; x < left + 80; ++x) count += both.Near(x, y, kWhite, 50) ? 1 : 0;
    return count;
  };
  // The centre line is near x = 249. The two strips cover 159 to 238 and 259 to 338, so the line
  // itself is not counted as lettering, and each abbreviation must bring more than 20 white pixels
  // of its own.
  EXPECT_GT(whitePixels(249 - 90), 20);
  EXPECT_GT(whitePixels(249 + 10), 20);

  const SImage legend(m_folder / "scLegend.jpeg");
  // JPEG keeps no transparency, so white corners show that the legend's background was really
  // painted.
  for (const auto& [x, y] : {std::pair{0, 0}, {147, 0}, {0, 17}, {147, 17}})
    EXPECT_TRUE(legend.Near(x, y, kWhite, 12)) << x << "," << y;
}

TEST_F(ShotChartTest, CornerAndPenaltyKicksAreNotDrawnAndAPanelShowsItsPlayerOnly) {
  ExportAll();
  // This field is set up like the one in CVXSocPoScTeamSingle, half and turned by 270 degrees, to
  // work out where a field point lands in the saved image.
  CVXSocGdiField field;
  field.SetFullField(0);
  field.SetRotation(270);
  field.SetClientRect({0, 0, 610, 322});
  // The saved image holds just the field's rectangle, not the whole client area, so the
  // rectangle's left and top are taken off.
  const auto pixel = [&field](int32_t x, int32_t y) {
    const platform::SPoint point = field.FieldToClient(x, y);
    return std::pair{point.x - field.GetFieldRect().left, point.y - field.GetFieldRect().top};
  };
  const SImage team(m_folder / Format("sc_tm0_%u.jpeg", m_home));
  for (const auto& [x, y] : {pixel(150, 2500), pixel(500, 1100)}) EXPECT_TRUE(team.IsGrass(x, y)) << x << "," << y;
  // Ties the computed pixels to the fixed ones used in the other tests. If the client size above
  // no longer fitted the report's chart, the grass checks could look at the wrong spots and still
  // pass; this line would fail.
  EXPECT_EQ(pixel(1200, 1350), (std::pair{195, 173}));

  // The lambda pixel holds the field by reference and would answer in panel coordinates from here
  // on, so checks of the large chart have to stand above this line.
  field.SetClientRect({0, 0, 182, 171});
  const auto panelPixel = [&field](int32_t x, int32_t y) {
    const platform::SPoint point = field.FieldToClient(x, y);
    return std::pair{point.x - field.GetFieldRect().left, point.y - field.GetFieldRect().top};
  };
  const SImage own(m_folder / Format("sc_indall0_%u.jpeg", D()));
  const auto [dx, dy] = panelPixel(700, 1800);
  // The wider margin of 60 suits the small panel, where a marker covers few pixels and JPEG mixes
  // it more with the grass.
  EXPECT_TRUE(own.Near(dx, dy, kWhite, 60)) << "D's own shot";
  // The panels are drawn from one load of the whole team's shots, so each must pick out its own
  // player's. P's goal would show here if that choice failed.
  const auto [px, py] = panelPixel(1200, 1350);
  EXPECT_TRUE(own.IsGrass(px, py)) << "P's goal is not on D's panel";
}

TEST_F(ShotChartTest, PagesAndImagesAreTheSameWithoutTheMediator) {
  ExportAll();
  const std::vector<std::string> names = {
      Format("sc_tmb0_%u.html", m_comp), "sc_tmb0.jpeg",
      Format("sc_tm0_%u.html", m_home), Format("sc_tm0_%u.jpeg", m_home),
      Format("sc_ind0_%u.html", Player()), Format("sc_ind0_%u.jpeg", Player()),
      Format("sc_indall0_%u.html", m_home), Format("sc_indall0_%u.jpeg", C())};
  std::vector<std::string> withMediator;
  for (const std::string& name : names) withMediator.push_back(File(name));
  // The first files have to go, or a second export that wrote nothing would be compared with its
  // own leftovers and pass.
  for (const std::string& name : names) fs::remove(m_folder / name);

  // The result is held to the end of the test so that the second export runs with no mediator; the
  // next line makes sure that the client sees none.
  const auto noMediator = TInstalled<CTavrixPlaybyPlayMediator>::Install(nullptr);
  ASSERT_EQ(GTavrixPlaybyPlayMediatorClient::GetMediator(), nullptr);
  ExportAll();
  // Compared inside EXPECT_TRUE so that a difference reports the file's name and does not print
  // the bytes of an image.
  for (size_t i = 0; i < names.size(); ++i) EXPECT_TRUE(File(names[i]) == withMediator[i]) << names[i];
}

TEST(ShotChartFieldTest, WithoutAMediatorOrADocumentThereAreNoShots) {
  // This test has no fixture, so neither a mediator nor a document should be there. Both are
  // checked first, as one left over from another test would make the result meaningless.
  ASSERT_EQ(GTavrixPlaybyPlayMediatorClient::GetMediator(), nullptr);
  ASSERT_EQ(ITavrixActiveCompDocument::GetActiveDocument(), nullptr);
  CVXSocGdiField field;
  field.LoadTeamShots(TTmID(), {0});
  field.LoadPlayerShots(TPlrID(5), {0});
  EXPECT_EQ(field.GetShots().GetSize(), 0);
}

TEST_F(ShotChartTest, SaveImageByItsExtensionAndKeepsTheOldFileOnFailure) {
  CVXSocPoScTeamSingle report(601);
  const fs::path png = m_folder / "chart.png";
  EXPECT_FALSE(report.SaveImage(png.string())) << "no chart yet";
  EXPECT_FALSE(fs::exists(png));

  ASSERT_EQ(Export<CVXSocPoScTeamSingle>(601, m_home), 1);
  // Export's report is gone once it returns, so a second one is kept here; SaveImage needs the
  // chart that ExportFile has drawn in the same object.
  CVXSocPoScTeamSingle drawn(601);
  drawn.ExportFile(0, TTmID(m_home));
  ASSERT_TRUE(drawn.SaveImage(png.string()));
  const SImage image(png);
  EXPECT_EQ(image.format, "png");
  EXPECT_EQ(image.image.GetWidth(), 390);
  EXPECT_EQ(image.image.GetHeight(), 312);

  // No encoder serves this extension. The text written first shows that a refused save leaves an
  // existing file as it was.
  const fs::path other = m_folder / "chart.gif";
  testing_support::WriteFile(other, "old");
  EXPECT_FALSE(drawn.SaveImage(other.string()));
  EXPECT_EQ(testing_support::ReadFile(other), "old");
  EXPECT_EQ(CVXSocPoSc::FindImageEncoder("image/jpeg"), CVXSocPoSc::kJpegEncoder);
  EXPECT_EQ(CVXSocPoSc::FindImageEncoder("image/png"), CVXSocPoSc::kPngEncoder);
  // The type's name has to match exactly: neither other letter case nor the short form jpg is
  // accepted.
  EXPECT_EQ(CVXSocPoSc::FindImageEncoder("image/JPEG"), -1);
  EXPECT_EQ(CVXSocPoSc::FindImageEncoder("image/jpg"), -1);
}

TEST_F(ShotChartTest, ATeamWithoutRowsHasItsHeadingAndRulesOnly) {
  ASSERT_EQ(Export<CVXSocPoScTeamSingle>(601, m_third), 1);
  const std::string page = File(Format("sc_tm0_%u.html", m_third));
  const size_t heading = page.find(">TRD<");
  ASSERT_NE(heading, std::string::npos);
  // The cut starts inside the heading's cell, so the heading's own row tag lies before it and the
  // two rows counted below are the rules alone.
  const std::string block = page.substr(heading, page.find("</table>", heading) - heading);
  const auto count = [&block](const std::string& text) {
    size_t found = 0;
    for (size_t at = block.find(text); at != std::string::npos; at = block.find(text, at + 1)) ++found;
    return found;
  };
  EXPECT_EQ(count("<tr"), 2u) << "the two rule rows after the heading row";
  EXPECT_EQ(count("<hr"), 2u);
}

TEST_F(ShotChartTest, FailuresOfThePageAndOfAnImage) {
  fs::remove_all(m_folder);
  EXPECT_EQ(Export<CVXSocPoScTeamSingle>(601, m_home), 0) << "no shot-chart folder";
  EXPECT_FALSE(fs::exists(m_folder));

  // A folder with something in it stands at the image's path, so the image cannot be written
  // there. The page must still be written and still name the image.
  fs::create_directories(m_folder / Format("sc_tm0_%u.jpeg", m_home) / "x");
  EXPECT_EQ(Export<CVXSocPoScTeamSingle>(601, m_home), 1) << "an image that cannot be saved";
  EXPECT_NE(File(Format("sc_tm0_%u.html", m_home)).find(Format("<IMG SRC=\"sc_tm0_%u.jpeg\">", m_home)),
            std::string::npos);
}

TEST_F(ShotChartTest, TwoGamesBothTeamsPagesShareOneImage) {
  ASSERT_EQ(Export<CVXSocPoScTeamBoth>(600, 0), 1);
  const std::string first = File("sc_tmb0.jpeg");
  const uint32_t other = AddGame(CS_NOT_STARTED, EM_PLAY_BY_PLAY).GetAutoNumber();
  // Selects the second game for the next report. Both pages are named by their game and stay side
  // by side, while the image's name has no game in it.
  CVxRegistry().PoSetSelComp(&other, "");
  ASSERT_EQ(Export<CVXSocPoScTeamBoth>(600, 0), 1);
  EXPECT_TRUE(fs::exists(m_folder / Format("sc_tmb0_%u.html", m_comp)));
  EXPECT_TRUE(fs::exists(m_folder / Format("sc_tmb0_%u.html", other)));
  for (const uint32_t game : {m_comp, other})
    EXPECT_NE(File(Format("sc_tmb0_%u.html", game)).find("<IMG SRC=\"sc_tmb0.jpeg\">"), std::string::npos);
  EXPECT_FALSE(first.empty());
  EXPECT_FALSE(File("sc_tmb0.jpeg").empty()) << "the later report wrote the one image again";
}

}  // namespace
