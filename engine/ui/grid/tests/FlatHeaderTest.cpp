/*
 * Exercises the flat header on its own, without a grid around it. The fixture gives it two
 * headings from an item model, waits until it is exposed, and collects in m_clicks what the click
 * handler reports. One test follows a press and its release, the other asks for the tip texts.
 */
#include "engine/ui/grid/FlatHdrCtrl.h"

#include <gtest/gtest.h>

#include <QStandardItemModel>
#include <QTest>
#include <vector>

#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

// Makes the application before the fixture's widgets.
struct SWithApplication {
  SWithApplication() { testing_support::TestApplication(); }
};

// Bases are built before members, so SWithApplication has made the application by the time
// m_header, a widget, is constructed.
class FlatHeaderTest : public ::testing::Test, private SWithApplication {
 protected:
  FlatHeaderTest() {
    m_model.setHorizontalHeaderLabels({"No", QString(100, 'W')});
    m_header.setModel(&m_model);
    m_header.resizeSection(0, 60);
    m_header.resizeSection(1, 60);
    m_header.resize(200, 24);
    m_header.show();
    EXPECT_TRUE(testing_support::AwaitExposed(&m_header));
    m_header.SetColumnClickHandler([this](int column) { m_clicks.push_back(column); });
  }
  QStandardItemModel m_model{1, 2};
  CFlatHdrCtrl m_header;
  std::vector<int> m_clicks;
};

TEST_F(FlatHeaderTest, PressAndReleaseOnAHeadingGiveOneColumnClick) {
  // Section 1 starts at 60, so the point is at x = 80, away from the section edges where a drag
  // would resize.
  const QPoint second(m_header.sectionViewportPosition(1) + 20, 12);
  QTest::mousePress(m_header.viewport(), Qt::LeftButton, Qt::NoModifier, second);
  EXPECT_TRUE(m_clicks.empty()) << "nothing before the release";
  testing_support::SaveScreenshot(m_header, "FlatHeaderTest.PressedHeading");
  QTest::mouseRelease(m_header.viewport(), Qt::LeftButton, Qt::NoModifier, second);
  EXPECT_EQ(m_clicks, (std::vector<int>{1}));
}

TEST_F(FlatHeaderTest, OnlyACutHeadingHasATipOfAtMostEightyCharacters) {
  EXPECT_TRUE(m_header.TipText(0).isEmpty());
  // A hundred W's cannot fit in 60 pixels; the tip keeps the first 80.
  EXPECT_EQ(m_header.TipText(1), QString(80, 'W'));
}

}  // namespace
