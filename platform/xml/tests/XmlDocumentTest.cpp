/*
 * These tests run documents through loading, selection, editing and writing, mostly with real
 * files in a temporary folder, because LoadFile has rules of its own for size and encoding.
 * Refusals are checked as closely as successes: a failed load must leave the document empty, and a
 * failed selection must differ from one without matches. The editing tests read their own output
 * back, so that escaping is checked in both directions.
 */
#include "platform/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/text/Text.h"
#include "platform/xml/XmlUtility.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

using testing_support::TempFolder;
using testing_support::WriteFile;

// The sample holds the cases that are easily confused: an empty attribute beside absent ones, and
// players whose gp is 1, 0 or missing.
constexpr const char kGame[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<sogame source=\"x\">\n"
    "  <team vh=\"V\" id=\"ABC\" name=\"Arbor\" record=\"\">\n"
    "    <linescore line=\"1,0,2\" score=\"3\"/>\n"
    "    <player uni=\"5\" name=\"Lee, Ann\" gp=\"1\"><shots g=\"1\"/></player>\n"
    "    <player uni=\"6\" name=\"Bench\" gp=\"0\"/>\n"
    "    <player uni=\"7\" name=\"Absent\"/>\n"
    "    <player uni=\"TM\" name=\"Arbor\" gp=\"1\"/>\n"
    "  </team>\n"
    "  <venue><officials><official name=\"A\"/>text <b>bold</b></officials></venue>\n"
    "</sogame>\n";

class XmlDocumentTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& name, const std::string& content) {
    const auto path = m_folder / name;
    WriteFile(path, content);
    return path;
  }
  TempFolder m_folder;
};

TEST_F(XmlDocumentTest, SelectsNodesAttributesAndTextsOfALoadedFile) {
  CXmlDocument document;
  ASSERT_TRUE(document.LoadFile(Write("game.xml", kGame)));
  EXPECT_EQ(document.Root().Name(), "sogame");

  const CXmlNode team = document.SelectSingleNode("/sogame/team[@vh='V']");
  ASSERT_TRUE(team);
  EXPECT_EQ(team.GetAttribute("name"), "Arbor");
  EXPECT_EQ(team.GetAttribute("record"), "");  // present and empty
  EXPECT_EQ(team.GetAttribute("coach"), std::nullopt);
  EXPECT_FALSE(document.SelectSingleNode("/sogame/team[@vh='H']"));

  // Players that appeared: gp present and not 0, in document order.
  const auto players = team.SelectNodes("player[@gp!=0]");
  ASSERT_TRUE(players);
  // Of the four players, two have gp="1". The one with gp="0" fails the comparison, and so does
  // the one without gp, since comparing an empty node set is false even for !=.
  ASSERT_EQ(players->size(), 2u);
  EXPECT_EQ((*players)[0].GetAttribute("name"), "Lee, Ann");
  EXPECT_EQ((*players)[1].GetAttribute("uni"), "TM");
  EXPECT_EQ((*players)[0].SelectSingleNode("shots").GetAttribute("g"), "1");
  // No match is a list with nothing in it; only an expression that cannot be evaluated gives no
  // list.
  EXPECT_TRUE(team.SelectNodes("player[@gp='9']")->empty());

  // An attribute node's text is its value; an element's all the text below it.
  EXPECT_EQ(document.SelectSingleNode("/sogame/team[@vh='V']/linescore/@line").GetText(), "1,0,2");
  // The official element has no text, so the result is "text " followed by "bold" from the nested
  // element.
  EXPECT_EQ(document.SelectSingleNode("/sogame/venue/officials").GetText(), "text bold");
  // A leading slash selects from the root even from a node.
  EXPECT_EQ(team.SelectSingleNode("/sogame/venue").Name(), "venue");
}

TEST_F(XmlDocumentTest, AFailedSelectionGivesNoListAtAll) {
  CXmlDocument document;
  EXPECT_FALSE(document.SelectNodes("/sogame"));  // no document
  ASSERT_TRUE(document.LoadText(kGame));
  EXPECT_FALSE(document.SelectNodes("/sogame/team[@vh="));
  // A single selection has no separate sign for a malformed expression: it gives the same null
  // node as no match.
  EXPECT_FALSE(document.SelectSingleNode("//[["));
  EXPECT_FALSE(document.SelectNodes("count(/sogame/team)"));  // a number, not nodes
}

