// A soccer XML game file of 2 x 18 players, 10 goals and 8 cards: turned
// into native text (target: median under 10 ms), and imported into the
// 30-game season that holds its teams and players, on a day with no game
// (target: median under 100 ms; the game is deleted again after each run).
// Reports the medians as median_ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/BenchSeason.h"
#include "bench/support/Timing.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/ui/PromptRecorder.h"
#include "soccer/interchange/SocImportExportFile.h"
#include "tests/support/TempFolder.h"

namespace {

// GeneratedGame builds one complete game document in memory, which both benchmarks write to disk
// as their input. The conversion benchmark needs no season and times the step from file to native
// text. The import benchmark needs a season whose teams and players carry the document's names,
// which NameSeasonAsTheFile arranges. DeleteGame takes the imported rows out after each run, so
// the iterations start from the same data. An empty result, a non-positive game id or a recorded
// message box aborts the process.
constexpr int kPlayers = 18;
constexpr const char kSeason[] = "Fall";

// The game's player of a side: "Player, P<jersey>" with jersey 1 to 18.
std::string PlayerName(int jersey) { return "Player, P" + std::to_string(jersey); }

// Builds one side: a line score with two periods, the jersey players and a closing TM entry that
// bears the team's own name. The values go in unescaped, so arguments must not contain XML special
// characters.
std::string Team(const char* vh, const char* id, const char* name, const char* line, const char* score) {
  std::string team = std::string("<team vh=\"") + vh + "\" id=\"" + id + "\" name=\"" + name + "\" record=\"10-5\">";
  team += std::string("<linescore line=\"") + line + "\" score=\"" + score + "\">";
  for (int period = 1; period <= 2; ++period) {
    team += "<lineprd prd=\"" + std::to_string(period) + "\" shots=\"6\" corners=\"3\" fouls=\"5\" saves=\"2\""
            " offsides=\"1\"/>";
  }
  team += "</linescore>";
  for (int jersey = 1; jersey <= kPlayers; ++jersey) {
    // The first eleven are marked as starters: jersey 11 gets gs 1, jersey 12 gets gs 0.
    team += "<player uni=\"" + std::to_string(jersey) + "\" name=\"" + PlayerName(jersey) + "\" pos=\"MF\" gp=\"1\""
            " gs=\"" + (jersey <= 11 ? "1" : "0") + "\"><shots g=\"1\" a=\"1\" sog=\"2\" sh=\"3\" ps=\"0\" psatt=\"0\"/>"
            "<goaltype gw=\"0\"/><penalty red=\"0\" yellow=\"0\" fouls=\"1\"/><misc minutes=\"45\" dsve=\"0\"/>";
    // Jersey 1 alone carries a goalie element. Its 5 goals against agree with the 5 goals that
    // GeneratedGame gives the other side.
    if (jersey == 1) {
      team += "<goalie gp=\"1\" gs=\"1\" minutes=\"90\" ga=\"5\" saves=\"4\" win=\"0\" loss=\"0\" tie=\"1\"/>";
    }
    team += "</player>";
  }
  return team + "<player uni=\"TM\" name=\"" + name + "\" gp=\"1\"/></team>";
}

std::string GeneratedGame() {
  std::string game =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sogame source=\"TAS For Soccer\">"
      "<venue date=\"06/01/2027\" start=\"7:00 PM\" end=\"9:00 PM\" attend=\"400\" arena=\"Field\""
      " location=\"Town, ST\"><officials><official name=\"A\"/><official name=\"B\"/></officials></venue>";
  // The line scores must agree with the goals generated below. Goals 0 to 4 alternate V, H, V, H,
  // V in period 1, giving 3 to 2; goals 5 to 9 start with H in period 2, giving 2 to 3. Both sides
  // end on 5.
  game += Team("V", "GST", "Guests", "3,2", "5") + Team("H", "HOM", "Hosts", "2,3", "5");
  game += "<scores>";
  for (int goal = 0; goal < 10; ++goal) {
    const char* vh = goal % 2 ? "H" : "V";
    // Scorer and assists are three neighbouring jerseys: goal 0 is P2 from P3 and P4 at 5:00, goal
    // 9 is P11 from P12 and P13 at 77:00. The highest jersey used, 13, stays within the 18
    // players, so the names occur in the team lists.
    game += std::string("<score name=\"") + PlayerName(2 + goal) + "\" vh=\"" + vh + "\" assist1=\"" +
            PlayerName(3 + goal) + "\" assist2=\"" + PlayerName(4 + goal) + "\" time=\"" + std::to_string(5 + goal * 8) +
            ":00\" desc=\"Shot\" prd=\"" + (goal < 5 ? "1" : "2") + "\"/>";
  }
  game += "</scores><penalties>";
  for (int card = 0; card < 8; ++card) {
    // Cards go to jerseys 5 to 12, alternating sides from V. Card 3 is the last of period 1, at
    // 37:30; card 7 is the single red one, for P12 of the hosts at 73:30.
    game += std::string("<pen name=\"") + PlayerName(5 + card) + "\" vh=\"" + (card % 2 ? "H" : "V") + "\" type=\"" +
            (card == 7 ? "Red" : "Yellow") + "\" time=\"" + std::to_string(10 + card * 9) + ":30\" prd=\"" +
            (card < 4 ? "1" : "2") + "\"/>";
  }
  return game + "</penalties></sogame>";
}

// The using-declaration makes the conversion step public here, so it can be timed apart from the
// database import.
class BenchFile : public CVXSocImportExportFile {
 public:
  using CVXSocImportExportFile::ConvertSogameToNativeText;
};

void ConvertSogameGame(benchmark::State& state) {
  bench_support::BenchRoot root;
  platform::ScopedPromptRecorder prompt;
  GTavrixNameGenerator::SetSportCode("SO");
  const auto path = GTavrixNameGenerator::GetCommonTavrixAppPath() / "game.xml";
  testing_support::WriteFile(path, GeneratedGame());
  std::vector<double> millis;
  for (auto _ : state) {
    BenchFile file;
    // The conversion takes no arguments and reads the path kept in the object, so the path must be
    // set on each new object first.
    file.SetImpRosPath(path.string());
    const auto start = std::chrono::steady_clock::now();
    const std::string text = file.ConvertSogameToNativeText();
    millis.push_back(bench_support::MillisSince(start));
    if (text.empty() || !prompt->m_boxes.empty()) std::abort();
  }
  state.counters["median_ms"] = bench_support::Median(millis);
}
BENCHMARK(ConvertSogameGame)->Unit(benchmark::kMillisecond);

// Gives the bench season's teams (1 the hosts, 2 the guests) and players
// the file's names, with their team players, so the import matches them.
void NameSeasonAsTheFile() {
  using platform::COleVariant;
  platform::CDaoDatabase& db = *GTavrixSeasonDBClient::GetSeasonDB();
  db.Execute("UPDATE TEAMS SET ABBREV = 'HOM', LOCATION = 'Hosts', NICKNAME = 'Hosts' WHERE TMID = 1");
  db.Execute("UPDATE TEAMS SET ABBREV = 'GST', LOCATION = 'Guests', NICKNAME = 'Guests' WHERE TMID = 2");
  for (int team = 1; team <= 2; ++team) {
    // The team player is added before the jersey loop, whose WHERE clause matches numbers and so
    // leaves the TM row alone.
    db.Execute("INSERT INTO ROSTERS (TMID, NUMBER, FIRSTNAME, LASTNAME) VALUES (?, 'TM', ' ', 'TEAM')",
               {COleVariant(team)});
    for (int jersey = 1; jersey <= kPlayers; ++jersey) {
      // Parameters bind by position: new number, first name, team, old number. Jersey 7 is found
      // as "7" and becomes " 7" with first name P7; from 10 on the number stays the same. The
      // first name has to follow PlayerName, or the file's players would not match the roster.
      db.Execute("UPDATE ROSTERS SET NUMBER = ?, FIRSTNAME = ? WHERE TMID = ? AND NUMBER = ?",
                 {COleVariant((jersey < 10 ? " " : "") + std::to_string(jersey)),
                  COleVariant("P" + std::to_string(jersey)), COleVariant(team), COleVariant(std::to_string(jersey))});
    }
  }
}

// The imported game's rows, so that every run imports into the same season.
void DeleteGame(int compId) {
  // Table names can't be bound as parameters, so they come from this fixed list, while the game id
  // is bound. Teams and rosters are not in the list and keep the names the next run needs. A table
  // that the import starts to fill must be added here.
  for (const char* table : {"COMPETITIONS", "PERIODS", "PERIODTOTALS", "SEASON", "SEASONPLAYED", "CARDS", "GOALS",
                            "SHOOTOUT"}) {
    GTavrixSeasonDBClient::GetSeasonDB()->Execute(std::string("DELETE FROM ") + table + " WHERE COMPID = ?",
                                                  {platform::COleVariant(compId)});
  }
}

void ImportSogameGame(benchmark::State& state) {
  bench_support::BenchRoot root;
  platform::ScopedPromptRecorder prompt;
  GTavrixNameGenerator::SetSportCode("SO");
  GTavrixNameGenerator::SetSportAbbrev("VXSOC");
  bench_support::MakeOpenSeason(kSeason, 30, kPlayers, 2);
  // This needs the season just made to be open, and must come before the first import.
  NameSeasonAsTheFile();
  const auto path = GTavrixNameGenerator::GetCommonTavrixAppPath() / "game.xml";
  testing_support::WriteFile(path, GeneratedGame());
  std::vector<double> millis;
  for (auto _ : state) {
    CVXSocImportExportFile file;
    const auto start = std::chrono::steady_clock::now();
    const int compId = file.ImportCompetitionFileXML(path, 0);
    millis.push_back(bench_support::MillisSince(start));
    // The id must be positive here, since it also selects the rows to delete.
    if (compId <= 0 || !prompt->m_boxes.empty()) std::abort();
    // The deletion is kept out of the framework's own time; the median already leaves it out,
    // because its sample was taken before.
    state.PauseTiming();
    DeleteGame(compId);
    state.ResumeTiming();
  }
  state.counters["median_ms"] = bench_support::Median(millis);
}
BENCHMARK(ImportSogameGame)->Unit(benchmark::kMillisecond);

}  // namespace
