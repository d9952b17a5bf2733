/*
 * Checks the XML helpers by their return code together with what they leave behind. The single
 * edits run from a table: each case gets a freshly parsed fixture, calls one helper or a few, and
 * puts the resulting XML or value into a text that is compared after the call. Removing namespaces
 * and loading text have tests of their own, because there the state of the caller's document
 * pointer matters as well as the result.
 */
#include "platform/xml/XmlUtility.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <functional>

namespace platform {
namespace {

// The node written out as XML text.
std::string Written(CXmlNode node) {
  // The buffer belongs to this function: its content is copied into the string before the buffer
  // is freed. Level 0 and format 0 add no indentation, so the expected texts can be compared
  // exactly.
  xmlBuffer* buffer = xmlBufferCreate();
  xmlNodeDump(buffer, node.Get()->doc, node.Get(), 0, 0);
  std::string text = reinterpret_cast<const char*>(xmlBufferContent(buffer));
  xmlBufferFree(buffer);
  return text;
}

TEST(XmlUtilityTest, EachHelperDoesItsOneEditOrRefuses) {
  // Each element serves certain cases: play has attributes and mixed content, b has nothing, c has
  // one plain attribute, and q has an attribute in a namespace.
  const char* fixture = R"(<root><play id="1" team="H">goal<who n="9"/>late</play><b/><c k="v">t</c><x:q xmlns:x="urn:x" x:a="1"/></root>)";
  struct SCase {
    const char* what;
    std::function<int(CXmlDocument&, std::string&)> run;  // the helper's result and what to check
    int result;
    std::string seen;
  };
  const std::vector<SCase> cases = {
      {"SetNamedAttributeValue adds a missing one without namespace",
       [](CXmlDocument& d, std::string& seen) {
         const int r = CQLMSXMLUtility::SetNamedAttributeValue(d.SelectSingleNode("//b"), "new", "1");
         seen = Written(d.SelectSingleNode("//b"));
         return r;
       }, 1, R"(<b new="1"/>)"},
      {"SetNamedAttributeValue changes only the value",
       [](CXmlDocument& d, std::string& seen) {
         const int r = CQLMSXMLUtility::SetNamedAttributeValue(d.SelectSingleNode("//c"), "k", "w");
         seen = Written(d.SelectSingleNode("//c"));
         return r;
       }, 1, R"(<c k="w">t</c>)"},
      {"SetNamedAttribute with a namespace replaces the one of that name",
       [](CXmlDocument& d, std::string& seen) {
         // Selecting by local-name() spares the XPath a binding for the prefix x. The new value 2
         // must take the place of 1, not stand beside it as a second attribute.
         const int r = CQLMSXMLUtility::SetNamedAttribute(d.SelectSingleNode("//*[local-name()='q']"), "x:a", "urn:x", "2");
         seen = Written(d.SelectSingleNode("//*[local-name()='q']"));
         return r;
       }, 1, R"(<x:q xmlns:x="urn:x" x:a="2"/>)"},
      {"GetNamedAttributeValue of a missing one leaves the value",
       [](CXmlDocument& d, std::string& seen) {
         // Filled beforehand, so that a helper which cleared or overwrote the value on a miss
         // would be noticed.
         seen = "kept";
         return CQLMSXMLUtility::GetNamedAttributeValue(d.SelectSingleNode("//b"), "none", seen);
       }, 0, "kept"},
      {"GetNamedAttributeValue reads the value",
       [](CXmlDocument& d, std::string& seen) {
         return CQLMSXMLUtility::GetNamedAttributeValue(d.SelectSingleNode("//play"), "team", seen);
       }, 1, "H"},
      {"GetNamedAttribute of a missing one is 1 with a null node",
       [](CXmlDocument& d, std::string& seen) {
         // Starts out as a real node, so a null afterwards proves that the helper reset it. A
         // result of 1 therefore does not mean that the attribute was found; callers have to test
         // the node.
         CXmlNode attribute = d.SelectSingleNode("//play");
         const int r = CQLMSXMLUtility::GetNamedAttribute(d.SelectSingleNode("//b"), "none", attribute);
         seen = attribute ? "node" : "null";
         return r;
       }, 1, "null"},
      {"a null node is refused",
       [](CXmlDocument&, std::string& seen) {
         CXmlNode attribute;
         CXmlNewElement renamed;
         seen = "";
         // The four results are added up, so one helper that answered 1 for the null node would
         // spoil the expected 0.
         return CQLMSXMLUtility::SetNamedAttributeValue(CXmlNode(), "a", "1") +
                CQLMSXMLUtility::GetNamedAttribute(CXmlNode(), "a", attribute) +
                CQLMSXMLUtility::RenameNode(CXmlNode(), "a", "", renamed) +
                CQLMSXMLUtility::CloneChildren(CXmlNode(), attribute);
       }, 0, ""},
      {"RenameNode copies attributes and mixed content, the old node unchanged",
       [](CXmlDocument& d, std::string& seen) {
         CXmlNewElement renamed;
         const int r = CQLMSXMLUtility::RenameNode(d.SelectSingleNode("//play"), "event", "", renamed);
         // The source is written after the call, which shows that renaming built a copy and left
         // the original in its document.
         seen = Written(renamed.Node()) + " " + Written(d.SelectSingleNode("//play"));
         return r;
       }, 1, R"(<event id="1" team="H">goal<who n="9"/>late</event> <play id="1" team="H">goal<who n="9"/>late</play>)"},
      {"RenameChildren names every child alike and drops the parent's attributes and the texts",
       [](CXmlDocument& d, std::string& seen) {
         CXmlNewElement renamed;
         // The child who becomes item and keeps n="9", while the parent keeps its own name but
         // loses id, team and the texts goal and late.
         const int r = CQLMSXMLUtility::RenameChildren(d.SelectSingleNode("//play"), "item", "", renamed);
         seen = Written(renamed.Node());
         return r;
       }, 1, R"(<play><item n="9"/></play>)"},
      {"CloneAttributes from a text node fails",
       [](CXmlDocument& d, std::string& seen) {
         seen = "";
         return CQLMSXMLUtility::CloneAttributes(d.SelectSingleNode("//play/text()"), d.SelectSingleNode("//b"));
       }, 0, ""},
  };
  for (const SCase& c : cases) {
    // Several cases edit the tree, so a document shared between them would make the results depend
    // on their order.
    CXmlDocument document;
    ASSERT_TRUE(document.LoadText(fixture));
    std::string seen;
    // The call has to come before the comparison of seen, which it fills. Both checks are
    // non-fatal, so the remaining cases still run.
    EXPECT_EQ(c.run(document, seen), c.result) << c.what;
    EXPECT_EQ(seen, c.seen) << c.what;
  }
}

TEST(XmlUtilityTest, RemoveNamespaceKeepsLocalNamesAndTheFirstTextBehindTheChildren) {
  CXmlDocument document;
  ASSERT_TRUE(document.LoadText(R"(<g:Game xmlns:g="urn:game" xmlns:t="urn:team" g:id="7"><!-- note -->kick<t:Team t:code="H">Home</t:Team>off</g:Game>)"));
  std::unique_ptr<CXmlDocument> result;
  ASSERT_EQ(CQLMSXMLUtility::RemoveNamespace(document.Root(), result), 1);
  // The text kick moves behind Team, while the comment and the later text off are dropped. The
  // attributes g:id and t:code keep their values under their local names.
  EXPECT_EQ(result->Serialise("UTF-8"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Game id=\"7\"><Team code=\"H\">Home</Team>kick</Game>\n");
  // The raw pointer is kept to show that the refused call neither replaced nor released the
  // document already held.
  CXmlDocument* held = result.get();
  EXPECT_EQ(CQLMSXMLUtility::RemoveNamespace(document.Root(), result), 0) << "the out-pointer holds a document";
  EXPECT_EQ(result.get(), held);
}

TEST(XmlUtilityTest, LoadingTextGivesANewDocumentOrNone) {
  EXPECT_EQ(CQLMSXMLUtility::LoadXmlBSTR("<a/>", nullptr), E_INVALIDARG);
  std::unique_ptr<CXmlDocument> document;
  ASSERT_EQ(CQLMSXMLUtility::LoadXmlBSTR("<a><b/></a>", &document), S_OK);
  EXPECT_EQ(document->Root().Name(), "a");
  // Unlike RemoveNamespace, this helper accepts a pointer that already holds a document, and a
  // failed parse leaves it empty.
  EXPECT_EQ(CQLMSXMLUtility::LoadXmlBSTR("<a>", &document), E_FAIL);
  EXPECT_EQ(document, nullptr) << "the old document released";
}

}  // namespace
}  // namespace platform
