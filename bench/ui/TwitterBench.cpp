// The tweets on loopback servers, with the first game of a season of 30 open
// and the scorer signed in:
// - a signed status header: target median under 50 us (median_us);
// - a goal's tweet filled with a cached schedule link: under 2 ms (median_ms);
// - TWEET to the green border: under 10 ms (median_ms);
// - the longest stall of the user-interface thread while the server waits
//   2 s: under 20 ms (stall_ms);
// - a bar destroyed in the middle of a send gone: under 150 ms (gone_ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "bench/support/BenchSeason.h"
#include "bench/support/Timing.h"
#include "bench/ui/QtBenchMain.h"
#include "platform/net/testing/IsapiTestServer.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/opengame/testing/ScopedOpenGameRoles.h"
#include "engine/foundation/tree/testing/RecordingEntryBar.h"
#include "engine/liveoutputs/twitter/TwitterSettings.h"
#include "engine/liveoutputs/twitter/testing/DelayedHttpServer.h"
#include "engine/liveoutputs/twitter/ui/DlgBarTwitter.h"
#include "engine/liveoutputs/twitter/ui/testing/UiStallMeter.h"
#include "platform/settings/AppProfile.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/PromptRecorder.h"
#include "soccer/sport/tweets/SocTwitter.h"

namespace {

constexpr char kSeason[] = "Fall";
constexpr int kGames = 30;

struct TweetingGame {
  TweetingGame() {
    // The root member is made before this body and is also the working folder, so the profile lies
    // inside the benchmark's own folder.
    platform::AppProfile::SetIniPath(std::filesystem::current_path() / "Tavrix Soccer.ini");
    bench_support::MakeOpenSeason(kSeason, kGames, 18, 2);
    // The league ids, the profile and the season's ini entry are written before OpenComp below, so
    // the game is opened with them in place.
    GTavrixSeasonDBClient::GetSeasonDB()->Execute("UPDATE COMPETITIONS SET STATUS = 1, LEAGUEID = 12 WHERE COMPID = 1");
    GTavrixSeasonDBClient::GetSeasonDB()->Execute("UPDATE TEAMS SET LEAGUEID = 4411");
    CTavrixVentoraProfile profile(2);
    profile.SetSeason(kSeason);
    profile.SetOrgId(77);
    profile.Save();
    platform::IniFile(GTavrixNameGenerator::GetConfigIniSeasonPath(kSeason)).WriteString("ZovazSync", "SeaName", "2026");
    // The probe, the tweet host and the link shortener all lead to the one loopback server, so the
    // queued replies in api answer them.
    CTavrixTwitterSettings::Set(CTavrixTwitterSettings::kProbeAddress, api.Address("/"));
    CTavrixTwitterSettings::Set(CTavrixTwitterSettings::kApiScheme, "http");
    CTavrixTwitterSettings::Set(CTavrixTwitterSettings::kApiHost, "127.0.0.1:" + std::to_string(api.Port()));
    CTavrixTwitterSettings::Set(CTavrixTwitterSettings::kShortenerAddress, api.Address("/v3/shorten"));
    GTavrixActiveCompClient::GetActiveComp()->OpenComp(kSeason, 1, 1);
    tweets = std::make_unique<CVXSocTwitter>();
    tweets->LoadTemplates(kSeason);
    // Set after LoadTemplates, so the benchmark measures this fixed text whatever the loaded
    // template held. The schedule tag is what brings the shortened link in.
    tweets->GetTwitterTemplate(CTavrixTwitter::kOnScore)->m_sText = "<<PbpText>> <<AbbrWinning>> leads <<LinkSchedule>>";
    tweets->SetProfile(profile);
    tweets->SetUsername("coach_amy");
    tweets->SetOAuthKey("access-token");
    tweets->SetOAuthSecret("access-secret");
    bar = new CTavrixDlgBarTwitter(&window);
    // The bar and the tweets refer to each other: the bar asks this function for the tweets, and
    // the tweets hold a plain pointer to the bar's controller. The destructor has to cut both
    // ways.
    bar->SetTwitterSource([this] { return tweets.get(); });
    tweets->SetTwitterBar(&bar->Controller());
    window.addToolBar(bar);
    window.show();
  }
  // The tweets let go of the controller before the bar that owns it is deleted. Deleting the bar
  // also takes it out of its parent window, so the window does not delete it a second time.
  ~TweetingGame() {
    tweets->SetTwitterBar(nullptr);
    delete bar;
    GTavrixActiveCompClient::GetActiveComp()->CloseCompetition();
    platform::AppProfile::SetIniPath({});
  }
  // Clicks TWEET on the text and waits for the result.
  bool Tweet(const std::string& text) {
    bar->Controller().SetTwitterText(text);
    // Only starts the send. The loop below keeps handling events in slices of at most 1 ms until
    // the controller is no longer sending, so the interface thread stays live meanwhile.
    bar->Controller().OnButtonTweet();
    while (bar->Controller().IsSending()) QApplication::processEvents(QEventLoop::AllEvents, 1);
    // A pending flash is taken as the sign of success; a send that ended without one gives false.
    return bar->Controller().IsFlashPending() != 0;
  }

