#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "platform/ui/qt/testing/QtTestApp.h"

namespace testing_support {
namespace {

// A window test's picture lands in the build folder's screenshots/ folder,
// named after the test, with the widget's size.
TEST(ScreenshotTest, AWidgetIsSavedAsAPictureInTheBuildFolder) {
  TestApplication();
  QLabel label("Screenshot");
  label.resize(120, 40);
  const std::filesystem::path file = SaveScreenshot(label, "ScreenshotTest.AWidgetIsSavedAsAPictureInTheBuildFolder");
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(file.parent_path().filename(), "screenshots");
  EXPECT_TRUE(std::filesystem::exists(file.parent_path().parent_path() / "CMakeCache.txt"));
  const QImage picture(QString::fromStdString(file.string()));
  EXPECT_EQ(picture.size(), QSize(120, 40));
}

}  // namespace
}  // namespace testing_support
