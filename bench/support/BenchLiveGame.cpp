/*
 * Builds a season of two generated teams and unplayed games in a fresh data root, then enters the
 * games one by one from a seeded random script. LiveSeason prepares the database and keeps the
 * application, rules, document and view in Live. EnterNextGame opens a game and gives a GameScript
 * the mediator and a callback; each entry of the script goes through that callback, which makes,
 * times and checks it. The Team objects outlive a game and carry its line-up, so a new script
 * resets them first. A mediator exists only after OpenGame or EnterNextGame has made a view.
 */
#include "bench/support/BenchLiveGame.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <random>
#include <utility>

#include "bench/support/Timing.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/competitions/CompRec.h"
#include "engine/database/competitions/CompetitionStatus.h"
#include "engine/database/rules/Rules.h"
#include "engine/database/rules/RulesClient.h"
#include "engine/database/seasondb/DatabaseTemplates.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/opengame/testing/ScopedOpenGameRoles.h"
#include "engine/foundation/types/EntryMode.h"
#include "engine/playbyplay/Competition.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/editor/PbpTreeCtrl.h"
#include "engine/playbyplay/editor/testing/MemoryTreeItems.h"
#include "platform/ui/PromptRecorder.h"
#include "soccer/sport/factory/SocRecordFactory.h"
#include "soccer/sport/game/SocPeriod.h"
#include "soccer/sport/mediator/SocPlaybyPlayMediator.h"
#include "soccer/sport/opengame/SocOpenGame.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"
#include "soccer/sport/play/testing/NewSocPlay.h"

namespace fs = std::filesystem;

namespace bench_support {

namespace {

constexpr int kLineupSize = 11;
constexpr int32_t kHalf = 45 * 60;
// The roster in order: the line-up (a keeper, four defenders, four
// midfielders, two forwards), then the bench, its keeper last.
constexpr const char* kPositions[] = {"G", "D", "D", "D", "D", "MF", "MF", "MF", "MF", "F", "F",
                                      "D", "D", "MF", "MF", "F", "F", "G"};
constexpr int kRosterSize = static_cast<int>(std::size(kPositions));
// Asked when a game is complete; the scorer answers No.
constexpr const char* kWinLossQuestion = "Do you wish to update the team win/loss records or duration?";
// Substitutions of each team, as minutes of the match.
constexpr int32_t kSubstitutionMinutes[] = {30, 60, 72};

// Kinds of ordinary plays: how often each comes in a hundred and the play
// entered, by one field player of the side (a blocked shot also names the
// blocking opponent, a goal its assist; a penalty kick scores at odd clocks).
struct PlayKind {
  int weight;
  int32_t playType;
  int32_t subPlayType;
};
// The distribution divides each weight by the sum of all of them, which is 94 here, so the foul's
// 28 comes to about 30 percent of the plays. Changing one weight therefore shifts the share of
// every kind. The index drawn is the place in this table.
constexpr PlayKind kPlayKinds[] = {
    {28, SOC_PLAY_FOUL, SOC_SUB_NONE},         {10, SOC_PLAY_SHOT, SOC_SUB_WIDE},
    {6, SOC_PLAY_SHOT, SOC_SUB_HIGH},          {14, SOC_PLAY_SHOT, SOC_SUB_SAVED_BY_GOALKEEPER},
    {7, SOC_PLAY_BLOCKED_SHOT, SOC_SUB_NONE},  {2, SOC_PLAY_SHOT, SOC_SUB_POST},
    {14, SOC_PLAY_CORNER_KICK, SOC_SUB_NONE},  {9, SOC_PLAY_OFFSIDE, SOC_SUB_NONE},
    {1, SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED},   {2, SOC_PLAY_CARD, SOC_SUB_YELLOW_CARD},
    {1, SOC_PLAY_PENALTY_KICK, SOC_SUB_PK_SAVED},
};

std::discrete_distribution<size_t> PlayKindDistribution() {
  std::vector<double> weights;
  for (const PlayKind& kind : kPlayKinds) weights.push_back(kind.weight);
  return std::discrete_distribution<size_t>(weights.begin(), weights.end());
}

struct Team {
  uint32_t m_tmid = 0;
  std::vector<uint32_t> m_roster;  // player ids in roster order
  std::vector<int> m_onField;      // roster places, the keeper first
  // Roster place of the next player to come on. The three substitutions of a full game take places
  // 11, 12 and 13, so the bench keeper at 17 stays off.
  int m_nNextSubstitute = kLineupSize;
};

// Ends the process on the spot: abort runs no destructors, so nothing after a call to this needs
// to handle the failure.
void Fail(const std::string& what) {
  std::fprintf(stderr, "live entry benchmark: %s\n", what.c_str());
  std::abort();
}

// Enters one game's script into the open game; `enter` times and makes
// each entry.
class GameScript {
 public:
  using Entry = std::function<int()>;

