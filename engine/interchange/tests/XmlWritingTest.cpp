/*
 * Checks the pieces that the XML export is built from: the root element and attribute names, value
 * conversion, writing a query row as attributes, and saving documents and program resources to
 * disk. XmlFile opens these helpers to the tests, and XmlWritingTest sets the sport to SO and
 * restores it. XmlRecordTest adds a season with a small STATS table, an open query and matching
 * columns, so that AddRecordToXml can be followed row by row. Failures are seen in two ways, by
 * the return value and by the boxes recorded in m_prompt.
 */
#include <gtest/gtest.h>

#include "engine/database/query/RecordSet.h"
#include "engine/database/seasondb/testing/SeasonFixture.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/interchange/XmlProgramResources.h"
#include "engine/reports/POColumnArray.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/xml/XmlDocument.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::CXmlNode;

class XmlFile : public CTavrixImportExportFile {
 public:
  using CTavrixImportExportFile::AddRecordToXml;
  using CTavrixImportExportFile::CreateFileFromResource;
  using CTavrixImportExportFile::GetNcaaSeasonXmlRootText;
  using CTavrixImportExportFile::m_nXmlKind;
  using CTavrixImportExportFile::m_pXmlDoc;
  using CTavrixImportExportFile::NewXmlDocument;
  using CTavrixImportExportFile::SaveXmlToFile;
  using CTavrixImportExportFile::StripLeadingIdentifierFromHeading;

  // A new document whose root element is `root`.
  CXmlNode StartDocument(const std::string& root) {
    NewXmlDocument();
    // AppendChild hands back the node it has added, so the caller can set attributes on the root
    // or append to it directly.
    return m_pXmlDoc->DocumentNode().AppendChild(m_pXmlDoc->CreateElement(root));
  }
};

class XmlWritingTest : public dbcore_testing::SeasonFixture {
 protected:
  XmlWritingTest() : m_previousCode(GTavrixNameGenerator::GetSportCode()) { GTavrixNameGenerator::SetSportCode("SO"); }
  ~XmlWritingTest() override { GTavrixNameGenerator::SetSportCode(m_previousCode); }

  std::string m_previousCode;

  // Declared before m_file, so it is destroyed after it and still records while m_file is being
  // torn down.
  platform::ScopedPromptRecorder m_prompt;
  XmlFile m_file;
};

TEST_F(XmlWritingTest, RootElementBySportAndKind) {
  // The sport picks the start of the name and the kind its end; kind 0 gives the same as 105.
  // Baseball begins with bs except for kind 107, where it is bagbg, and both lacrosse codes share
  // lc. An unknown sport gives an empty text.
  const struct {
    const char* code;
    int32_t kind;
    const char* root;
  } cases[] = {{"SO", 105, "/soseas"}, {"SO", 106, "/socareer"}, {"SO", 107, "/sogbg"}, {"SO", 0, "/soseas"},
               {"BA", 106, "/bscareer"}, {"BA", 107, "/bagbg"},    {"BA", 105, "/bsseas"}, {"BB", 105, "/bbseas"},
               {"FB", 106, "/fbcareer"}, {"VB", 107, "/vbgbg"},    {"ML", 105, "/lcseas"}, {"WL", 106, "/lccareer"},
               {"XX", 105, ""}};
  for (const auto& test : cases) {
    SCOPED_TRACE(std::string(test.code) + " " + std::to_string(test.kind));
    GTavrixNameGenerator::SetSportCode(test.code);
    m_file.m_nXmlKind = test.kind;
    EXPECT_EQ(m_file.GetNcaaSeasonXmlRootText(), test.root);
  }
}

