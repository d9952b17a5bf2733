// The report writer's conference season schedules over a scores query of
// one row per game and team: stacked, three rows a game, or one row a game
// under month rows. A game's two rows are paired by its id, so a game with
// one row is left out and the games after it pair right.
#include <string>

#include "engine/database/query/RecordSet.h"
#include "engine/foundation/types/CompID.h"
#include "engine/reports/print/Print.h"
#include "platform/text/Text.h"
#include "platform/variant/OleDateTime.h"

using platform::COleDateTime;
using platform::Format;

namespace {

constexpr int kFontSize = 2;
constexpr char kTop[] = "TOP";
constexpr int32_t kConferenceGameType = 3;
constexpr int32_t kNotStarted = 2;
// The shade of the one-line schedule's heading and odd rows.
constexpr uint32_t kShade = 0xD5D5D5;

// One game of the schedule, read from its two rows.
struct SScheduleGame {
  TTmID home;
  TTmID visitor;
  uint32_t homeScore = 0;
  uint32_t visitorScore = 0;
  int32_t type = 0;
  COleDateTime date;
  COleDateTime start;
  bool notStarted = false;
  uint32_t forfeit = 0;
};

// A date or time field as a date: the variant's own date, or its text read back.
COleDateTime ReadDate(CTavrixRecordSet& scores, const char* field, uint32_t only) {
  const platform::COleVariant value = scores.GetFieldValue(field);
  COleDateTime date;
  if (value.vt == platform::VT_DATE)
    date = COleDateTime(value.GetDate());
  else
    date.ParseDateTime(value.vt == platform::VT_BSTR ? value.GetText() : std::string(), only);
  if (only == COleDateTime::VAR_DATEVALUEONLY && date.GetStatus() == COleDateTime::valid)
    date.SetDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
  return date;
}

// The id field of the query: COMPETITIONS.COMPID when it selects it, else COMPID.
std::string GameIdField(const CTavrixRecordSet& scores) {
  return scores.GetFieldNumFromString("COMPETITIONS.COMPID", {}) >= 0 ? "COMPETITIONS.COMPID" : "COMPID";
}

// Reads the next game whose two rows follow one another from the current
// row, passing over a game with a single row, and leaves the cursor after
// it; false when no pair is left.
bool ReadNextGame(CTavrixRecordSet& scores, const std::string& idField, SScheduleGame& game) {
  while (!scores.IsEOF()) {
    const int32_t id = scores.GetFieldValueAsInt(idField);
    game = {};
    const TCompID comp(static_cast<uint32_t>(id));
    game.home = comp.GetHomeTeam();
    game.visitor = comp.GetVisitorTeam();
    const auto takeScore = [&] {
      const uint32_t score = static_cast<uint32_t>(scores.GetFieldValueAsInt("SCORE"));
      if (static_cast<uint32_t>(scores.GetFieldValueAsInt("TMID")) == game.home.GetValue())
        game.homeScore = score;
      else
        game.visitorScore = score;
    };
    takeScore();
    game.type = scores.GetFieldValueAsInt("COMPTYPEID");
    game.date = ReadDate(scores, "DATE", COleDateTime::VAR_DATEVALUEONLY);
    if (!scores.MoveNext()) return false;
    if (scores.GetFieldValueAsInt(idField) != id) continue;
    takeScore();
    game.forfeit = static_cast<uint32_t>(scores.GetFieldValueAsInt("FORFEIT"));
    game.notStarted =
        scores.GetFieldNumFromString("STATUS", {}) >= 0 && scores.GetFieldValueAsInt("STATUS") == kNotStarted;
    if (scores.GetFieldNumFromString("STARTTIME", {}) >= 0)
      game.start = ReadDate(scores, "STARTTIME", COleDateTime::VAR_TIMEVALUEONLY);
    scores.MoveNext();
    return true;
  }
  return false;
}

}  // namespace