  GameScript(CVXSocPlaybyPlayMediator& mediator, Team& home, Team& visitor, uint32_t seed, int playsPerHalf,
             std::function<void(const Entry&)> enter)
      : m_mediator(mediator), m_random(seed), m_nPlaysPerHalf(playsPerHalf), m_enter(std::move(enter)) {
    m_teams[0] = &home;
    m_teams[1] = &visitor;
    // The teams still hold the line-up of the game before. Without the reset the next substitute
    // would start at 14 in the second game and at 17 in the third, whose second substitution would
    // then read past the 18 roster places.
    for (Team* team : m_teams) {
      team->m_onField.clear();
      for (int place = 0; place < kLineupSize; ++place) team->m_onField.push_back(place);
      team->m_nNextSubstitute = kLineupSize;
    }
  }

  // The order is that of a match, with clocks that never go back. At 100 plays a half it makes 252
  // entries: 22 starters, 100 plays and 2 substitutions, the new period, 22 starters, 100 plays
  // and 4 substitutions, and the end of the game.
  void Run() {
    Lineups(0);
    Half(0, kHalf);
    Enter([this] { return m_mediator.AddPeriod(new CVXSocPeriod(0)); });
    Lineups(kHalf);
    Half(kHalf, 2 * kHalf);
    Enter([this] {
      return m_mediator.AddSegment(
          new CVXSocSegment(TTmID(m_teams[0]->m_tmid), SOC_PLAY_END_OF_COMPETITION, SOC_SUB_NONE, 2 * kHalf));
    });
  }

 private:
  void Enter(const Entry& entry) { m_enter(entry); }
  void EnterPlay(int32_t playType, int32_t subPlayType, std::initializer_list<uint32_t> players, int32_t seconds) {
    // The captured initializer_list does not own its elements; they last until the caller's full
    // expression ends. The callback must therefore call the entry before it returns and must not
    // store it for later. The play is built inside the entry, so its construction is timed too.
    Enter([=, this] { return m_mediator.AddSegment(NewSocPlay(playType, subPlayType, players, seconds)); });
  }

  void Lineups(int32_t seconds) {
    for (Team* team : m_teams)
      for (int place : team->m_onField)
        EnterPlay(SOC_PLAY_STARTER, CVXSocSegment::GetPositionSubType(kPositions[place]), {team->m_roster[place]},
                  seconds);
  }

