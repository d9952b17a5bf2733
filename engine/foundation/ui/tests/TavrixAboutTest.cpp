/*
 * Builds the real about dialog and reads its labels back, then checks the figure formatting and
 * the balance icons without it. Figures that depend on the machine are matched by pattern, while
 * exact texts are tested on fixed numbers. TestApplication() comes first wherever widgets or
 * pixmaps are made, because Qt needs its application object before them.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <filesystem>

#include "engine/foundation/app/ProgramVersion.h"
#include "engine/foundation/ui/BalanceImageList.h"
#include "engine/foundation/ui/SystemInfo.h"
#include "engine/foundation/ui/TavrixAbout.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::SaveScreenshot;
using testing_support::TempFolder;
using testing_support::TestApplication;

// The label's object name is its id in decimal. findChild gives null when there is no such label,
// so the id must belong to a label of the dialog.
QString Text(const QWidget& dialog, int id) { return dialog.findChild<QLabel*>(QString::number(id))->text(); }

TEST(TavrixAboutTest, ShowsNameVersionMemoryAndFreeDiskSpace) {
  TestApplication();
  CTavrixAbout about("Tavrix Soccer", kTavrixProgramVersion);
  about.show();
  EXPECT_EQ(about.windowTitle(), "About Tavrix Soccer");
  EXPECT_EQ(Text(about, CTavrixAbout::IDC_PRODUCT_NAME), "Tavrix Soccer");
  EXPECT_EQ(Text(about, CTavrixAbout::IDC_VERSION), "Version 5.10.0.0");
  EXPECT_TRUE(QRegularExpression("^ *\\d+\\.\\d\\d MB$")
                  .match(Text(about, CTavrixAbout::IDC_PHYSICAL_MEMORY))
                  .hasMatch());
  EXPECT_TRUE(
      QRegularExpression("^\\d+ MB$").match(Text(about, CTavrixAbout::IDC_FREE_DISK_SPACE)).hasMatch());
  SaveScreenshot(about, "TavrixAboutTest.ShowsNameVersionMemoryAndFreeDiskSpace");
  // No event loop runs here, so the click has to set the result before click() returns.
  about.findChild<QPushButton*>("1")->click();
  EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST(TavrixAboutTest, ADiskThatCannotBeAskedShowsUnavailable) {
  TestApplication();
  // Read while the current folder still exists; after the removal below it could not be asked for.
  const std::filesystem::path previous = std::filesystem::current_path();
  {
    TempFolder folder;
    std::filesystem::current_path(folder.Path());
    std::filesystem::remove(folder.Path());  // the current folder is gone
    // The dialog is built while the current folder is missing, and the folder is restored before
    // the label is read. The text must therefore have been fixed during construction.
    CTavrixAbout about("Tavrix Soccer", "5.10.0.0");
    std::filesystem::current_path(previous);
    EXPECT_EQ(Text(about, CTavrixAbout::IDC_FREE_DISK_SPACE), "Unavailable");
  }
}

TEST(TavrixAboutTest, FiguresAreShownInMegabytesWhateverTheirSize) {
  constexpr uint64_t kMegabyte = 1024 * 1024;
  EXPECT_EQ(UQelSystemInfo::FormatPhysicalMemory(2048 * kMegabyte), "2048.00 MB");
  EXPECT_EQ(UQelSystemInfo::FormatPhysicalMemory(kMegabyte / 2), "0.50 MB");
  // One byte short of 5121 MB still shows 5120, as free space is truncated to whole megabytes.
  EXPECT_EQ(UQelSystemInfo::FormatFreeDiskSpace(5 * 1024 * kMegabyte + kMegabyte - 1), "5120 MB");
  // 6 * 2^40 bytes are 6 * 2^20 MB; the unit does not change to GB or TB.
  EXPECT_EQ(UQelSystemInfo::FormatFreeDiskSpace(uint64_t{6} << 40), "6291456 MB");
  EXPECT_EQ(UQelSystemInfo::FormatFreeDiskSpace(std::nullopt), "Unavailable");
}

TEST(TavrixBalanceImageListTest, PassFailGivesTheCheckOrTheCross) {
  TestApplication();
  CTavrixBalanceImageList images;
  const QImage check = images.GetImage(0).toImage();
  const QImage cross = images.GetImage(1).toImage();
  EXPECT_EQ(check.size(), QSize(16, 16));
  // If both pictures were equal, the icon comparisons below could not tell a check from a cross.
  EXPECT_NE(check, cross);
  // QImage equality also depends on the pixel format, so both sides of each comparison are
  // converted to the same one.
  const auto shown = [](const QIcon& icon) {
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  };
  const QImage checkShown = check.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage crossShown = cross.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(shown(images.PassFail(true)), checkShown);
  EXPECT_EQ(shown(images.PassFail(false)), crossShown);
  EXPECT_EQ(shown(images.GetNoCheck()), crossShown);
  EXPECT_EQ(shown(images.GetCheck()), checkShown);
}

}  // namespace