TEST_F(XmlWritingTest, AttributeNameIsTheHeaderAfterItsFirstDot) {
  // Just the first dot counts, so a.b.c keeps b.c. With nothing after the dot, as in gp., the
  // header stays whole, since an attribute needs a name.
  const std::pair<const char*, const char*> cases[] = {
      {"main.gp", "gp"}, {"gl.gp", "gp"}, {"pit.po", "po"}, {"gp.", "gp."}, {"gp", "gp"}, {"a.b.c", "b.c"}, {".x", "x"}};
  for (const auto& [header, name] : cases) EXPECT_EQ(m_file.StripLeadingIdentifierFromHeading(header), name) << header;
}

TEST_F(XmlWritingTest, EncodingGoesIntoEveryVersionText) {
  // The second occurrence sits inside an attribute value and is changed as well: the function
  // replaces text and does not parse the header.
  std::string xml = "<?xml version=\"1.0\"?><a v='version=\"1.0\"'/>";
  CTavrixImportExportFile::AddEncodingToXMLHeader(xml, "ISO-8859-1");
  EXPECT_EQ(xml, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a v='version=\"1.0\" encoding=\"ISO-8859-1\"'/>");
}

TEST_F(XmlWritingTest, AttributesReadWithTheirConversion) {
  CXmlNode element = m_file.StartDocument("p");
  element.SetAttribute("ten", "10");
  element.SetAttribute("half", "1.5");
  element.SetAttribute("empty", "");
  // The conversion is an operator and a number, and its result is rounded to the decimals: 10/3
  // with 1 gives 3.3. Without a conversion the text comes back untouched, so 10 stays 10 despite 3
  // decimals. An empty value counts as 0 once there is something to compute, while a missing
  // attribute gives the default unconverted.
  const struct {
    const char* name;
    const char* conversion;
    int decimals;
    const char* expected;
  } cases[] = {{"ten", "/3", 1, "3.3"},  {"half", "*2", 0, "3"},   {"ten", "+2.5", 2, "12.50"}, {"ten", "-4", 0, "6"},
               {"ten", "", 3, "10"},     {"empty", "", 2, ""},     {"empty", "*2", 1, "0.0"},   {"missing", "/3", 1, "dflt"}};
  for (const auto& test : cases) {
    EXPECT_EQ(CTavrixImportExportFile::VxGetAttributeFromMap(element, test.name, "dflt", test.conversion, test.decimals),
              test.expected)
        << test.name << test.conversion;
  }
  EXPECT_EQ(CTavrixImportExportFile::VxGetAttributeFromMap(CXmlNode(), "ten", "dflt", "/3", 1), "dflt");
  EXPECT_TRUE(m_prompt->m_boxes.empty());

  // An unknown operator brings a message, but the number is still returned, unconverted and
  // formatted to 1 decimal.
  EXPECT_EQ(CTavrixImportExportFile::VxGetAttributeFromMap(element, "ten", "dflt", "x3", 1), "10.0");
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"conversion not handled"});
}

TEST_F(XmlWritingTest, NodeTextOrTheDefaultWithTheMessageForAnEmptyNode) {
  CXmlNode root = m_file.StartDocument("p");
  root.SetAttribute("line", "1,0,2");
  root.SetAttribute("score", "");
  // An absent node gives the default silently. A node that is there but empty gives the default
  // too, and shows the message unless the message is itself empty.
  EXPECT_EQ(CTavrixImportExportFile::VxGetTextFromNode(root.SelectSingleNode("@line"), "0", "Missing!"), "1,0,2");
  EXPECT_EQ(CTavrixImportExportFile::VxGetTextFromNode(CXmlNode(), "0", "Missing!"), "0");
  EXPECT_TRUE(m_prompt->m_boxes.empty());
  EXPECT_EQ(CTavrixImportExportFile::VxGetTextFromNode(root.SelectSingleNode("@score"), "0", ""), "0");
  EXPECT_TRUE(m_prompt->m_boxes.empty());
  EXPECT_EQ(CTavrixImportExportFile::VxGetTextFromNode(root.SelectSingleNode("@score"), "0", "Missing!"), "0");
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Missing!"});
}

