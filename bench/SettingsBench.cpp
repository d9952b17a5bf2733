// Settings reads: 10,000 getter calls on the profile INI file of a typical
// installation, right after another process changed a setting; every read
// must see that change.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/foundation/settings/VxRegistry.h"
#include "platform/settings/AppProfile.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kReads = 10000;

// A data root in a fresh temporary folder with a profile INI of about a
// hundred settings; removed at the end.
class Installation {
 public:
  Installation() {
    platform::AppProfile::SetAppName("Tavrix Soccer");
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
    CVxRegistry store;
    for (int i = 0; i < 80; ++i)
      store.SetRegistryString("Preferences", platform::Format("Setting %d", i), "some text");
    store.SetLastOpenSeason("2024 Varsity");
    uint32_t port = 32222;
    store.SetVxtiPort(&port);
    for (int i = 0; i < 20; ++i) store.PoSetSelSeason("2024", platform::Format("Collection %d", i));
  }

 private:
  testing_support::ScopedDataRoot m_root;
};

// Another process writes the setting, as a second program would.
bool WriteInAnotherProcess(int showBothTeams) {
  pid_t child = fork();
  if (child == 0) {
    CVxRegistry store;
    _exit(store.SetShowBothTeams(showBothTeams) ? 0 : 1);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

void BM_SettingsReadsSeeAnotherProcessesWrite(benchmark::State& state) {
  Installation installation;
  CVxRegistry store;
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    int expected = ++round % 2;
    if (!WriteInAnotherProcess(expected)) {
      state.SkipWithError("the other process could not write the setting");
      break;
    }
    state.ResumeTiming();
    for (int i = 0; i < kReads; i += 4) {
      int both = -1;
      uint32_t port = 0;
      std::string season;
      store.GetShowBothTeams(&both);
      store.GetVxtiPort(&port);
      store.GetLastOpenSeason(season);
      store.PoGetSelSeason(season, "Collection 7");
      if (both != expected) {
        state.SkipWithError("a read missed the other process's write");
        break;
      }
      benchmark::DoNotOptimize(port);
    }
  }
  state.SetItemsProcessed(state.iterations() * kReads);
}

}  // namespace

BENCHMARK(BM_SettingsReadsSeeAnotherProcessesWrite)->Unit(benchmark::kMillisecond);
