/*
 * Defines the statistics columns of the season XML and career files for a pair of nested queries.
 * The inner query computes values per group, and the outer query combines them, mostly by adding
 * them up. Columns go into numbered groups: 0 general, 1 shots, 2 goaltype, 3 cautions, 4 misc and
 * a goalie group with its own constant. Later formulas refer to earlier columns by inner alias or
 * by header, so renaming a column or changing its aggregate also affects those formulas.
 */
#include "soccer/interchange/SocXmlColumns.h"

#include "platform/text/Text.h"

namespace {

// A column summed in both queries.
void AddSum(CTavrixPOColumnArray& group, const char* field, const char* header, int printable = 1) {
  // With printable 0 the column stays in the query for other formulas to use but is not meant for
  // output.
  group.AddColumnSubQry(SQL_SUM, {}, field, header, SQL_SUM, {}, POJ_RIGHT, 0, printable);
}

// A column whose inner value is a formula and whose outer value is its sum.
void AddSummedFormula(CTavrixPOColumnArray& group, const char* field, const char* header, const char* formula,
                      int decimals = 0) {
  group.AddColumnSubQry(SQL_SUM, {}, field, header, SQL_NONE, formula, POJ_RIGHT, decimals);
}

// A column taken as the first value in both queries.
void AddFirst(CTavrixPOColumnArray& group, const char* field, const char* header) {
  group.AddColumnSubQry(SQL_FIRST, {}, field, header, SQL_FIRST, {});
}

// A column whose inner and outer values are formulas.
void AddFormulas(CTavrixPOColumnArray& group, const char* field, const char* header, const char* inner,
                 const char* outer, int decimals) {
  // AddColumnSubQry takes the outer formula before the inner one, the reverse of this helper's own
  // parameters.
  group.AddColumnSubQry(SQL_NONE, outer, field, header, SQL_NONE, inner, POJ_RIGHT, decimals);
}

constexpr const char kNameLastFirst[] = "(FIRST(ROSTERS.LASTNAME) + \", \" + FIRST(ROSTERS.FIRSTNAME))";
// A goal counts two points and an assist one, so 2 goals and 1 assist make 5.
constexpr const char kPoints[] = "2*SUM(G) + SUM(A)";
constexpr const char kTotalShots[] = "SUM(SNOG) + SUM(SOG) + SUM(POST) + SUM(CROSSBAR)";
// A sum of 6 gives 1 and a sum of 3 gives 0.5; the career file asks for one decimal here, the
// season file for none.
constexpr const char kShutouts[] = "SUM(SHO)/6";

// The shots, goaltype, cautions and misc groups both files share; the
// career file adds the minutes on the field to misc.
void AddPlayingGroups(VXSocXmlGroups& inner, int career) {
  CTavrixPOColumnArray& shots = inner[1];
  AddSum(shots, "G", "g");
  AddSum(shots, "A", "a");
  AddSummedFormula(shots, "POINTS", "pts", kPoints);
  AddSummedFormula(shots, "TOT_SHOTS", "sh", kTotalShots);
  AddSum(shots, "SOG", "sog");
  AddSum(shots, "PKM", "pk");
  AddSum(shots, "PKA", "pkatt");
  AddSum(inner[2], "GWG", "gwg");
  AddSum(inner[3], "YC", "yc");
  AddSum(inner[3], "RC", "rc");
  AddSum(inner[3], "F", "foul");
  if (career) AddSum(inner[4], "MINUTES_NGL", "minutes");
  AddSum(inner[4], "CK", "corner");
  AddSum(inner[4], "OFFSIDE", "offside");
}

void AddResults(CTavrixPOColumnArray& goalie) {
  AddSum(goalie, "WIN", "w");
  AddSum(goalie, "LOSS", "l");
  AddSum(goalie, "TIE", "t");
}

}  // namespace

// Makes a quoted Jet text constant. Quotes inside the text are doubled so that they do not end it
// early: O'Brien becomes 'O''Brien'.
std::string SqlTextConstant(const std::string& text) {
  std::string doubled = text;
  platform::ReplaceAll(doubled, "'", "''");
  return "'" + doubled + "'";
}