  bench_support::BenchRoot root;
  platform::ScopedPromptRecorder prompt;
  CScopedOpenGameRoles roles{GTavrixActiveCompClient::GetActiveComp()->GetRoles()};
  CRecordingEntryBar entryBar;
  // Declared before the tweets and the window, so the server is still there while both are
  // destroyed.
  isapi_testing::CIsapiTestServer api;
  std::unique_ptr<CVXSocTwitter> tweets;
  QMainWindow window;
  CTavrixDlgBarTwitter* bar = nullptr;
};

// A global pointer and not a function's static, so that main can destroy the game's windows while
// the Qt application still exists.
std::unique_ptr<TweetingGame> g_pGame;

// Built at the first call, which the benchmarks make before their loops. SignedStatusHeader does
// not call it and needs no game.
TweetingGame& Game() {
  if (!g_pGame) g_pGame = std::make_unique<TweetingGame>();
  return *g_pGame;
}

void SignedStatusHeader(benchmark::State& state) {
  COAuthSigner signer;
  signer.SetConsumerKey(CTavrixTwitterSettings::kDefaultConsumerKey);
  signer.SetConsumerSecret(CTavrixTwitterSettings::kDefaultConsumerSecret);
  signer.SetTokenKey("1234567890-abcdefghijklmnopqrstuvwxyzABCDEFGH");
  signer.SetTokenSecret("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRS");
  // Letters pass through URL encoding unchanged, so the body is 7 + 140 = 147 characters long.
  const std::string body = "status=" + TwitterUrlEncode(std::string(140, 'g'));
  std::vector<double> micros;
  std::string header;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // The method, the address and the body go into the OAuth signature, so the address matters
    // here as text to be signed.
    signer.BuildAuthorizationHeader(COAuthSigner::HTTP_POST, "https://api.twitter.com/1.1/statuses/update.json", body,
                                    header, false);
    // From milliseconds to microseconds: 0.02 ms is kept as 20.
    micros.push_back(bench_support::MillisSince(start) * 1000.0);
  }
  state.counters["median_us"] = bench_support::Median(micros);
}
BENCHMARK(SignedStatusHeader)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void GoalTweetWithACachedLink(benchmark::State& state) {
  TweetingGame& game = Game();
  SocTweetFacts facts;
  facts.m_nHomeScore = 1;
  facts.m_sPlayText = "GOAL by 9 Striker";
  // One reply is queued for the one shortening request of the untimed call below. The timed calls
  // queue none, because they are to find the link in the cache.
  game.api.AddReply("https://bit.ly/b26");
  game.tweets->UpdateTweetText(facts, CTavrixTwitter::kOnScore);  // the link shortened once
  std::vector<double> millis;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!game.tweets->UpdateTweetText(facts, CTavrixTwitter::kOnScore)) state.SkipWithError("no tweet proposed");
    millis.push_back(bench_support::MillisSince(start));
  }
  bench_support::ReportMedianAndP90(state.counters, millis);
}
BENCHMARK(GoalTweetWithACachedLink)->Iterations(200)->Unit(benchmark::kMillisecond);

