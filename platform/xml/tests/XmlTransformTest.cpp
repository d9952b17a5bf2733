/*
 * Runs style sheets over one small roster and checks the text that comes out, how parameters are
 * taken and what a sheet may reach. The fixture loads the roster anew for each test, and each
 * transform is given its sheet before Apply is called. Apply's result may be empty, so it is
 * tested before it is searched.
 */
#include "platform/xml/XmlTransform.h"

#include <gtest/gtest.h>

#include "platform/xml/XmlDocument.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

using testing_support::TempFolder;
using testing_support::WriteFile;

// The second name, once parsed, holds angle brackets, an ampersand and double quotes, so the
// output shows whether data is escaped again.
constexpr const char kRoster[] =
    "<team><player name=\"Lee\"/><player name=\"&lt;b&gt;x&lt;/b&gt; &amp; &quot;Q&quot;\"/>"
    "<player name=\"Ng\"/></team>";

// Lists the players, or only the one at `Pick` (1-based) when it is given.
constexpr const char kList[] =
    "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
    "<xsl:output method=\"html\" encoding=\"utf-8\"/>"
    "<xsl:param name=\"Pick\" select=\"-1\"/>"
    "<xsl:template match=\"/team\"><ul>"
    "<xsl:for-each select=\"player[$Pick = -1 or position() = $Pick]\"><li><xsl:value-of select=\"@name\"/></li>"
    "</xsl:for-each></ul></xsl:template></xsl:stylesheet>";

// The body goes in as it stands, so it must be well-formed. Version 1.1 goes with xsl:document,
// which XSLT 1.0 does not define.
std::string Sheet(const std::string& body) {
  return "<xsl:stylesheet version=\"1.1\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
         "<xsl:output method=\"text\"/><xsl:template match=\"/\">" +
         body + "</xsl:template></xsl:stylesheet>";
}

class XmlTransformTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_document.LoadText(kRoster)); }
  CXmlDocument m_document;
  TempFolder m_folder;
};

TEST_F(XmlTransformTest, WritesTheSheetsOutputWithMarkupInDataShownAsText) {
  CXmlTransform transform;
  ASSERT_TRUE(transform.LoadStyleSheet(kList));
  const auto all = transform.Apply(m_document);
  ASSERT_TRUE(all);
  EXPECT_NE(all->find("<li>Lee</li>"), std::string::npos) << *all;
  // Double quotes need no escape in element text, unlike in the roster's attribute.
  EXPECT_NE(all->find("<li>&lt;b&gt;x&lt;/b&gt; &amp; \"Q\"</li>"), std::string::npos) << *all;
  EXPECT_NE(all->find("<li>Ng</li>"), std::string::npos);
}

TEST_F(XmlTransformTest, PassesParametersAsTexts) {
  CXmlTransform transform;
  ASSERT_TRUE(transform.LoadStyleSheet(kList));
  // Compared as a number, the text 2 is not -1 and equals position() for the second player alone.
  const auto second = transform.Apply(m_document, {{"Pick", "2"}});
  ASSERT_TRUE(second);
  EXPECT_EQ(second->find("Lee"), std::string::npos) << *second;
  EXPECT_NE(second->find("&amp;"), std::string::npos) << *second;
  // A value that would be an expression stays a text: it selects no player.
  const auto quoted = transform.Apply(m_document, {{"Pick", "'1') or (1=1"}});
  // The list still comes out, but empty: the text converts to NaN, which equals neither -1 nor a
  // position.
  ASSERT_TRUE(quoted);
  EXPECT_EQ(quoted->find("<li>"), std::string::npos) << *quoted;
}

TEST_F(XmlTransformTest, RefusesSheetsThatAreNoStyleSheets) {
  CXmlTransform transform;
  EXPECT_FALSE(transform.LoadStyleSheet("<html/>"));
  EXPECT_FALSE(transform.LoadStyleSheet("<xsl:stylesheet"));
  EXPECT_FALSE(transform.Apply(m_document));
}

TEST_F(XmlTransformTest, ReadsNoOtherFileAndWritesNothing) {
  WriteFile(m_folder / "other.xml", "<secret>inside</secret>");
  const std::string other = (m_folder / "other.xml").string();
  const std::string written = (m_folder / "written.txt").string();
  const struct {
    const char* name;
    std::string body;
  } kCases[] = {
      {"document()", "<xsl:value-of select=\"document('" + other + "')\"/>"},
      {"xsl:document", "<xsl:document href=\"" + written + "\">out</xsl:document>done"},
      {"network", "<xsl:value-of select=\"document('http://127.0.0.1:9/x.xml')\"/>"},
  };
  for (const auto& c : kCases) {
    CXmlTransform transform;
    ASSERT_TRUE(transform.LoadStyleSheet(Sheet(c.body))) << c.name;
    const auto result = transform.Apply(m_document);
    // A transform that fails passes too; what counts is that the other file's text never shows up.
    if (result) {
      EXPECT_EQ(result->find("inside"), std::string::npos) << c.name;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(written));
}

}  // namespace
}  // namespace platform