void AddSeasonXmlColumns(VXSocXmlGroups& inner, int player) {
  CTavrixPOColumnArray& general = inner[0];
  // The game id keeps the inner rows apart by game and is used only there; the outer query then
  // adds up the games.
  general.AddColumn("COMPID", "INNER_ONLY", SQL_NONE, {});
  if (player) {
    general.AddColumnSubQry(SQL_FIRST, {}, "NameFirstLast", "name", SQL_NONE,
                            "(FIRST(ROSTERS.FIRSTNAME) + \" \" + FIRST(ROSTERS.LASTNAME))");
    general.AddColumnSubQry(SQL_FIRST, {}, "NameLastFirst", "checkname", SQL_NONE, kNameLastFirst);
    AddFirst(general, "NUMBER", "uni");
    AddFirst(general, "PLRCODE", "code");
    AddFirst(general, "YEAR", "year");
    general.AddColumnSubQry(SQL_FIRST, {}, "ROSTERS.PLRID", "did", SQL_NONE, {});
    AddFirst(general, "LEAGUEID", "lid");
  }
  // Each game counts once however many periods were played: two periods in one game and one in
  // another give 1 + 1 = 2.
  AddSummedFormula(general, "PLAYED", "gp", "(IIF(sum(played) > 0, 1, 0))");
  // Only the row of period 1 can count as a start, so a flag repeated in later periods adds
  // nothing.
  if (player) AddSummedFormula(general, "STARTED", "gs", "sum(IIF(started> 0 and periodnum=1, 1, 0))");

  AddPlayingGroups(inner, 0);
  CTavrixPOColumnArray& goalie = inner[kVXSocGoalieGroup];
  AddSum(goalie, "PLAYED_GL", "gp");
  AddSum(goalie, "STARTED_GL", "gs");
  // The inner sum is in seconds, and the outer formula writes it as minutes and seconds. 3725
  // seconds become 62:05, with the zero put in for a rest below 10, and a null sum becomes 0:00.
  goalie.AddColumnSubQry(SQL_NONE,
                         "IIF(IsNull(FIRST(sumMinutes)), CStr('0:00'), (CStr((Int(sum(sumMinutes)/60)))+':'+"
                         "IIf(sum(sumMinutes) Mod 60<10,'0'+CStr(sum(sumMinutes) Mod 60),"
                         "CStr((sum(sumMinutes) Mod 60)))))",
                         "MINUTES", "min", SQL_SUM, {});
  AddSum(goalie, "GA", "ga");
  AddSum(goalie, "SV", "saves");
  // Goals against per 90 minutes: 3 goals in 10800 seconds, or 180 minutes, give 1.5. The outer
  // formula starts again from the summed goals and seconds, because averaging the games' averages
  // would weigh short games too heavily. No playing time gives 0.
  AddFormulas(goalie, "GA_AVG", "gaavg", "IIf((SUM(MINUTES)/60)=0,0,(((SUM(GA)*90))/(SUM(MINUTES)/60)))",
              "IIf(((sum(sumMinutes)/60))=0,0,(((sum(sumGA)*90))/((sum(sumMinutes)/60))))", 3);
  // Saves divided by saves plus goals against, so 8 saves and 2 goals give 0.8; with neither, the
  // result is 0 and the division is avoided.
  AddFormulas(goalie, "SV_PCT", "svpct", "IIf(((SUM(SV)+SUM(GA)))=0,0,((SUM(SV))/((SUM(SV)+SUM(GA)))))",
              "IIf((sum(sumSV) + sum(sumGA))=0,0,((sum(sumSV))/(sum(sumSV) + sum(sumGA))))", 3);
  AddSummedFormula(goalie, "SHO", "sho", kShutouts);
  AddResults(goalie);
}

