// The soccer views of entry modes 0-2 and their templates; every other mode
// is the engine's.
#include <gtest/gtest.h>

#include "engine/shell/views/TavrixViewWelcome.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/ui/frame/SocViewFactory.h"
#include "soccer/ui/view/SocView.h"

namespace {

TEST(SocViewFactoryTest, EachEntryModeGetsItsViewAndTemplate) {
  // The factory makes widgets, which need the application object to exist first.
  testing_support::TestApplication();
  struct Case {
    eEntryMode mode;
    // False stands for the engine's welcome view. The two casts below are checked as opposites, so
    // a view that is neither kind, or the wrong one, fails.
    bool soccerView;
    int resource;
  };
  const Case cases[] = {{EM_BOX_GAME_TOTALS, true, CVXSocViewFactory::kBoxTemplate},
                        {EM_BOX_BY_PERIOD, true, CVXSocViewFactory::kBoxTemplate},
                        {EM_PLAY_BY_PLAY, true, CVXSocViewFactory::kPbpTemplate},
                        {EM_FULL_PLAY_BY_PLAY, false, CTavrixViewWelcome::IDD},
                        {EM_TWO_CLICK, false, CTavrixViewWelcome::IDD}};
  CVXSocViewFactory factory;
  for (const Case& test : cases) {
    std::unique_ptr<CTavrixView> view = factory.NewView(test.mode);
    // An assertion rather than an expectation, because the following checks use the view. The mode
    // is printed since the cases share one loop.
    ASSERT_TRUE(view) << int(test.mode);
    EXPECT_EQ(dynamic_cast<CVXSocView*>(view.get()) != nullptr, test.soccerView) << int(test.mode);
    EXPECT_EQ(dynamic_cast<CTavrixViewWelcome*>(view.get()) != nullptr, !test.soccerView) << int(test.mode);
    EXPECT_EQ(factory.GetWndResource(test.mode), test.resource) << int(test.mode);
  }
}

}  // namespace
