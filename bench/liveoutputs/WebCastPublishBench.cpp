// A publishing pass of the webcast component for a 250-play game: the page
// (HTML) and the document (XML) written into the upload folder. The pass
// runs on the caller here (FinalUpload), as it runs on the component's own
// thread while publishing.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/settings/AppProfile.h"
#include "tests/support/TempFolder.h"
#include "webcast/component/WebCastComponent.h"

namespace {

void BM_PublishingPass(benchmark::State& state) {
  platform::AppProfile::SetAppName("Tavrix Soccer");
  testing_support::ScopedDataRoot root;
  testing_support::TempFolder upload;
  auto* component = new CTavrixWebCastComponent;
  component->put_UploadURL(upload.Path().string());
  SWebCastSettings settings = component->GetSettings();
  settings.m_nOutputs = state.range(0) ? ITavrixWebCast::kXmlOutput : ITavrixWebCast::kHtmlOutput;
  component->PutSettings(settings);
  int32_t success = 0;
  for (int32_t period = 1; period <= 2; ++period) {
    component->Add(-2, -1, period, 0, period == 1 ? "1st Half" : "2nd Half", "", &success);
    for (int32_t play = 0; play < 125; ++play)
      component->Add(period, -1, 1000 * period + play, play % 2 + 1,
                     "Shot by #" + std::to_string(play % 22 + 1) + " <saved> at " + std::to_string(play / 3) + ":00",
                     "", &success);
  }
  for (auto _ : state) {
    int32_t done = 0;
    component->FinalUpload(&done);
    if (!done) return state.SkipWithError("the pass wrote nothing");
  }
  component->Release();
}
BENCHMARK(BM_PublishingPass)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
