// The name a window test gives its screenshot: the running test's
// "<Suite>.<Test>", with a suffix for a picture taken on the way.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace grid_testing {

inline std::string ScreenshotName(const std::string& suffix = {}) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(test->test_suite_name()) + "." + test->name() + suffix;
}

}  // namespace grid_testing
