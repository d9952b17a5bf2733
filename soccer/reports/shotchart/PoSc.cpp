/*
 * Builds the page and images of a shot chart from the stored selection. ExportChartPage runs the
 * base step, loads game, season and periods, creates the page and lets the derived report's
 * PrintBody fill it. Charts are drawn into m_chart through m_Field and saved cut to the field,
 * while the shooting tables come from one query by period and a second one for the total. Names,
 * drawings and queries share m_aPeriods and the loaded game, so LoadSelection has to run before
 * any of them.
 */
#include "soccer/reports/shotchart/PoSc.h"

#include <filesystem>

#include "engine/database/lists/IdLists.h"
#include "engine/database/query/RecordSet.h"
#include "engine/database/query/SQLAggregate.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/graphics/Graphics.h"
#include "platform/text/Text.h"
#include "platform/ui/WaitCursor.h"
#include "soccer/reports/SocStatExpressions.h"
#include "soccer/sport/field/FieldImages.h"

using platform::Format;

namespace {

// The label, the total shots and the sixteen summed columns: 1 + 1 + 16 = 18.
constexpr int kColumns = 18;
constexpr platform::ARGB kWhite = 0xFFFFFFFF;
constexpr platform::ARGB kBlack = 0xFF000000;

// The summed columns of a shooting row after its label and total shots.
constexpr const char* kSums[] = {"SOG", "POST", "CROSSBAR", "G", "A",  "OG", "CK", "PKM",
                                 "PKA", "OFFSIDE", "F", "YC", "RC", "B", "GA", "SV"};

struct SHeading {
  const char* text;
  const char* width;
};
// The headings stand in the order in which PrintRows writes its cells after the label: total
// shots, then kSums. A column added or moved in one list must be changed the same way in the
// other, or figures appear under the wrong heading.
constexpr SHeading kHeadings[] = {{"Shots", "6%"}, {"SOG", "6%"}, {"Post", "5%"}, {"Crossbar", "7%"},
                                  {"G", "2%"},     {"AST", "4%"}, {"OG", "4%"},   {"CK", "4%"},
                                  {"PKM", "5%"},   {"PKA", "5%"}, {"OFF", "5%"},  {"FL", "4%"},
                                  {"YC", "4%"},    {"RC", "4%"},  {"BLK", "5%"},  {"GA", "4%"},
                                  {"SV", "4%"}};

}  // namespace

CVXSocPoSc::CVXSocPoSc(int reportID) : CVXSocPrintOut(reportID) {}

CVXSocPoSc::~CVXSocPoSc() = default;

// The registry's working set is the only source here; nothing is taken from the caller. The game
// number must be set before GetRecord, which loads the record of that number.
void CVXSocPoSc::LoadSelection() {
  CVxRegistry registry;
  uint32_t game = 0;
  // A failed read counts as game 0, whatever the call left in the variable.
  if (!registry.PoGetSelComp(&game, kWorkingSet)) game = 0;
  m_CompRec.SetAutoNumber(game);
  m_CompRec.GetRecord();
  registry.PoGetSelSeason(m_strSeason, kWorkingSet);
  std::string periods;
  registry.PoGetSelPeriodsArray(periods, kWorkingSet);
  periods = platform::Trim(periods);
  m_aPeriods.clear();
  if (!periods.empty()) LoadDWordIdArrayFromString(m_aPeriods, periods, ",");
  // The list is never left empty, because FirstPeriod takes its front element without a check. The
  // 0 also becomes the period part of the file names for all periods.
  if (m_aPeriods.empty()) m_aPeriods.push_back(0);
}

// Every step depends on the one before: the file name needs the loaded periods, and PrintBody
// needs the open file. A failure before PrintBody returns 0 without writing a page.
int CVXSocPoSc::ExportChartPage(int format, TTmID team) {
  const platform::CWaitCursor wait;
  if (!CVXSocPrintOut::ExportFile(format, team)) return 0;
  LoadSelection();
  const std::string name =
      m_Factory.GetReportFileName(m_nReportID, static_cast<int>(PageOwner()), static_cast<int>(FirstPeriod()), "");
  m_strFilePath = GetShotChartDirectoryPath(name);
  if (!m_File.Create(m_strFilePath)) return 0;
  PrintBody();
  // Closed here, so a failed write of the last part is raised rather than lost.
  m_File.Close();
  return 1;
}