TEST_F(XmlDocumentTest, RefusesDocumentsThatCouldReachOutsideOrExhaustTheParser) {
  // The file really exists, so a parser that followed the reference would find something to read.
  const auto secret = Write("secret.txt", "SECRET");
  // 300 levels exceed the 256 that libxml2 allows without its huge option.
  std::string deep;
  for (int i = 0; i < 300; ++i) deep += "<a>";
  for (int i = 0; i < 300; ++i) deep += "</a>";
  // The entity bomb is kept small: lol3 is 10 times lol2, which is 10 times the three letters of
  // lol, so 300 characters. Its refusal thus depends on the document type, not on the amount of
  // text.
  const struct {
    const char* name;
    std::string content;
  } cases[] = {
      {"not well formed", "<sogame><team></sogame>"},
      {"empty", ""},
      {"entity bomb",
       "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">"
       "<!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">"
       "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">]>"
       "<sogame>&lol3;</sogame>"},
      {"external entity",
       "<?xml version=\"1.0\"?><!DOCTYPE sogame [<!ENTITY e SYSTEM \"" + secret.string() +
           "\">]><sogame>&e;</sogame>"},
      {"external DTD", "<!DOCTYPE sogame SYSTEM \"" + secret.string() + "\"><sogame/>"},
      {"document type alone", "<!DOCTYPE sogame><sogame/>"},
      // The source text can sit in a comment inside a document type.
      {"comment in a document type",
       "<!DOCTYPE x [<!-- <sogame source=\"TAS For Soccer\"> -->]><sogame/>"},
      {"undeclared entity", "<sogame>&e;</sogame>"},
      {"nested past the parser's depth", deep},
  };
  // The counter runs for the whole process, so only the difference across these loads tells
  // anything.
  const uint32_t refusedBefore = RefusedXmlEntityRequests();
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CXmlDocument document;
    EXPECT_FALSE(document.LoadFile(Write("bad.xml", test.content)));
    EXPECT_TRUE(document.IsEmpty());
    // The same content must fail as text too, since the two ways of loading share the refusals but
    // not the input path.
    EXPECT_FALSE(document.LoadText(test.content));
  }
  // The parse stops at the document type, before any entity is looked for.
  EXPECT_EQ(RefusedXmlEntityRequests(), refusedBefore);
}

TEST_F(XmlDocumentTest, RefusesFilesOverSixteenMegabytesAndMissingFiles) {
  const auto path = m_folder / "big.xml";
  {
    // The inner block closes the stream, so that the file is complete on disk before it is loaded.
    // With 17,825,792 spaces and 17 bytes of tags it is over the limit of 16,777,216.
    std::ofstream file(path, std::ios::binary);
    file << "<sogame>";
    file << std::string(17u * 1024 * 1024, ' ');
    file << "</sogame>";
  }
  CXmlDocument document;
  EXPECT_FALSE(document.LoadFile(path));
  EXPECT_FALSE(document.LoadFile(m_folder / "missing.xml"));
  EXPECT_FALSE(document.LoadFile(m_folder.Path()));  // a folder
  EXPECT_TRUE(document.IsEmpty());
}

TEST_F(XmlDocumentTest, ReadsAFileDeclaredIso88591AsWindows1252) {
  // 0x92 is the curly apostrophe in Windows-1252, 0xE9 an e with an acute accent.
  const std::string latin1 = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><p name=\"O\x92N\xE9\"/>";
  CXmlDocument document;
  ASSERT_TRUE(document.LoadFile(Write("latin1.xml", latin1)));
  // Only the first character tells the encodings apart: 0x92 is a control code in ISO-8859-1 but
  // U+2019 in Windows-1252, while 0xE9 is the same letter in both.
  EXPECT_EQ(document.Root().GetAttribute("name"), "O\u2019N\u00e9");

  // Without a declaration the file is read as UTF-8. Loading into the same object also shows that
  // the previous document is replaced.
  ASSERT_TRUE(document.LoadFile(Write("utf8.xml", "<p name=\"\u0141\"/>")));
  EXPECT_EQ(document.Root().GetAttribute("name"), "\u0141");
}

