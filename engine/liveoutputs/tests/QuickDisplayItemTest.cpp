/*
 * Checks the quick display item from its file section to the request text sent out, together with
 * the readers of the field, format and port settings. Each test gets a data root of its own, and
 * what it shares between its steps is the item file and the interface file in it. Items and
 * readers load in their constructors, so a test writes a file first and then builds the object
 * that reads it.
 */
#include "engine/liveoutputs/QuickDisplayItem.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/foundation/naming/NameGenerator.h"
#include "engine/liveoutputs/QuickDisplayConfig.h"
#include "platform/settings/AppProfile.h"
#include "platform/settings/IniFile.h"
#include "tests/support/TempFolder.h"

namespace {

using Item = CTavrixQuickDisplayItem;

// A data root of its own with the common data folder made, as the soccer program.
class QuickDisplayItemTest : public ::testing::Test {
 protected:
  // The temporary data root is constructed before this body runs, so the common path is made
  // inside it. The old sport code is saved in the initialiser, before the body overwrites it.
  QuickDisplayItemTest() : m_previousCode(GTavrixNameGenerator::GetSportCode()) {
    platform::AppProfile::SetAppName("Tavrix Soccer");
    GTavrixNameGenerator::SetSportCode("SO");
    GTavrixNameGenerator::SetCommonTavrixAppPath();
  }
  // The sport code and the program name are held outside the fixture and would otherwise carry
  // over into later tests.
  ~QuickDisplayItemTest() override {
    GTavrixNameGenerator::SetSportCode(m_previousCode);
    platform::AppProfile::SetAppName("");
  }

  static void WriteInterface(const std::string& text) {
    testing_support::WriteFile(Item::GetQdInterfaceFileName(), text);
  }

  // A complete, sendable item; each test changes just the fields it is about.
  static Item Score() {
    Item item(11);
    item.m_strName = "Score";
    item.m_nSign = 5;
    item.m_nDisplayMode = 1;
    item.m_nTimes = 1;
    item.m_chDrive = 'C';
    item.m_strLibrary = "LIB";
    item.m_strSequence = "SEQ";
    item.m_strFormat = "Plain";
    item.m_strPort = "P1";
    return item;
  }

  testing_support::ScopedDataRoot m_root;

 private:
  std::string m_previousCode;
};

// The text must not be longer than the width: the unsigned subtraction would wrap and the string
// constructor would throw.
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }

TEST_F(QuickDisplayItemTest, TheRequestIsTheFixedWidthRecordInTheInterfaceProgramsCodePage) {
  // Spelled out field by field because the receiver finds fields by position. The first five take
  // 3 + 2 + 1 + 5 + 1 = 12 bytes, so the library starts at 12 and the sequence at 12 + 32 = 44,
  // the offsets used below.
  const std::string record = std::string("801") + "05" + "1" + "00001" + "C" + Padded("LIB", 32) + Padded("SEQ", 32) +
                             "0000" + "00000" + Padded("Tavrix\xAE Soccer", 32) + Padded("Plain", 32) + "0" +
                             std::string(8, ' ') + "\x02";
  ASSERT_EQ(record.size(), 159u);
  EXPECT_EQ(Score().GetRequest(), "<801><DisplayPort>P1</DisplayPort><ERTD>" + record + "</ERTD></801>");

  Item item = Score();
  // 100 does not fit the two digits and goes out as "00"; the 40-character library is cut to 32,
  // so the sequence behind it keeps its place.
  item.m_nSign = 100;
  item.m_strLibrary = std::string(40, 'L');
  item.m_strName = "caf\u00E9";  // not in the record
  const std::string request = item.GetRequest();
  // Skips the six characters of "<ERTD>" to reach the record's first byte.
  const size_t start = request.find("<ERTD>") + 6;
  EXPECT_EQ(request.substr(start + 3, 2), "00");
  EXPECT_EQ(request.substr(start + 12, 32), std::string(32, 'L'));
  EXPECT_EQ(request.substr(start + 44, 3), "SEQ");

  item = Score();
  // One %Select is enough for the last chosen values to replace all parameters: "Home" and "12"
  // give way to "X" and "7". The empty fourth value still adds its tab.
  item.m_astrParams = {"Home", "12", Item::kSelect};
  item.m_astrLastDynamic = {"X", "7", "Smith", ""};
  EXPECT_NE(item.GetRequest().find("\x02X\t7\tSmith\t</ERTD>"), std::string::npos);
  // A sequence name the code page lacks a character of: "?" in its place, widths in bytes.
  item.m_strSequence = "Se\u00F1or \u2603";
  // The earlier start still holds, since the text before the record depends on the port and that
  // is unchanged.
  EXPECT_EQ(item.GetRequest().substr(start + 44, 8), "Se\xF1or ? ");

  // An item needs both a number and a port; without either one the request is empty.
  item.SetId(0);
  EXPECT_EQ(item.GetRequest(), "");
  item = Score();
  item.m_strPort.clear();
  EXPECT_EQ(item.GetRequest(), "");
}