std::string CVXSocPoSc::DrawChart(int width, int height, int owner) {
  // A fresh bitmap replaces the previous chart, so a report that draws several charts keeps only
  // the last one in memory; the earlier ones exist just as files.
  m_chart = platform::CBitmap(width, height, platform::CBitmap::ePixelFormat::kRgb24);
  {
    // The inner block ends the drawing object before the bitmap is read for saving.
    platform::CGraphics graphics(m_chart);
    m_Field.Draw(graphics, {0, 0, width, height});
  }
  // Report, owner, game and first period together make the name, so charts of different players on
  // one page do not overwrite each other.
  const std::string name = m_Factory.GetShotChartImageName(m_nReportID, owner, m_CompRec.GetAutoNumber(),
                                                           static_cast<int>(FirstPeriod()));
  SaveImage(GetShotChartDirectoryPath(name));
  return name;
}

// The bare file name is enough as a link because page and images lie in the same folder.
void CVXSocPoSc::WriteImage(const std::string& name) { Write(Format("<br><IMG SRC=\"%s\"><br>\n", name.c_str())); }

void CVXSocPoSc::PrintChartTop(const std::string& image) {
  PrintReportHeader(0, "VERDANA", 2);
  Write(m_pGenerator->CenterStart());
  WriteImage(image);
  WriteImage(kLegendName);
  Write(m_pGenerator->CenterEnd());
  NewLines(2);
}

void CVXSocPoSc::NewLines(int count) {
  for (int i = 0; i < count; ++i) Write(m_pGenerator->NewLine());
}

// The comparison is exact, including case: "image/jpg", which a ".jpg" path would give, has no
// writer.
int CVXSocPoSc::FindImageEncoder(const std::string& mimeType) {
  if (mimeType == "image/jpeg") return kJpegEncoder;
  if (mimeType == "image/png") return kPngEncoder;
  return kNoEncoder;
}

namespace {

// Saves the picture by the writer of the path's extension; false without one.
bool SaveByExtension(const platform::CBitmap& picture, const std::string& path) {
  if (path.empty() || picture.IsNull()) return false;
  const std::string extension = std::filesystem::path(path).extension().string();
  // The dot is dropped to form the type, so ".png" becomes "image/png". A path without extension
  // gives "image/", which matches no writer and ends in false.
  const int encoder = CVXSocPoSc::FindImageEncoder("image/" + (extension.empty() ? "" : extension.substr(1)));
  if (encoder == CVXSocPoSc::kNoEncoder) return false;
  if (encoder == CVXSocPoSc::kPngEncoder) return picture.SavePng(path);
  return picture.SaveJpeg(path, platform::CompareNoCase(extension, ".jpeg") == 0 ? CVXSocPoSc::kJpegQuality : -1);
}

}  // namespace

// Cuts the margins away: the new bitmap has the size of the field, and the chart is drawn into it
// shifted back by the field's corner. With a field 500 wide and 300 high at (55, 11), the chart is
// placed at (-55, -11), so the field's corner lands on (0, 0).
bool CVXSocPoSc::SaveImage(const std::string& path) {
  if (m_chart.IsNull()) return false;
  const platform::SRect& field = m_Field.GetFieldRect();
  platform::CBitmap cut(field.Width(), field.Height(), platform::CBitmap::ePixelFormat::kRgb24);
  {
    platform::CGraphics graphics(cut);
    graphics.DrawImage(m_chart, -field.left, -field.top);
  }
  return SaveByExtension(cut, path);
}

bool CVXSocPoSc::SaveLegendImage(const std::string& path) {
  platform::CBitmap legend(148, 18, platform::CBitmap::ePixelFormat::kRgb24);
  {
    // As in DrawChart, the block finishes the drawing before the bitmap is saved.
    platform::CGraphics graphics(legend);
    graphics.FillRectangle(kWhite, 0, 0, 148, 18);
    const platform::SFont font{"Arial", 9.0f, false};
    // Marker and text form a pair with the text 20 to the right; the second pair repeats the first
    // 72 further on, at 78 and 98. Its text ends at 98 + 48 = 146, just inside the width of 148.
    graphics.DrawImage(vxsoc_field::MakeBallMarker(), 6, 1, vxsoc_field::kMarkerKey);
    graphics.DrawString("Miss", font, 26, 2, 44, 16, kBlack, platform::eTextAlign::kNear);
    graphics.DrawImage(vxsoc_field::MakeGoalMarker(), 78, 1, vxsoc_field::kMarkerKey);
    graphics.DrawString("Made", font, 98, 2, 48, 16, kBlack, platform::eTextAlign::kNear);
  }
  return SaveByExtension(legend, path);
}