TEST_F(XmlDocumentTest, BuildsEditsAndSerialisesADocument) {
  CXmlDocument document;
  EXPECT_TRUE(document.CreateElement("x").IsNull());  // no document yet
  document.New();
  CXmlNode root = document.DocumentNode().AppendChild(document.CreateElement("soseas"));
  ASSERT_TRUE(root);
  // The refused element is freed by its wrapper; the root stays the only one.
  EXPECT_FALSE(document.DocumentNode().AppendChild(document.CreateElement("second")));
  EXPECT_TRUE(document.CreateElement("not a name").IsNull());

  CXmlNode last = root.AppendChild(document.CreateElement("player"));
  // The team is made after the player but placed before it, which the expected output below
  // confirms.
  CXmlNode first = root.InsertBefore(document.CreateElement("team"), last);
  CXmlNode gone = root.AppendChild(document.CreateElement("gone"));
  // The removal frees the element, so `gone` must not be used after this line.
  EXPECT_TRUE(root.RemoveChild(gone));
  EXPECT_FALSE(root.RemoveChild(root));  // not its own child

  EXPECT_EQ(CQLMSXMLUtility::SetNamedAttributeValue(CXmlNode(), "name", "x"), 0);
  EXPECT_EQ(CQLMSXMLUtility::SetNamedAttributeValue(first, "name", "Old"), 1);
  // Setting the name again must overwrite "Old" and not add a second attribute.
  EXPECT_EQ(CQLMSXMLUtility::SetNamedAttributeValue(first, "name", "O\u2019N & \u0141<>"), 1);
  EXPECT_EQ(CQLMSXMLUtility::SetNamedAttributeValue(last, "ver", "version=\"1.0\""), 1);
  // An attribute node cannot carry attributes itself, so this fails like the null node above.
  EXPECT_EQ(CQLMSXMLUtility::SetNamedAttributeValue(first.SelectSingleNode("@name"), "x", "y"), 0);

  const std::string text = document.Serialise("ISO-8859-1");
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n", 0), 0u) << text;
  // ISO-8859-1 lacks U+2019 and U+0141, which are written as their decimal numbers 8217 and 321.
  // Markup characters and the quotes inside a value become named references.
  EXPECT_NE(text.find("<soseas><team name=\"O&#8217;N &amp; &#321;&lt;&gt;\"/>"
                      "<player ver=\"version=&quot;1.0&quot;\"/></soseas>"),
            std::string::npos)
      << text;

  TempFolder folder;
  WriteFile(folder / "saved.xml", text);
  CXmlDocument reread;
  ASSERT_TRUE(reread.LoadFile(folder / "saved.xml"));
  // The references do not depend on the file's encoding, so the value survives although the file
  // is read as Windows-1252.
  EXPECT_EQ(reread.SelectSingleNode("/soseas/team").GetAttribute("name"), "O\u2019N & \u0141<>");
}

TEST_F(XmlDocumentTest, SetTextReplacesTheContentWithTheTextAsItIs) {
  CXmlDocument document;
  ASSERT_TRUE(document.LoadText("<a><b k=\"v\">old<c/></b></a>"));
  // The handle stays valid through both SetText calls, because they free only what is below the
  // element.
  CXmlNode b = document.SelectSingleNode("/a/b");
  // An entity reference in the text stays text, not a character.
  ASSERT_TRUE(b.SetText("&amp; <x> \u0141"));
  EXPECT_TRUE(document.SelectSingleNode("/a/b/c").IsNull());
  EXPECT_FALSE(b.SelectSingleNode("@k").SetText("x"));  // an attribute is no element

  CXmlDocument reread;
  ASSERT_TRUE(reread.LoadText(document.Serialise("UTF-8")));
  // Writing turns the leading & into a reference of its own, so reading back gives the five
  // characters "&amp;" again and not a single &.
  EXPECT_EQ(reread.SelectSingleNode("/a/b").GetText(), "&amp; <x> \u0141");
  ASSERT_TRUE(b.SetText(""));
  EXPECT_EQ(b.GetText(), "");
}

TEST_F(XmlDocumentTest, DropsWhiteSpaceTextOnlyWhenAsked) {
  // The file has blank text between elements, as the sole content of a, and behind i within b, as
  // well as a blank CDATA section.
  const auto path = Write("blank.xml",
                          "<r>\n  <a> </a>\n  <!-- note -->\n  <b>x <i>y</i> </b>\n  <![CDATA[ ]]>\n</r>\n");
  struct Case {
    CXmlDocument::BlankText blankText;
    const char* children;  // DOM names of the children of r, then of b
  };
  // Dropping removes text nodes that are entirely blank: "x " in b stays, the space behind i goes.
  // The CDATA section stays because it is a different kind of node.
  for (const Case& c : {Case{CXmlDocument::BlankText::kKeep,
                             "#text a #text #comment #text b #text #cdata-section #text | #text i #text"},
                        Case{CXmlDocument::BlankText::kDrop, "a #comment b #cdata-section | #text i"}}) {
    CXmlDocument document;
    ASSERT_TRUE(document.LoadFile(path, c.blankText));
    StringArray names;
    for (const char* parent : {"/r", "/r/b"}) {
      // The bar separates the two parents, so a node listed under the wrong one shows up in the
      // comparison.
      if (!names.empty()) names.push_back("|");
      const auto children = document.SelectNodes(std::string(parent) + "/node()");
      ASSERT_TRUE(children);
      for (const CXmlNode& child : *children) names.push_back(child.NodeName());
    }
    EXPECT_EQ(Join(names, " "), c.children);
    // The single space in a is dropped as well, although no element stands beside it.
    EXPECT_EQ(document.SelectSingleNode("/r/a").GetText(), c.blankText == CXmlDocument::BlankText::kKeep ? " " : "");
  }
}

}  // namespace
}  // namespace platform