TEST_F(QuickDisplayItemTest, AnItemIsSavedAsItsSectionAndReadBack) {
  Item item = Score();
  item.m_astrParams = {"Home", "", "7"};
  item.m_astrLastDynamic = {"X", "7"};
  item.m_bShowOnToolbar = 1;
  ASSERT_EQ(item.ItemSave(), 1);
  // The section name is "Qd" and the number padded to five digits.
  const auto section = platform::IniFile(Item::GetQdItemFileName()).GetSection("Qd00011");
  std::vector<std::string> keys;
  for (const auto& entry : section) keys.push_back(entry.first);
  EXPECT_EQ(keys, (std::vector<std::string>{"name", "sign", "mode", "time", "drive", "lib", "seq", "frame", "offset",
                                            "format", "port", "param", "lastdynamic", "showontoolbar"}));

  const Item loaded(11);
  EXPECT_EQ(loaded, item);
  // An empty parameter keeps its place.
  EXPECT_EQ(loaded.m_astrParams, (platform::StringArray{"Home", "", "7"}));
  // Two chosen values come back as two and are not filled up to four.
  EXPECT_EQ(loaded.m_astrLastDynamic, (platform::StringArray{"X", "7"}));
  EXPECT_EQ(loaded.m_chDrive, 'C');

  // A number without a section: that number and otherwise empty fields.
  const Item missing(12);
  EXPECT_EQ(missing.GetId(), 12u);
  EXPECT_EQ(missing.m_strName, "");
  EXPECT_EQ(missing.m_chDrive, ' ');

  // Without a port nothing is stored.
  Item portless = Score();
  portless.SetId(13);
  portless.m_strPort.clear();
  EXPECT_EQ(portless.ItemSave(), 0);
  EXPECT_EQ(portless.SaveDynamicParams({"X"}), 0);
  // Reading number 13 gives an empty name, so neither of the two refused calls left anything
  // behind.
  EXPECT_EQ(Item(13).m_strName, "");

  EXPECT_EQ(loaded.ItemDelete(), 1);
  EXPECT_EQ(Item(11).m_strName, "");
}

TEST_F(QuickDisplayItemTest, TheItemsComeInAscendingOrderAndTheLoaderTakesThePrefixedKeys) {
  // The sections are out of order and the values are odd on purpose: "7x" is read as 7, "abc" as
  // 0, an empty drive as a blank, and the unknown key is passed over. Key names are
  // case-sensitive, so "NAME" sets nothing, and DispPorts is not taken for an item.
  testing_support::WriteFile(Item::GetQdItemFileName(),
                             "[DispPorts]\nCount=0\n[Qd00012]\nname=Twelve\nport=P\n[Qd00002]\nnames=Two\nport=P\n"
                             "times=7x\nsign=abc\ndrive=\nunknown=1\n[Qd00005]\nNAME=lower case keys only\nport=P\n");
  std::vector<Item> items;
  EXPECT_EQ(Item::GetArray(items), 1);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].GetId(), 2u);
  EXPECT_EQ(items[1].GetId(), 5u);
  EXPECT_EQ(items[2].GetId(), 12u);
  EXPECT_EQ(items[0].m_strName, "Two");  // "names" begins with "name"
  EXPECT_EQ(items[0].m_nTimes, 7u);
  EXPECT_EQ(items[0].m_nSign, 0u);
  EXPECT_EQ(items[0].m_chDrive, ' ');
  EXPECT_EQ(items[1].m_strName, "");

  // The value starts after the first "=", so later ones belong to it; without one it is empty.
  EXPECT_EQ(Item::ExtractValue("a=b=c"), "b=c");
  EXPECT_EQ(Item::ExtractValue("abc"), "");
}