void CVXSocPoSc::PrintStatsHeading(TTmID team) {
  StartBareRow();
  // An invalid team still gets its cell, filled with a non-breaking space, so the headings stay
  // above their columns.
  AddTableHeading(team.IsValid() ? Escape(team.GetAbbr()) : "&nbsp;", "LEFT", "1", "7%", 1);
  for (const SHeading& heading : kHeadings) AddTableHeading(heading.text, "RIGHT", "1", heading.width, 1);
  EndBareRow();
  AddHorizontalRule(kColumns + 1, 1, 1, 0);
}

std::string CVXSocPoSc::BuildTeamQuery(TTmID team) {
  return Format("%s.%s = %d", "ROSTERS", "TMID", static_cast<int>(team.GetValue()));
}

// Joins each roster entry to its SEASON rows by player and narrows them by owner, period and game.
// For periods 1 and 3 of game 57 the added criteria are SEASON.PERIODNUM in (1,3) and
// SEASON.COMPID in (57).
void CVXSocPoSc::AddShootingSource(CTavrixRecordSet& query, const std::string& criterion) {
  const std::string database = GTavrixNameGenerator::GetSeasonDBPath(m_strSeason).string();
  query.AddTable(database, "ROSTERS");
  query.AddTable(database, "SEASON", "PLRID", "ROSTERS", "PLRID");
  query.AddWhereCriteria(criterion);
  // The numbers read from the setting, never its text.
  if (!GetSelectedPeriods().empty()) {
    std::vector<std::string> periods;
    for (const uint32_t period : m_aPeriods) periods.push_back(Format("%u", period));
    query.AddWhereCriteria(Format("%s.%s in (%s)", "SEASON", "PERIODNUM", platform::Join(periods, ",").c_str()));
  }
  query.AddWhereCriteria(Format("%s.%s in (%u)", "SEASON", "COMPID", m_CompRec.GetAutoNumber()));
}

// Mode 0 writes one row per period in period order; any other mode groups by the given ROSTERS
// field and leaves the label blank. Since the owner criterion fixes that field to one team or
// player, the second way gives a single total row. A query without results writes no row.
void CVXSocPoSc::PrintRows(const std::string& ownerCriterion, const std::string& groupField,
                           const std::string& sogAlign, int mode) {
  CTavrixRecordSet query(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  query.AddField("PERIODNUM", SQL_FIRST);
  query.AddField("TOT_SHOTS", SQL_NONE, soc_stat::kTotalShots);
  for (const char* field : kSums) query.AddField(field, SQL_SUM);
  AddShootingSource(query, ownerCriterion);
  if (mode == 0) {
    query.AddGroupByField("PERIODNUM", "SEASON");
    query.AddOrderByField("PERIODNUM");
  } else {
    query.AddGroupByField(groupField, "ROSTERS");
  }
  query.OpenBuildString(4, 256);
  for (; !query.IsEOF(); query.MoveNext()) {
    StartBareRow();
    const auto cell = [this](const std::string& text, const char* align) {
      AddCell(text, align, 1, 1, "TOP", 2, 1, "");
    };
    cell(mode == 0 ? GetPeriodLabel(query.GetFieldValueAsInt("PERIODNUM")) : " ", "LEFT");
    cell(query.GetFieldValueAsString("TOT_SHOTS", 0, 0), "CENTER");
    for (const char* field : kSums) {
      const std::string name = field;
      // Only the SOG column follows the caller's alignment; the two columns after it are centred
      // and the remaining sums stand to the right.
      const char* align = name == "SOG" ? sogAlign.c_str() : name == "POST" || name == "CROSSBAR" ? "CENTER" : "RIGHT";
      cell(query.GetFieldValueAsString(name, 0, 0), align);
    }
    EndBareRow();
  }
}

// Both passes use the same criterion, so the total covers exactly the periods listed above it.
void CVXSocPoSc::PrintBlock(TTmID headingTeam, const std::string& ownerCriterion, const std::string& groupField,
                            const std::string& sogAlign) {
  PrintStatsHeading(headingTeam);
  PrintRows(ownerCriterion, groupField, sogAlign, 0);
  AddHorizontalRule(kColumns + 1, 1, 1, 0);
  PrintRows(ownerCriterion, groupField, sogAlign, 1);
}

void CVXSocPoSc::PrintTeamBlock(TTmID team) { PrintBlock(team, BuildTeamQuery(team), "TMID", "RIGHT"); }

void CVXSocPoSc::PrintScoreTableIfAllPeriods(TTmID team) {
  // Returns before any output, so a page for chosen periods gets no empty space in place of the
  // table.
  if (!GetSelectedPeriods().empty()) return;
  Write(m_pGenerator->CenterStart());
  PrintPeriodScoreTable(team, "45%", 1);
  Write(m_pGenerator->CenterEnd());
  NewLines(3);
}