// Starts each test on row 1 of three, ordered by ID, so the MoveNext calls in a test tell which
// row is being written.
class XmlRecordTest : public XmlWritingTest {
 protected:
  static constexpr const char* kSeason = "Fall";

  XmlRecordTest() {
    MakeSeasonFromSql(kSeason,
                      "CREATE TABLE STATS (ID LONG, NAME TEXT(40), NUMBER TEXT(4), G LONG, AVG DOUBLE);"
                      "INSERT INTO STATS VALUES (1, 'Lee, Ann,', '0', 0, 0.0);"  // all zero: names read 0
                      "INSERT INTO STATS VALUES (2, 'Smith, Jo,,', '7', 0, 0.0);"   // a jersey counts
                      "INSERT INTO STATS VALUES (3, 'Ray', '00', 0, 0.25);");
    m_query.OpenSeason(kSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
    m_columns.AddColumn("NAME", "main.checkname", SQL_NONE, "");
    m_columns.AddColumn("NUMBER", "main.uni", SQL_NONE, "");
    m_columns.AddColumn("G", "shots.g", SQL_NONE, "");
    m_columns.AddColumn("AVG", "shots.avg", SQL_NONE, "", POJ_RIGHT, 2);
    // The last argument 0 keeps the column out of the XML. It also keeps it out of the test for a
    // value: row 1 has ID 1 and still counts as all zero.
    m_columns.AddColumn("ID", "main.id", SQL_NONE, "", POJ_RIGHT, 0, 0);  // not printed
    // Takes the columns as they are now, so they have to be added before this call.
    m_columns.FormatSQLBasic(m_query, 1);
    m_query.AddTable(GTavrixNameGenerator::GetSeasonDBPath(kSeason).string(), "STATS");
    m_query.AddOrderByField("ID");
    m_query.OpenBuildString(platform::dbOpenSnapshot);
    m_root = m_file.StartDocument("soseas");
    // An empty player is there from the start, so the tests can tell a row written into an
    // existing element from one that gets a new element.
    m_root.AppendChild(m_file.m_pXmlDoc->CreateElement("player"));
  }

  std::string Xml() const {
    const std::string text = m_file.m_pXmlDoc->Serialise("UTF-8");
    // Cuts off the XML header. If the root were missing, find would give npos and substr would
    // throw, which fails the test. The serialised text ends in a newline, and so do the expected
    // ones.
    return text.substr(text.find("<soseas"));
  }

  CTavrixRecordSet m_query;
  CTavrixPOColumnArray m_columns;
  // In this class the name means the root element and hides the inherited m_root, the folder that
  // XmlSeasonFileTest asks for its path.
  CXmlNode m_root;
};

TEST_F(XmlRecordTest, WritesARowThatHasAValueAsAttributesOfANewElement) {
  // The result is 1 although no element is added, so a return of 1 does not prove that the row was
  // written.
  EXPECT_EQ(m_file.AddRecordToXml(m_root, &m_query, &m_columns, "player", 1), 1);  // all zero: nothing
  m_query.MoveNext();
  EXPECT_EQ(m_file.AddRecordToXml(m_root, &m_query, &m_columns, "player", 1), 1);
  m_query.MoveNext();
  EXPECT_EQ(m_file.AddRecordToXml(m_root, &m_query, &m_columns, "player", 1), 1);
  // The checkname header changes its value: capitals, no blanks, and one trailing comma removed,
  // so 'Smith, Jo,,' becomes SMITH,JO, with a comma left. The uni text 00 is kept as it is and not
  // turned into a number.
  EXPECT_EQ(Xml(),
            "<soseas><player/>"
            "<player checkname=\"SMITH,JO,\" uni=\"7\" g=\"0\" avg=\"0.00\"/>"
            "<player checkname=\"RAY\" uni=\"00\" g=\"0\" avg=\"0.25\"/></soseas>\n");
}

TEST_F(XmlRecordTest, WritesIntoTheParentOrTheFirstSelectedElement) {
  m_query.MoveNext();
  // With the last argument 0 no element is created: the name selects an existing child, and a name
  // that selects nothing gives 0. An empty name, used below, means the parent itself.
  EXPECT_EQ(m_file.AddRecordToXml(m_root, &m_query, &m_columns, "team", 0), 0);  // selects nothing
  EXPECT_EQ(m_file.AddRecordToXml(m_root, &m_query, &m_columns, "player", 0), 1);
  m_query.MoveNext();
  EXPECT_EQ(m_file.AddRecordToXml(m_root, &m_query, &m_columns, "", 0), 1);
  EXPECT_EQ(Xml(),
            "<soseas checkname=\"RAY\" uni=\"00\" g=\"0\" avg=\"0.25\">"
            "<player checkname=\"SMITH,JO,\" uni=\"7\" g=\"0\" avg=\"0.00\"/></soseas>\n");
}

TEST_F(XmlRecordTest, WritesNothingOffARowOrWithoutColumns) {
  m_query.MoveNext();
  // Row 2 has values to write, so the 0 here comes from the missing columns alone.
  EXPECT_EQ(m_file.AddRecordToXml(m_root, &m_query, nullptr, "player", 1), 0);
  m_query.MoveNext();
  m_query.MoveNext();
  ASSERT_TRUE(m_query.IsEOF());
  EXPECT_EQ(m_file.AddRecordToXml(m_root, &m_query, &m_columns, "player", 1), 0);
  EXPECT_EQ(Xml(), "<soseas><player/></soseas>\n");
}

TEST_F(XmlWritingTest, OuterColumnsReadTheInnerQuerysAliases) {
  CTavrixPOColumnArray inner, outer;
  // The inner query names its result sumG, and the outer column has to read that alias instead of
  // the field G.
  inner.AddColumnSubQry(SQL_SUM, "", "G", "shots.g", SQL_SUM, "", POJ_RIGHT, 1, 1, 0, 9, "5%");
  inner.AddColumnSubQry(SQL_FIRST, "", "NameLastFirst", "main.name", SQL_NONE, "", POJ_LEFT, 0, 1);
  inner.AddColumnSubQry(SQL_NONE, "", "TMID", "INNER_ONLY", SQL_NONE, "");
  inner.AddColumnSubQry(SQL_NONE, "sumG/2", "G", "shots.half", SQL_MAX, "", POJ_CENTER, 2, 0, 1);
  CTavrixImportExportFile::AddPoColumnsToOuter(&outer, &inner);
  // Four inner columns give three outer ones, as the one headed INNER_ONLY is left out. Outer
  // index 2 is therefore inner index 3.
  ASSERT_EQ(outer.GetSize(), 3);
  EXPECT_EQ(outer.GetFieldName(0), "sumG");
  EXPECT_EQ(outer.GetHeader(0), "shots.g");
  EXPECT_EQ(outer.GetSQLType(0), SQL_SUM);
  EXPECT_EQ(outer.GetDecimalsToShow(0), 1);
  EXPECT_EQ(outer.GetFontSize(0), 9);
  EXPECT_EQ(outer.GetWidth(0), "5%");
  EXPECT_EQ(outer.GetFieldName(1), "noNameLastFirst");
  EXPECT_EQ(outer.GetSQLType(1), SQL_FIRST);
  EXPECT_EQ(outer.GetJustification(1), POJ_LEFT);
  // The alias is that of the first inner column of the field.
  EXPECT_EQ(outer.GetFieldName(2), "sumG");
  EXPECT_EQ(outer.GetFormula(2), "sumG/2");
  EXPECT_EQ(outer.GetIsPrintable(2), 0);
  EXPECT_EQ(outer.GetIsPercentField(2), 1);

  // A null on either side leaves the outer array as it was.
  CTavrixImportExportFile::AddPoColumnsToOuter(nullptr, &inner);
  CTavrixImportExportFile::AddPoColumnsToOuter(&outer, nullptr);
  EXPECT_EQ(outer.GetSize(), 3);
}

TEST_F(XmlWritingTest, SavesTheDocumentAsIso88591WithEveryCharacterKept) {
  testing_support::TempFolder folder;
  CXmlNode root = m_file.StartDocument("soseas");
  // The curly quote and the Polish letter do not exist in ISO-8859-1, so they can survive just as
  // character references, while the last letter fits in the single byte E9.
  root.SetAttribute("name", "O\u2019Neil \u0141ukasz \u00e9");
  // This value holds the very text that AddEncodingToXMLHeader extends. Rereading the file below
  // shows that saving leaves it alone.
  root.SetAttribute("note", "version=\"1.0\"");
  ASSERT_EQ(m_file.SaveXmlToFile(folder / "season.xml"), 1);
  const std::string saved = testing_support::ReadFile(folder / "season.xml");
  EXPECT_EQ(saved.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", 0), 0u) << saved;
  // In UTF-8 that letter would be the bytes C3 A9, and neither of the other two special characters
  // contains E9, so finding the byte proves the encoding.
  EXPECT_NE(saved.find("\xE9"), std::string::npos);  // a Latin-1 byte, not UTF-8
  platform::CXmlDocument reread;
  ASSERT_TRUE(reread.LoadFile(folder / "season.xml"));
  EXPECT_EQ(reread.Root().GetAttribute("name"), "O\u2019Neil \u0141ukasz \u00e9");
  EXPECT_EQ(reread.Root().GetAttribute("note"), "version=\"1.0\"");
  EXPECT_TRUE(m_prompt->m_boxes.empty());

  // The folder named missing is never created, so the file cannot be opened.
  EXPECT_EQ(m_file.SaveXmlToFile(folder / "missing" / "season.xml"), 0);
  ASSERT_EQ(m_prompt->m_boxes.size(), 1u);
  EXPECT_EQ(m_prompt->m_boxes[0].text, "Export Error: File could not be opened!");
  EXPECT_EQ(m_prompt->m_boxes[0].buttons & platform::MB_ICONMASK, platform::MB_ICONERROR);
}

TEST_F(XmlWritingTest, WritesAProgramResourceWhole) {
  testing_support::TempFolder folder;
  // The length is given because the text holds a zero byte, at which a plain C string would end
  // after 6 characters: 6 + 1 + 7 makes 14.
  const std::string page("<html>\0</html>", 14);
  GTavrixProgramResources::Add(301, "HTML", page);
  GTavrixProgramResources::Add(302, "XSL", "<xsl/>");
  EXPECT_EQ(m_file.CreateFileFromResource(folder / "career.html", 301, "HTML"), 1);
  EXPECT_EQ(testing_support::ReadFile(folder / "career.html"), page);
  EXPECT_EQ(m_file.CreateFileFromResource(folder / "career.xsl", 302, "XSL"), 1);
  // A resource is found by number and type together. When there is none the result is 0 without a
  // message and no file is left behind; a file that cannot be opened does bring a message.
  EXPECT_EQ(m_file.CreateFileFromResource(folder / "other.xsl", 302, "HTML"), 0);  // another type
  EXPECT_EQ(m_file.CreateFileFromResource(folder / "none.html", 999, "HTML"), 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "none.html"));
  EXPECT_TRUE(m_prompt->m_boxes.empty());
  EXPECT_EQ(m_file.CreateFileFromResource(folder / "missing" / "career.html", 301, "HTML"), 0);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Export Error: File could not be opened!"});
  // The resources are shared by the whole process and have to be removed again. The checks above
  // use EXPECT, which does not leave the test on failure, so these lines are still reached.
  GTavrixProgramResources::Remove(301, "HTML");
  GTavrixProgramResources::Remove(302, "XSL");
}

}  // namespace