void CTavrixPrint::ConfPrintSchedule(CTavrixRecordSet& scores) {
  const auto cell = [this](const std::string& text) { AddCell(text, "LEFT", 1, 1, kTop, kFontSize, 1, ""); };
  StartTable("50%", 0, 0, 0, 0);
  StartRow("LEFT", "", 0);
  AddBoldCell("Season Schedule", "left", 1, 1, kTop, "");
  EndRow();
  const std::string idField = GameIdField(scores);
  scores.MoveFirst();
  std::string previousDate;
  SScheduleGame game;
  while (ReadNextGame(scores, idField, game)) {
    if (game.forfeit) ConfUpdateGameScore(game.forfeit, &game.homeScore, &game.visitorScore);
    const std::string date = game.date.Format("%m/%d/%Y");
    StartRow("LEFT", "", 0);
    if (date != previousDate)
      AddBoldCell(date, "left", 1, 1, kTop, "");
    else
      AddCell("<BR>", "left", 1, 1, kTop, kFontSize, 1, "");
    EndRow();
    previousDate = date;
    StartRow("LEFT", "", 0);
    cell("");
    cell(CTavrixStringGeneratorHTML::EscapeHtml(game.visitor.GetShortName()));
    cell(Format("%lu", static_cast<unsigned long>(game.visitorScore)));
    EndRow();
    StartRow("LEFT", "", 0);
    cell("");
    cell(CTavrixStringGeneratorHTML::EscapeHtml(game.home.GetShortName()));
    cell(Format("%lu", static_cast<unsigned long>(game.homeScore)));
    cell(game.type == kConferenceGameType ? "*" : "");
    EndRow();
  }
  EndTable();
}

void CTavrixPrint::ConfPrintScheduleOneLine(CTavrixRecordSet& scores) {
  Write("<B>");
  Write("Season Schedule");
  Write("</B>");
  Write("<BR>");
  StartTable("60%", 0, 0, 2, 0);
  StartRow(kShade, "LEFT", "");
  AddTableHeading("Date", "LEFT", "15%", kFontSize);
  AddTableHeading("Visitor", "LEFT", "25%", kFontSize);
  AddTableHeading(" ", "RIGHT", "10%", kFontSize);
  AddTableHeading(" ", "LEFT", 1, kFontSize);
  AddTableHeading("Home", "LEFT", "25%", kFontSize);
  AddTableHeading(" ", "RIGHT", "10%", kFontSize);
  AddTableHeading("Conf", "CENTER", "10%", kFontSize);
  EndRow();
  int rows = 1;
  const auto startRow = [&] {
    if (++rows % 2)
      StartRow(kShade, "LEFT", "");
    else
      StartRow("LEFT", "", 0);
  };
  const auto side = [this](const std::string& text, const char* align, bool bold) {
    if (bold)
      AddBoldCell(text, align, 1, 1, kTop, "");
    else
      AddCell(text, align, 1, 1, kTop, kFontSize, 1, "");
  };

  COleDateTime month(1980, 1, 1, 0, 0, 0);
  COleDateTime lastDay(1980, 1, 2, 0, 0, 0);
  const std::string idField = GameIdField(scores);
  scores.MoveFirst();
  SScheduleGame game;
  while (ReadNextGame(scores, idField, game)) {
    if (game.forfeit) ConfUpdateGameScore(game.forfeit, &game.homeScore, &game.visitorScore);
    startRow();
    const std::string mark = game.type == kConferenceGameType ? "&nbsp;*" : "";
    const COleDateTime& date = game.date;
    if (date.GetMonth() != month.GetMonth() || date.GetYear() != month.GetYear()) {
      month = date;
      AddBoldCell(date.Format("%B"), "LEFT", 1, 7, kTop, "");
      EndRow();
      startRow();
      // The first game of a month always shows its day.
      lastDay = COleDateTime(date.m_dt + (date.GetDay() == 1 ? 1 : -1));
    }
    if (date.GetDay() == lastDay.GetDay()) {
      AddCell("&nbsp;", "LEFT", 1, 1, kTop, kFontSize, 1, "");
    } else {
      lastDay = date;
      AddBoldCell(date.Format("%d"), "LEFT", 1, 1, kTop, "");
    }
    const bool visitorWon = game.visitorScore > game.homeScore;
    const bool homeWon = game.homeScore > game.visitorScore;
    side(CTavrixStringGeneratorHTML::EscapeHtml(game.visitor.GetShortName()), "LEFT", visitorWon);
    side(game.notStarted ? "" : Format("%lu", static_cast<unsigned long>(game.visitorScore)), "RIGHT", visitorWon);
    AddCell("&nbsp;&nbsp;", "CENTER", 1, 1, kTop, kFontSize, 1, "");
    side(CTavrixStringGeneratorHTML::EscapeHtml(game.home.GetShortName()), "LEFT", homeWon);
    side(game.notStarted ? game.start.Format("%I:%M%p") : Format("%lu", static_cast<unsigned long>(game.homeScore)),
         "RIGHT", homeWon);
    AddCell(mark, "LEFT", 1, 1, kTop, kFontSize, 1, "");
    EndRow();
  }
  EndTable();
}