void TweetToGreen(benchmark::State& state) {
  TweetingGame& game = Game();
  std::vector<double> millis;
  int number = 0;
  for (auto _ : state) {
    // Each tweet uses up one reply, so one is queued before every send, outside the measured span.
    game.api.AddReply("{\"id\":1}");
    const auto start = std::chrono::steady_clock::now();
    if (!game.Tweet("Goal " + std::to_string(++number))) state.SkipWithError("the tweet was not sent");
    millis.push_back(bench_support::MillisSince(start));
    // The timer's step is run by hand after the time is taken, so the next tweet need not wait for
    // it.
    game.bar->Controller().OnTimer();
  }
  bench_support::ReportMedianAndP90(state.counters, millis);
}
BENCHMARK(TweetToGreen)->Iterations(100)->Unit(benchmark::kMillisecond);

void WindowWhileTheServerWaits(benchmark::State& state) {
  TweetingGame& game = Game();
  twitter_testing::DelayedHttpServer slow(std::chrono::milliseconds(2000));
  game.tweets->GetClient().SetHost("127.0.0.1:" + std::to_string(slow.Port()));
  double stall = 0;
  for (auto _ : state) {
    // Lives just around one send, so its longest stall covers the whole wait. A send on the
    // interface thread itself would show about 2000 ms here.
    twitter_testing::UiStallMeter meter;
    game.Tweet("Half time");
    stall = static_cast<double>(meter.LongestMs());
  }
  // The game is shared with the other benchmarks and the slow server ends with this function, so
  // the client must not keep its address.
  game.tweets->GetClient().SetHost({});
  state.counters["stall_ms"] = stall;
}
// One pass is enough and already takes about 2 s, the server's delay.
BENCHMARK(WindowWhileTheServerWaits)->Iterations(1)->Unit(benchmark::kMillisecond);

void BarDestroyedMidSend(benchmark::State& state) {
  TweetingGame& game = Game();
  twitter_testing::DelayedHttpServer slow(std::chrono::milliseconds(3000));
  game.tweets->GetClient().SetHost("127.0.0.1:" + std::to_string(slow.Port()));
  std::vector<double> millis;
  for (auto _ : state) {
    QMainWindow window;
    // A bar and window of its own for each pass, since the game's bar must survive for the other
    // benchmarks.
    auto* bar = new CTavrixDlgBarTwitter(&window);
    bar->SetTwitterSource([&game] { return game.tweets.get(); });
    window.addToolBar(bar);
    window.show();
    bar->Controller().SetTwitterText("Kick-off");
    bar->Controller().OnButtonTweet();
    // Gives the send time to get under way. The server holds its answer for 3000 ms, so about 2950
    // ms are still open when the bar is deleted.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto start = std::chrono::steady_clock::now();
    // Only the destruction is timed. A destructor that waited for the answer would take nearly 3 s
    // against the target of 150 ms.
    delete bar;
    millis.push_back(bench_support::MillisSince(start));
  }
  // Cleared for the same reason as in WindowWhileTheServerWaits: the slow server is gone once this
  // function returns.
  game.tweets->GetClient().SetHost({});
  state.counters["gone_ms"] = bench_support::Median(millis);
}
BENCHMARK(BarDestroyedMidSend)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Resetting destroys the game while the application is still alive. When a filter has picked
  // only benchmarks without a game, the pointer is empty and the reset does nothing.
  return bench_support::RunQtBenchmarks(argc, argv, [] { g_pGame.reset(); });
}
