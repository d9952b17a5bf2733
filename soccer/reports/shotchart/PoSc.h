// The base of the shot-chart reports: the working set's game, season and
// periods, the field that draws the chart, the last chart drawn, the
// shooting tables by period of a team or a player, and the image files.
//
// Pages and images go to the shot-chart folder, named by the catalogue after
// the first selected period (0 for all periods).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/Bitmap.h"
#include "soccer/reports/SocPrintOut.h"
#include "soccer/sport/field/GdiField.h"

class CTavrixRecordSet;

class CVXSocPoSc : public CVXSocPrintOut {
 public:
  // The image writers by MIME type; -1 for none.
  enum : int { kNoEncoder = -1, kJpegEncoder = 0, kPngEncoder = 1 };
  static constexpr int kJpegQuality = 70;
  static constexpr char kLegendName[] = "scLegend.jpeg";
  // The drawing of a chart of the field or of a half; it is saved cut to the
  // field the drawing fitted.
  static constexpr int kChartWidth = 610;
  static constexpr int kChartHeight = 322;

  explicit CVXSocPoSc(int reportID);
  ~CVXSocPoSc() override;

  // The chart cut to the field the drawing fitted, saved by the writer of the
  // path's extension (JPEG of quality 70 for ".jpeg"): false with no chart
  // yet, no writer or a failed save, an old file then kept.
  bool SaveImage(const std::string& path);
  // The legend, a missed and a scored shot's markers with "Miss" and "Made"
  // on white, 148 x 18.
  bool SaveLegendImage(const std::string& path);
  // The writer for the MIME type, exactly ("image/jpeg", "image/png"), or -1.
  static int FindImageEncoder(const std::string& mimeType);

  const std::vector<uint32_t>& GetPeriods() const { return m_aPeriods; }
  const CVXSocGdiField& GetField() const { return m_Field; }

 protected:
  // The working set's game (loaded), season and selected periods; no
  // periods, or "0", is the single period 0: all of them.
  void LoadSelection();
  // The first selected period, 0 for all.
  uint32_t FirstPeriod() const { return m_aPeriods.front(); }

  // ExportFile of every page: the base step, the selection, the page named
  // after PageOwner in the shot-chart folder, PrintBody. 0, nothing written,
  // when the base step fails or the page cannot be made.
  int ExportChartPage(int format, TTmID team);
  virtual uint32_t PageOwner() = 0;
  virtual void PrintBody() = 0;

  // A new chart of the given size, the field drawn into it, saved under the
  // image name of the owner (-1: none) in the shot-chart folder; the name.
  std::string DrawChart(int width, int height, int owner);
  // "<br><IMG SRC=\"name\"><br>\n".
  void WriteImage(const std::string& name);
  // The page's header, then the chart and the legend centred, two line breaks.
  void PrintChartTop(const std::string& image);
  void NewLines(int count);

  // One shooting block: the heading row of the team (or "&nbsp;" for an
  // invalid team) and its rule, a row per period, a rule, the total row. The
  // rows are the SEASON rows of the game and the selected periods that the
  // owner criterion picks, grouped by `groupField` of ROSTERS for the total.
  void PrintBlock(TTmID headingTeam, const std::string& ownerCriterion, const std::string& groupField,
                  const std::string& sogAlign);
  void PrintStatsHeading(TTmID team);
  // "ROSTERS.TMID = <team>".
  static std::string BuildTeamQuery(TTmID team);
  // The period, game and (for a team's or a player's rows) tables of a
  // shooting query; `criterion` picks the rows.
  void AddShootingSource(CTavrixRecordSet& query, const std::string& criterion);
  void PrintTeamBlock(TTmID team);
  // The score table for the team with all periods; nothing with some.
  void PrintScoreTableIfAllPeriods(TTmID team);

  std::vector<uint32_t> m_aPeriods;
  platform::CBitmap m_chart;
  CVXSocGdiField m_Field;

 private:
  void PrintRows(const std::string& ownerCriterion, const std::string& groupField, const std::string& sogAlign,
                 int mode);
};