  // Spreads the plays evenly inside the half and slips each substitution in before the first play
  // at or after its clock, which keeps the entries in clock order.
  void Half(int32_t start, int32_t end) {
    std::vector<std::pair<int32_t, int>> substitutions;  // clock, team
    // Only minutes strictly inside the half count, and the visitors follow the home team by 90
    // seconds. The first half gets 1800 and 1890; the second gets 3600, 3690, 4320 and 4410. The
    // list comes out sorted, as the merge below needs.
    for (int32_t minute : kSubstitutionMinutes)
      if (minute * 60 > start && minute * 60 < end)
        for (int team = 0; team < 2; ++team) substitutions.push_back({minute * 60 + team * 90, team});
    auto nextSubstitution = substitutions.begin();
    for (int play = 0; play < m_nPlaysPerHalf; ++play) {
      // Dividing by one more than the number of plays keeps every clock off both ends of the half.
      // With 100 plays the first half runs from 2700 / 101 = 26 to 270000 / 101 = 2673.
      const int32_t clock = start + (play + 1) * (end - start) / (m_nPlaysPerHalf + 1);
      // A substitution later than the last play's clock is not entered. With one play a half, the
      // first half has the single clock 1350, so those at 1800 and 1890 are left out.
      for (; nextSubstitution != substitutions.end() && nextSubstitution->first <= clock; ++nextSubstitution)
        Substitution(*m_teams[nextSubstitution->second], nextSubstitution->first);
      OrdinaryPlay(clock);
    }
  }

  void Substitution(Team& team, int32_t clock) {
    std::uniform_int_distribution<int> fieldPlace(1, kLineupSize - 1);
    // A reference into the line-up, so the assignment at the end puts the substitute in the same
    // place. It must come after the entry, which still reads the outgoing player through it.
    int& outgoing = team.m_onField[fieldPlace(m_random)];
    const int incoming = team.m_nNextSubstitute++;
    EnterPlay(SOC_PLAY_SUBSTITUTION, CVXSocSegment::GetPositionSubType(kPositions[incoming]),
              {team.m_roster[incoming], team.m_roster[outgoing]}, clock);
    outgoing = incoming;
  }

  // A field player of the team on the field.
  uint32_t FieldPlayer(const Team& team) {
    // Place 0 is the keeper, who is never drawn here; places 1 to 10 are the field players.
    std::uniform_int_distribution<int> fieldPlace(1, kLineupSize - 1);
    return team.m_roster[team.m_onField[fieldPlace(m_random)]];
  }

  // Draws side, player and kind in this order from the one generator that the substitutions use as
  // well. An added, dropped or moved draw changes the rest of the game's script, and timings taken
  // before and after are then of different games.
  void OrdinaryPlay(int32_t clock) {
    const int side = std::uniform_int_distribution<int>(0, 1)(m_random);
    const Team& team = *m_teams[side];
    const Team& opponent = *m_teams[1 - side];
    const uint32_t player = FieldPlayer(team);
    const PlayKind& kind = kPlayKinds[m_kinds(m_random)];
    switch (kind.playType) {
      case SOC_PLAY_BLOCKED_SHOT:
        // The middle player id stays 0, so the blocking opponent lands in the third place, as the
        // assist of a goal does below.
        return EnterPlay(kind.playType, kind.subPlayType, {player, 0, FieldPlayer(opponent)}, clock);
      case SOC_PLAY_GOAL: {
        // Drawn again until it differs from the scorer; with ten field players on the side this
        // soon ends.
        uint32_t assist = FieldPlayer(team);
        while (assist == player) assist = FieldPlayer(team);
        return EnterPlay(kind.playType, kind.subPlayType, {player, 0, assist}, clock);
      }
      case SOC_PLAY_PENALTY_KICK:
        return EnterPlay(kind.playType, clock % 2 ? SOC_SUB_PK_SCORED : kind.subPlayType, {player}, clock);
      default:
        return EnterPlay(kind.playType, kind.subPlayType, {player}, clock);
    }
  }

  CVXSocPlaybyPlayMediator& m_mediator;
  std::mt19937 m_random;
  int m_nPlaysPerHalf;
  std::discrete_distribution<size_t> m_kinds = PlayKindDistribution();
  std::function<void(const Entry&)> m_enter;
  Team* m_teams[2] = {};
};

}  // namespace

// What the program holds while a season's games are entered.
struct LiveSeason::Live {
  // What the play-by-play view holds; the program makes a new view for each
  // game it opens.
  struct View {
    CTavrixMemoryTreeItems items;
    CTavrixPbpTreeCtrl editor{items};
    CVXSocPlaybyPlayMediator mediator;
  };