void AddCareerColumns(VXSocXmlGroups& inner, int player, const std::string& year) {
  CTavrixPOColumnArray& general = inner[0];
  if (player) general.AddColumnSubQry(SQL_NONE, {}, "NameLastFirst", "NameLastFirst", SQL_NONE, kNameLastFirst,
                                      POJ_RIGHT, 0, 0);
  // The year goes into the query as an SQL expression, unchanged, so a text value must already be
  // quoted, as SqlTextConstant does.
  general.AddColumnSubQry(SQL_FIRST, {}, "year", "year", SQL_NONE, year);
  general.AddColumnSubQry(SQL_FIRST, {}, "rt", "rt", SQL_NONE, "'13'");
  // The team's games are those its pseudo-player played.
  constexpr const char kTeamGames[] = "sum(IIF(played > 0 and lastname='team' and number='tm', played, 0))";
  if (player) {
    AddSum(general, "PLAYED", "main.gp");
    AddSum(general, "STARTED", "main.gs");
  } else {
    general.AddColumn("TMID", "INNER_ONLY", SQL_NONE, {});
    // Summing PLAYED over the whole roster would count a game once for each player in it, so only
    // the pseudo-player's rows are added.
    AddSummedFormula(general, "PLAYED", "main.gp", kTeamGames);
  }

  AddPlayingGroups(inner, 1);
  CTavrixPOColumnArray& goalie = inner[kVXSocGoalieGroup];
  if (player) {
    AddSum(goalie, "PLAYED_GL", "gl.gp");
    AddSum(goalie, "STARTED_GL", "gl.gs");
  } else {
    AddSummedFormula(goalie, "PLAYED", "gl.gp", kTeamGames);
  }
  // Hidden from output, but the totals formulas read it as @total_seconds, so the header has to
  // keep this name.
  AddSum(goalie, "MINUTES", "total_seconds", 0);
  AddSum(goalie, "GA", "ga");
  AddSum(goalie, "SV", "saves");
  AddSummedFormula(goalie, "SHO", "sho", kShutouts, 1);
  AddResults(goalie);
}

// Adds the ratios that can only be computed after summing. AddCareerColumns must have filled
// innerGoalie before, since the goalkeeping formulas look up their statistics there.
void AddCareerComputedColumns(CTavrixPOColumnArray& outerShots, CTavrixPOColumnArray& outerGoalie,
                              const CTavrixPOColumnArray& innerGoalie, int totals) {
  const auto add = [](CTavrixPOColumnArray& group, const char* field, const char* header,
                      const std::string& formula, int decimals) {
    group.AddColumn(field, header, SQL_NONE, formula, POJ_RIGHT, decimals);
  };
  // Totals formulas name other columns by header after an @ sign, not by SQL alias. The average
  // works directly on seconds: 3 goals in 10800 seconds give 3*90*60/10800 = 1.5.
  if (totals) {
    add(outerShots, "outerSHOT_PCT", "shpct", "@g/@sh", 3);
    add(outerShots, "outerSOG_PCT", "sogpct", "@sog/@sh", 3);
    add(outerGoalie, "outerTotalSeconds", "min", "_FORMAT_MINUTES_", 0);
    add(outerGoalie, "outerGA_AVG", "gaavg", "(@ga*90*60)/@total_seconds", 3);
    add(outerGoalie, "outerSV_PCT", "svpct", "@saves/(@saves+@ga)", 3);
    return;
  }
  // The inner aliases carry the aggregate as prefix: sumG for a summed field, noTOT_SHOTS for a
  // formula without one. Without shots the percentage is 0.
  add(outerShots, "outerSHOT_PCT", "shpct", "IIf((sum(noTOT_SHOTS))=0,0,((sum(sumG))/(sum(noTOT_SHOTS))))", 3);
  add(outerShots, "outerSOG_PCT", "sogpct", "IIf((sum(noTOT_SHOTS))=0,0,((sum(sumSOG))/(sum(noTOT_SHOTS))))", 3);
  // The program's goalkeeping formulas, each statistic named by its inner alias.
  const struct {
    const char* field;
    const char* header;
    const char* formula;
    int decimals;
  } kGoalie[] = {
      {"outerMIN", "min",
       "CStr((Int(SUM(MINUTES)/60)))+\":\"+IIf(SUM(MINUTES) Mod 60<10,\"0\"+CStr(SUM(MINUTES) Mod 60),"
       "CStr((SUM(MINUTES) Mod 60)))",
       0},
      {"outerGA_AVG", "gaavg", "IIf((SUM(MINUTES)/60)=0,0,(((SUM(GA)*90))/(SUM(MINUTES)/60)))", 3},
      {"outerSV_PCT", "svpct", "IIf(((SUM(SV)+SUM(GA)))=0,0,((SUM(SV))/((SUM(SV)+SUM(GA)))))", 3},
  };
  for (const auto& column : kGoalie) {
    std::string formula = column.formula;
    // Replaces the plain statistic names in this copy of the formula with those of the inner
    // goalie columns, because the outer query sees only the inner query's aliases.
    for (const char* stat : {"MINUTES", "GA", "SV"}) outerGoalie.ReplaceStatFieldInFormula(formula, stat, innerGoalie, 0);
    add(outerGoalie, column.field, column.header, formula, column.decimals);
  }
}