TEST_F(QuickDisplayItemTest, TheConfigurationReadersTakeTheirSections) {
  // Empty pieces and outer blanks are dropped, so Field2 reads as Num, 3, Jersey, 4. Field3 has
  // three pieces and Field4 none, so two entries remain.
  WriteInterface(
      "[FieldParams]\nCount=4\nField1=Nick,1,Team,2\nField2=  Num,,3,,Jersey,4  \nField3=A,1,B\nField4=\n"
      "[Formats]\nCount=4\nFormat1=Plain\nFormat2=Player\tNickname\tNumber\nFormat3=Player\tLastName\n"
      "Format4=player\tMessage#\n");
  const CTavrixQdReqFields fields;
  ASSERT_EQ(fields.GetEntries().size(), 2u);
  EXPECT_EQ(fields.GetFieldText("Nick"), "Team");
  EXPECT_EQ(fields.GetEntries()[1].m_nFirst, 3);
  EXPECT_EQ(fields.GetFieldText("Num"), "Jersey");
  EXPECT_EQ(fields.GetFieldText("nick"), "");

  const CTavrixQdReqFormats formats;
  EXPECT_EQ(formats.GetCount(), 4);
  EXPECT_EQ(formats.GetFormatName(0), "Plain");
  // Indexes start at 0, so 4 is just past the last of four formats and gives an empty name.
  EXPECT_EQ(formats.GetFormatName(4), "");
  // The old entry shows the difference between the cases: a known format without parameters
  // empties the array, an unknown format leaves it alone.
  platform::StringArray names{"kept"};
  formats.GetFormatParams("Plain", names);
  EXPECT_TRUE(names.empty());
  formats.GetFormatParams("Player", names);  // the last of the name counts
  EXPECT_EQ(names, platform::StringArray{"LastName"});
  formats.GetFormatParams("Nothing", names);
  EXPECT_EQ(names, platform::StringArray{"LastName"});
  // Format names are matched with case, so "player" finds Format4 and not the two "Player" lines.
  EXPECT_EQ(formats.GetFormatParamText("player"), "Message#");

  testing_support::WriteFile(Item::GetQdItemFileName(), "[DispPorts]\nCount=3\nPort1=  A  \nPort2=\nPort3=B\n");
  const CTavrixQdReqPorts ports;
  // The empty second port still counts and keeps its index, so B stays third.
  EXPECT_EQ(ports.GetCount(), 3);
  EXPECT_EQ(ports.GetPortName(0), "A");
  EXPECT_EQ(ports.GetPortName(1), "");
  EXPECT_EQ(ports.GetPortName(3), "");

  std::filesystem::remove(Item::GetQdInterfaceFileName());
  std::filesystem::remove(Item::GetQdItemFileName());
  EXPECT_EQ(CTavrixQdReqFormats().GetCount(), 0);
  EXPECT_TRUE(CTavrixQdReqFields().GetEntries().empty());
  EXPECT_EQ(CTavrixQdReqPorts().GetCount(), 0);
}

TEST_F(QuickDisplayItemTest, TheAnswersPortsReplaceTheDisplayPorts) {
  // Stored first because the ports share the item file, and replacing them must not lose the item.
  Score().ItemSave();
  const struct {
    const char* answer;
    std::vector<std::string> ports;
  } cases[] = {{"<802><Port>A</Port><Port>B</Port></802>", {"A", "B"}},
               {"<802><Port> padded </Port></802>", {" padded "}},
               {"<802></802>", {}}};
  for (const auto& c : cases) {
    UpdateQdDisplayPorts(c.answer);
    const platform::IniFile ini(Item::GetQdItemFileName());
    // The default of -1 tells a missing Count from a stored 0.
    EXPECT_EQ(ini.GetInt("DispPorts", "Count", -1), static_cast<int>(c.ports.size())) << c.answer;
    const auto section = platform::IniFile(Item::GetQdItemFileName()).GetSection("DispPorts");
    // One key per port plus Count. The cases reuse one file, so the second expects 2 keys and
    // would find more if Port2 from the first had stayed.
    EXPECT_EQ(section.size(), c.ports.size() + 1) << c.answer;
  }
  UpdateQdDisplayPorts("<802><Port>A</Port><Port>B</Port></802>");
  const platform::IniFile ini(Item::GetQdItemFileName());
  EXPECT_EQ(ini.GetString("DispPorts", "Port1"), "A");
  EXPECT_EQ(ini.GetString("DispPorts", "Port2"), "B");
  EXPECT_EQ(Item(11).m_strName, "Score");  // the items stay

  // Mixed line ends on purpose: a lone \n becomes \r\n, and an existing \r\n is not doubled.
  ASSERT_TRUE(WriteQdInterfaceFile("[Formats]\nCount=1\r\nFormat1=Plain\n"));
  EXPECT_EQ(testing_support::ReadFile(Item::GetQdInterfaceFileName()), "[Formats]\r\nCount=1\r\nFormat1=Plain\r\n");
}

}  // namespace