  // Declared ahead of app and so destroyed after it, which is why the destructor resets it by hand
  // while app still exists.
  GTavrixAppClient::Registration appRegistration;
  Live() : app(GTavrixNameGenerator::GetAppName()) {
    appRegistration = GTavrixAppClient::Install(&app);
    GTavrixRulesClient::SetRules(&rules);
  }
  // Takes things down in the reverse of their use: the view goes first, then the competition is
  // closed while the document, the rules and the application are still there. The rules and the
  // application are unregistered last, before the members they point to are destroyed.
  ~Live() {
    view.reset();
    GTavrixActiveCompClient::GetActiveComp()->CloseCompetition();
    GTavrixRulesClient::SetRules(nullptr);
    appRegistration.Reset();
  }

  CScopedOpenGameRoles roles{CVXSocOpenGame::GetRoles()};  // before the document attaches itself
  CTavrixApp app;
  platform::ScopedPromptRecorder prompt;  // the main window: takes the change posts
  CTavrixRules rules;
  CVXSocRecordFactory factory;
  CTavrixPbpDoc document;
  std::unique_ptr<View> view;
  Team home;
  Team visitor;
};

namespace {

// Adds the team before its players, because each player record carries the team's id. The ids are
// read back only after AddRecord has succeeded, and the roster keeps them in the order of
// kPositions, so one place serves both arrays.
Team MakeTeam(const std::string& abbrev) {
  CTavrixDBTeamRec record;
  record.m_sAbbrev = abbrev;
  record.m_sLocation = abbrev + " City";
  record.m_bTmActive = 1;
  if (!record.AddRecord()) Fail("team not added");
  Team team;
  team.m_tmid = record.m_ulTmID;
  for (int place = 0; place < kRosterSize; ++place) {
    CTavrixDBPlayerRec player;
    player.m_lTmID = static_cast<int32_t>(team.m_tmid);
    player.m_sNumber = std::to_string(place + 1);
    player.m_sLastName = "Player" + std::to_string(place + 1);
    player.m_sPosition = kPositions[place];
    if (!player.AddRecord()) Fail("player not added");
    team.m_roster.push_back(player.GetAutoNumber());
  }
  return team;
}

}  // namespace

// The members are built first, so the data root is in place before a path is asked for. The season
// is opened before Live is made, and the teams are added before the games, whose records take
// their ids.
LiveSeason::LiveSeason(const std::string& season, int games, int playsPerHalf)
    : m_sSeason(season), m_nPlaysPerHalf(playsPerHalf) {
  GTavrixNameGenerator::SetSportAbbrev("VXSOC");
  GTavrixNameGenerator::SetRuleStrings({"NumberOfPeriods", "PeriodLength", "OvertimeLength", "CountUpOrDown"});
  fs::create_directories(GTavrixNameGenerator::GetSeasonPath(season));
  CTavrixDatabaseTemplates::CreateSeasonDatabase(GTavrixNameGenerator::GetSeasonDBPath(season));
  GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
  m_live = std::make_unique<Live>();
  m_live->rules.LoadRules(season);
  m_live->home = MakeTeam("HOM");
  m_live->visitor = MakeTeam("VIS");
  for (int game = 0; game < games; ++game) {
    CTavrixDBCompRec record;
    record.SetHomeTMID(m_live->home.m_tmid);
    record.SetVisitorTMID(m_live->visitor.m_tmid);
    // The day wraps after 28 to stay valid for any number of games: game 27 falls on the 28th and
    // game 28 on the 1st again. Dates can repeat, so games are told apart by their record numbers.
    record.SetDate(platform::COleDateTime(2024, 9, 1 + game % 28, 0, 0, 0));
    record.SetStatus(CS_NOT_STARTED);
    record.SetEntryMode(EM_PLAY_BY_PLAY);
    if (!record.AddRecord()) Fail("game not added");
    m_games.push_back(record.GetAutoNumber());
  }
}

// Defined here because Live is incomplete in the header. Live is destroyed before the data root,
// so the competition closes before the season does.
LiveSeason::~LiveSeason() = default;

fs::path LiveSeason::Folder() const { return GTavrixNameGenerator::GetSeasonPath(m_sSeason); }

void LiveSeason::OpenGame(int game) {
  OpenGameForView(game);
  Run([&] {
    m_live->view = std::make_unique<Live::View>();
    m_live->view->mediator.Initialize();
  });
}

// Drops the old view before the open game changes, and leaves none behind: the caller supplies its
// own. An index out of range throws from at().
void LiveSeason::OpenGameForView(int game) {
  Run([&] {
    m_live->view.reset();
    if (!GTavrixActiveCompClient::GetActiveComp()->OpenComp(m_sSeason, m_games.at(game), 1)) Fail("game not opened");
  });
}

// Needs the view that OpenGame or EnterNextGame made; after OpenGameForView there is none.
void LiveSeason::RebuildOpenGame() {
  Run([&] { m_live->view->mediator.RebuildComp(1); });
}

void LiveSeason::EnterNextGame(std::vector<double>& millis) {
  SEntryCosts costs;
  EnterNextGame(costs);
  millis.insert(millis.end(), costs.millis.begin(), costs.millis.end());
}

void LiveSeason::EnterNextGame(SEntryCosts& costs) {
  if (m_nEntered >= Games()) Fail("every game is entered");
  OpenGame(m_nEntered);
  const fs::path file = GTavrixNameGenerator::GetPbpFilePath(m_games[m_nEntered]);
  // The seed depends only on the game's place, so a season made with the same number of plays
  // enters the same scripts again: game 0 uses seed 1, game 1 seed 2.
  GameScript script(m_live->view->mediator, m_live->home, m_live->visitor, static_cast<uint32_t>(m_nEntered + 1),
                    m_nPlaysPerHalf, [&](const GameScript::Entry& entry) {
                      // Clearing the prompts, checking the messages and reading the file size all
                      // fall outside the two timers. The CPU reading sits inside the wall-clock
                      // one.
                      Run([&] {
                        const auto start = std::chrono::steady_clock::now();
                        const double cpuStart = ThreadCpuMillis();
                        const int entered = entry();
                        costs.cpuMillis.push_back(ThreadCpuMillis() - cpuStart);
                        costs.millis.push_back(MillisSince(start));
                        if (!entered) Fail("a play was refused");
                        std::error_code error;
                        // Taken after every entry, so the three cost lists stay the same length.
                        // With the error_code form a missing file gives the largest uintmax_t
                        // instead of throwing.
                        costs.fileBytes.push_back(fs::file_size(file, error));
                      });
                    });
  script.Run();
  ++m_nEntered;
}

// The recorder is cleared first, so a message is blamed on the step that raised it. Messages are
// looked at only once the step has returned; until then each box has been answered No.
void LiveSeason::Run(const std::function<void()>& step) {
  platform::PromptRecorder& prompt = *m_live->prompt;
  prompt.Clear();
  prompt.Answer(platform::IDNO);
  step();
  for (const platform::PromptRecorder::Box& box : prompt.m_boxes)
    if (box.text != kWinLossQuestion) Fail("message: " + box.text);
}

void LiveSeason::EnterAllGames() {
  std::vector<double> ignored;
  while (m_nEntered < Games()) EnterNextGame(ignored);
}

int LiveSeason::NodesOfOpenGame() { return m_live->document.GetCompetition()->NumberOfItems(); }

}  // namespace bench_support
