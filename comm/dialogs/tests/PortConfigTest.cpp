/*
 * Tests the logic behind the port dialogs without a window: port configuration, FTP settings, DDE
 * links and the grouping of controls. The port tests share one path: a caller's port is wrapped in
 * a config, Initialise and LoadFields give the fields, the test changes some of them, and Apply
 * either returns a refusal with a message and a control to focus or writes to the caller.
 * Assertions on the caller therefore show both that accepted values arrive and that refused ones
 * leave it alone.
 */
#include "comm/dialogs/PortConfig.h"

#include <gtest/gtest.h>

#include <climits>

#include "comm/dialogs/DdeLink.h"
#include "comm/dialogs/DynamicGroups.h"
#include "comm/dialogs/FtpSettings.h"
#include "comm/dialogs/PortConfigIds.h"

namespace {

using namespace port_config_ids;

// A valid starting port whose type and number differ from what the refusal cases type, so an
// unwanted write would show.
CVxCommPortEx UdpPort(int number) {
  CVxCommPortEx port;
  port.SetName("Main");
  port.SetupPort(CVxCommPort::kUdp, number, 9600, "N", 8);
  return port;
}

void AddTransactions(CVxCommPortEx& port, int count) {
  for (int i = 1; i <= count; ++i) {
    CVxCommRxTrans trans;
    // Numbered from 1, as the comm event lists number their entries.
    trans.SetDescription("Clock " + std::to_string(i));
    port.AddTrans(-1, &trans);
  }
}

TEST(PortConfigTest, TypedValuesAreRefusedOrTakenAsTheRulesSay) {
  struct Case {
    int type;
    std::string text;
    const char* message;  // nullptr: taken
    int focus;
    int stored;
  };
  // The cases sit on both sides of each limit. COM needs its prefix and a number from 1 to 256,
  // and an overflowing number is refused. For UDP, leading blanks and trailing letters are
  // ignored, and a number too large for an int is taken as INT_MAX. HTTP has no lower limit here,
  // so even 0 is stored.
  const Case cases[] = {
      {CVxCommPort::kSerial, "COM", "COM Port number must be from 1 to 256", kComPort, 0},
      {CVxCommPort::kSerial, "COM0", "COM Port number must be from 1 to 256", kComPort, 0},
      {CVxCommPort::kSerial, "ttyS0", "COM Port number must be from 1 to 256", kComPort, 0},
      {CVxCommPort::kSerial, "COM257", "COM Port number must be from 1 to 256", kComPort, 0},
      {CVxCommPort::kSerial, "COM256", nullptr, 0, 256},
      {CVxCommPort::kSerial, "COM99999999999", "COM Port number must be from 1 to 256", kComPort, 0},
      {CVxCommPort::kIpx, "16383", "IPX Socket number must be from 16384 to 32767", kIpxSocket, 0},
      {CVxCommPort::kIpx, "32768", "IPX Socket number must be from 16384 to 32767", kIpxSocket, 0},
      {CVxCommPort::kIpx, "16384", nullptr, 0, 16384},
      {CVxCommPort::kIpx, "32767", nullptr, 0, 32767},
      {CVxCommPort::kUdp, "1024", "UDP Port number must be greater than 1024", kUdpPort, 0},
      {CVxCommPort::kUdp, " 1025xyz", nullptr, 0, 1025},
      {CVxCommPort::kUdp, "70000", nullptr, 0, 70000},
      {CVxCommPort::kUdp, "99999999999", nullptr, 0, INT_MAX},
      {CVxCommPort::kTcp, "1024", "TCP Port number must be greater than 1024", kTcpPort, 0},
      {CVxCommPort::kTcp, "1025", nullptr, 0, 1025},
      {CVxCommPort::kHttp, "80", nullptr, 0, 80},
      {CVxCommPort::kHttp, "0", nullptr, 0, 0},
      {CVxCommPort::kNone, "", "Must select port type.", kPortType, 0},
  };
  for (const Case& c : cases) {
    // A fresh caller for each case, so that a stored value can't carry over into the next one.
    CVxCommPortEx caller = UdpPort(40000);
    CVxCommPortConfig config(&caller, 1);
    config.Initialise();
    CVxCommPortConfig::SFields fields = config.LoadFields();
    fields.m_nType = c.type;
    // The same text goes into all five port fields, though only the chosen type's field may be
    // judged: "COM256" is accepted for a serial port while the IPX field holds the same text.
    for (std::string* text : {&fields.m_sComPort, &fields.m_sIpxSocket, &fields.m_sUdpPort, &fields.m_sTcpPort,
                              &fields.m_sHttpPort}) {
      *text = c.text;
    }
    const auto refusal = config.Apply(fields);
    if (c.message) {
      // ASSERT ends the test here if there is no refusal, because the next lines read through it.
      ASSERT_TRUE(refusal) << c.text;
      EXPECT_EQ(refusal->m_sMessage, c.message) << c.text;
      EXPECT_EQ(refusal->m_nFocus, c.focus) << c.text;
      // A refusal must leave the caller as it was, type and number included.
      EXPECT_EQ(caller.GetType(), CVxCommPort::kUdp);
      EXPECT_EQ(caller.GetPort(), 40000);
    } else {
      // The message after << is evaluated only when the expectation fails, that is, when a refusal
      // exists to be read.
      EXPECT_FALSE(refusal) << c.text << ": " << refusal->m_sMessage;
      EXPECT_EQ(caller.GetType(), c.type) << c.text;
      EXPECT_EQ(caller.GetPort(), c.stored) << c.text;
    }
  }
}

TEST(PortConfigTest, RxAndTxClearedNumberFieldsAndAnUnknownProtocol) {
  CVxCommPortEx caller = UdpPort(40000);
  CVxCommPortConfig config(&caller, 1);
  config.Initialise();
  CVxCommPortConfig::SFields fields = config.LoadFields();
  // With both directions off the port could do nothing, so Apply refuses and points to the Rx box.
  fields.m_bEnableRx = fields.m_bEnableTx = 0;
  auto refusal = config.Apply(fields);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->m_sMessage, "Must enable at least one of the Rx/Tx options.");
  EXPECT_EQ(refusal->m_nFocus, kEnableRx);
  // The cleared box must not have reached the caller.
  EXPECT_EQ(caller.GetEnableRx(), 1);

  fields = config.LoadFields();
  fields.m_bEnableRx = fields.m_bEnableTx = 1;
  // The tab size is checked although the port is a UDP port and not a file.
  fields.m_sTabSize = "eight";
  refusal = config.Apply(fields);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->m_sMessage, "Please enter an integer.");
  EXPECT_EQ(refusal->m_nFocus, kTabSize);
  fields.m_sTabSize = "4";
  // With the tab size corrected, the next bad field is reported: a negative read interval is
  // refused too.
  fields.m_sReadInterval = "-1";
  refusal = config.Apply(fields);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->m_nFocus, kReadInterval);

  fields.m_sReadInterval = "30";
  // An unknown protocol name is no refusal; it is stored as -1, while the other fields of the same
  // Apply are saved normally.
  fields.m_sProtocol = "Morse";
  EXPECT_FALSE(config.Apply(fields));
  EXPECT_EQ(caller.GetProtocol(), -1);
  EXPECT_EQ(caller.GetTabSize(), 4);
  EXPECT_EQ(caller.GetFileIn().GetPollInterval(), 30u);
}

TEST(PortConfigTest, FieldsLoadAsTheDialogShowsThemAndSaveBack) {
  CVxCommPortEx caller;
  caller.SetName("Scoreboard");
  // "Even" and 7 are chosen because both load as radio index 1 and not as the first button.
  caller.SetupPort(CVxCommPort::kSerial, 3, 19200, "Even", 7);
  caller.SetStopbits(CVxCommPort::kTwoStopBits);
  caller.SetProtocol(CVxCommPortEx::kStandardRtd);
  CVxCommPortConfig config(&caller, 1);
  config.Initialise();
  CVxCommPortConfig::SFields fields = config.LoadFields();
  EXPECT_EQ(fields.m_sComPort, "COM3");
  EXPECT_EQ(fields.m_sBaud, "19200");
  EXPECT_EQ(fields.m_nParity, 1);
  EXPECT_EQ(fields.m_nDataBits, 1);
  EXPECT_FALSE(fields.m_bOneStopBit);
  EXPECT_EQ(fields.m_sProtocol, "Standard RTD");
  // Only the field of the port's own type is filled, so a serial port leaves the UDP text empty.
  EXPECT_TRUE(fields.m_sUdpPort.empty());
  // Index 2 is odd parity and index 0 eight data bits, so each setting changes and the way back is
  // tested with other values than the way in.
  fields.m_nParity = 2;
  fields.m_nDataBits = 0;
  fields.m_bOneStopBit = true;
  EXPECT_FALSE(config.Apply(fields));
  EXPECT_EQ(caller.GetParity(), "Odd");
  EXPECT_EQ(caller.GetDatabits(), 8);
  EXPECT_EQ(caller.GetStopbits(), CVxCommPort::kOneStopBit);

  CVxCommPortEx udp = UdpPort(17002);
  // The fields load here without a call of Initialise.
  EXPECT_EQ(CVxCommPortConfig(&udp, 1).LoadFields().m_sUdpPort, "17002");
}

TEST(PortConfigTest, CommEventIndexesShiftIntoTheListsAndBack) {
  CVxCommPortEx caller = UdpPort(40000);
  AddTransactions(caller, 3);
  // Transaction indexes count from 0, with -1 for none, while list entry 0 is "Disable Comm
  // Event". Each index is therefore shifted by one: 2 selects entry 3, and -1 selects entry 0.
  caller.SetCTSTrans(2);
  caller.SetDSRTrans(-1);
  caller.SetRLSDTrans(7);  // past the transactions: no entry shows it
  {
    CVxCommPortConfig config(&caller, 1);
    config.Initialise();
    EXPECT_EQ(config.CommEventEntries(),
              (std::vector<std::string>{"Disable Comm Event", "  1   Clock 1", "  2   Clock 2", "  3   Clock 3"}));
    const CVxCommPortConfig::SFields fields = config.LoadFields();
    // The order is CTS, DSR, RLSD, RING. RLSD's 7 would need entry 8, but the list ends at entry
    // 3, so nothing is selected and the value is -1.
    EXPECT_EQ(fields.m_commEvents, (std::array<int, 4>{3, 0, -1, 0}));
    EXPECT_FALSE(config.Apply(fields));
  }
  EXPECT_EQ(caller.GetCTSTrans(), 2);
  EXPECT_EQ(caller.GetDSRTrans(), -1);
  // No selection means "keep", not "disable": writing the field's -1 back would have lost the 7.
  EXPECT_EQ(caller.GetRLSDTrans(), 7);
  {
    // Receive options off: the lists stay empty and keep every index.
    CVxCommPortConfig config(&caller, 0);
    // Empty lists can't show a selection, so Apply must leave the stored indexes alone instead of
    // reading them as disabled.
    config.Initialise();
    EXPECT_TRUE(config.CommEventEntries().empty());
    EXPECT_FALSE(config.Apply(config.LoadFields()));
  }
  EXPECT_EQ(caller.GetCTSTrans(), 2);
  EXPECT_EQ(caller.GetDSRTrans(), -1);
  // A plain port has no transactions to offer.
  CVxCommPort plain;
  plain.SetupPort(CVxCommPort::kUdp, 40000, 9600, "N", 8);
  plain.SetCTSTrans(1);
  CVxCommPortConfig config(&plain, 1);
  config.Initialise();
  EXPECT_TRUE(config.CommEventEntries().empty());
  EXPECT_FALSE(config.Apply(config.LoadFields()));
  // The index of a plain port survives as well, although its dialog has no list to show it in.
  EXPECT_EQ(plain.GetCTSTrans(), 1);
}

TEST(PortConfigTest, TheListsTheDialogOffers) {
  const auto com = CVxCommPortConfig::ComPortEntries();
  ASSERT_EQ(com.size(), 256u);
  EXPECT_EQ(com.front(), "COM1");
  EXPECT_EQ(com.back(), "COM256");
  const auto sockets = CVxCommPortConfig::SocketEntries();
  // Entry 5 is already 18000, so each thousand gives five sockets. From 17000 to 32004 that is 16
  // thousands with 5 each, 80 in all.
  ASSERT_EQ(sockets.size(), 80u);
  EXPECT_EQ(sockets.front(), "17000");
  EXPECT_EQ(sockets[5], "18000");
  EXPECT_EQ(sockets.back(), "32004");
  const auto http = CVxCommPortConfig::HttpPortEntries();
  ASSERT_EQ(http.size(), 160u);
  // Short numbers are padded with blanks to five characters.
  EXPECT_EQ(http.front(), "   80");
  EXPECT_EQ(http.back(), "31084");
  CVxCommPortEx port;
  CVxCommPortConfig config(&port, 1);
  // The entries keep the order of this list, not that of the numbers, and 9, which has no protocol
  // name, is left out.
  config.m_aProtocols = {3, 9, 1};
  EXPECT_EQ(config.ProtocolEntries(),
            (std::vector<std::pair<std::string, int>>{{"Raw Transfer", 3}, {"Enhanced RTD", 1}}));
}

TEST(PortConfigTest, ModesFollowTheSwitches) {
  CVxCommPortEx extended;
  CVxCommPort plain;
  struct Case {
    CVxCommPort* port;
    int showRx, rx, textMode;
    bool receiveOptions, readInterval, textFields;
  };
  // The receive options need all three: an extended port, the show switch and Rx turned on. The
  // read interval follows Rx alone, and the text fields follow the text mode alone, so each can be
  // on while the receive options are off.
  const Case cases[] = {{&extended, 1, 1, 1, true, true, true},
                        {&extended, 1, 0, 1, false, false, true},
                        {&extended, 0, 1, 0, false, true, false},
                        {&plain, 1, 1, 0, false, true, false}};
  for (const Case& c : cases) {
    CVxCommPortConfig config(c.port, c.showRx);
    // The second argument stays 1 throughout, so these cases say nothing about turning Tx off.
    const auto modes = config.HandleModes(c.rx, 1, c.textMode);
    EXPECT_EQ(modes.m_bReceiveOptions, c.receiveOptions);
    EXPECT_EQ(modes.m_bProtocolShown, c.receiveOptions);
    EXPECT_EQ(modes.m_bCommEventsShown, c.receiveOptions);
    EXPECT_EQ(modes.m_bReadIntervalEnabled, c.readInterval);
    EXPECT_EQ(modes.m_bTextFieldsEnabled, c.textFields);
  }
  CVxCommPortConfig config(&extended, 1);
  // Hiding the protocol must not hide the maximum length beside it, which is a receive option as
  // well.
  config.m_bShowProtocol = 0;
  EXPECT_FALSE(config.HandleModes(1, 1, 0).m_bProtocolShown);
  EXPECT_TRUE(config.HandleModes(1, 1, 0).m_bMaxTransLengthShown);
}

TEST(PortConfigTest, DdeSettingsSaveFromTheFields) {
  CVxCommPortEx caller;
  // The type is set on the caller beforehand, so LoadFields already returns a DDE port and the
  // test has only the DDE fields to fill.
  caller.SetType(CVxCommPort::kDde);
  CVxCommPortConfig config(&caller, 1);
  config.Initialise();
  CVxCommPortConfig::SFields fields = config.LoadFields();
  fields.m_sDdeServer = "SHEET";
  fields.m_sDdeTopic = "Book1";
  fields.m_ddeItems = {"r1c1", "r1c2"};
  // The field length travels as text and is compared as text below.
  fields.m_sDdeFieldLength = "12";
  fields.m_nDdeJustification = CQlCommDDE::kRight;
  EXPECT_FALSE(config.Apply(fields));
  EXPECT_EQ(caller.GetDde().GetServer(), "SHEET");
  EXPECT_EQ(caller.GetDde().GetItems(), (std::vector<std::string>{"r1c1", "r1c2"}));
  EXPECT_EQ(caller.GetDde().GetFieldLength(), "12");
  EXPECT_EQ(caller.GetDde().GetJustification(), CQlCommDDE::kRight);
}

TEST(FtpSettingsTest, OkWritesBothSidesIntoTheCaller) {
  CVxCommPortEx caller;
  // Only the input side is set up, so the empty output user below shows that the two sides are
  // loaded separately.
  caller.SetupFtpIn("reader", "in-secret");
  CVxCommFtpSettings settings(&caller);
  CVxCommFtpSettings::SFields fields = settings.LoadFields();
  EXPECT_EQ(fields.m_sInUser, "reader");
  EXPECT_EQ(fields.m_sInPassword, "in-secret");
  EXPECT_TRUE(fields.m_sOutUser.empty());
  fields.m_sOutUser = "writer";
  fields.m_sOutPassword = "out-secret";
  settings.Apply(fields);
  // The input side was not edited and must come through Apply unchanged.
  EXPECT_EQ(caller.GetFileIn().GetUserName(), "reader");
  EXPECT_EQ(caller.GetFileOut().GetUserName(), "writer");
  EXPECT_EQ(caller.GetFileOut().GetPassword(), "out-secret");
}

TEST(DdeLinkTest, ThreeTextsInsideTheFirst256Bytes) {
  using namespace std::string_literals;
  // The s suffix keeps the zeros inside the literal; a plain C string would end after "SHEET". The
  // zero that C++ itself adds at the end is not part of the string, so the last \0 is written out.
  const auto link = dde_link::Parse("SHEET\0[Book1]Sheet1\0R1C1:R2C2\0"s);
  ASSERT_TRUE(link);
  EXPECT_EQ(link->m_sApplication, "SHEET");
  EXPECT_EQ(link->m_sTopic, "[Book1]Sheet1");
  EXPECT_EQ(link->m_sItem, "R1C1:R2C2");
  // The third text has no closing zero, so the link is refused.
  EXPECT_FALSE(dde_link::Parse("SHEET\0Book1\0R1C1"s));
  // The tail has 5 bytes: 250 + 5 = 255 fits into 256, while 252 + 5 = 257 puts the last zero
  // outside.
  EXPECT_TRUE(dde_link::Parse(std::string(250, 'a') + "\0b\0c\0"s));
  EXPECT_FALSE(dde_link::Parse(std::string(252, 'a') + "\0b\0c\0"s));
  EXPECT_EQ(dde_link::TopicName("[Book1]Sheet1"), "Book1");
  EXPECT_EQ(dde_link::TopicName("Sheet1"), "Sheet1");
  // Without the closing bracket the text is returned unchanged.
  EXPECT_EQ(dde_link::TopicName("[Book1"), "[Book1");
}

TEST(DdeLinkTest, RangesBecomeOneItemPerCell) {
  // Cells come row by row and in lower case.
  EXPECT_EQ(dde_link::RangeItems("R1C1:R2C2").m_items, (std::vector<std::string>{"r1c1", "r1c2", "r2c1", "r2c2"}));
  EXPECT_EQ(dde_link::RangeItems("R3C4").m_items, (std::vector<std::string>{"r3c4"}));
  // 1000 cells are still expanded; the loop over large ranges below starts at 2000.
  EXPECT_EQ(dde_link::RangeItems("R1C1:R1000C1").m_items.size(), 1000u);
  // Malformed texts give no items, and the flag stays off so that they can be told from ranges
  // that are too large. Reversed corners, row 0 and a second corner without a column count as
  // malformed.
  for (const char* refused : {"", "A1", "R1C1:", "R2C2:R1C1", "RC", "R0C1", "R1C1:R2"}) {
    EXPECT_TRUE(dde_link::RangeItems(refused).m_items.empty()) << refused;
    EXPECT_FALSE(dde_link::RangeItems(refused).m_bTooMany) << refused;
  }
  // The last range has about 10^18 cells, far beyond 32 bits, so the limit must hold without the
  // product wrapping round to a small count.
  for (const char* large : {"R1C1:R1000C2", "R1C1:R65536C256", "R1C1:R999999999C999999999"}) {
    const dde_link::SItems items = dde_link::RangeItems(large);
    EXPECT_TRUE(items.m_items.empty()) << large;
    EXPECT_TRUE(items.m_bTooMany) << large;
  }
}

TEST(DynamicGroupsTest, MembersLieWhollyInsideTheFrameAndMoveWithIt) {
  using dynamic_groups::SRect;
  // The edges are left, top, right and bottom.
  const SRect frame{100, 10, 200, 60};
  EXPECT_TRUE(dynamic_groups::IsMember(frame, {110, 20, 150, 30}));
  EXPECT_TRUE(dynamic_groups::IsMember(frame, {100, 10, 199, 59}));
  // Left and top may touch the frame, but right and bottom must stay below its values. The frame
  // is thus not its own member, while a control ending at 199, 59 is.
  EXPECT_FALSE(dynamic_groups::IsMember(frame, frame));
  EXPECT_FALSE(dynamic_groups::IsMember(frame, {150, 20, 200, 30}));  // on the right border
  EXPECT_FALSE(dynamic_groups::IsMember(frame, {150, 20, 160, 60}));  // on the bottom border
  EXPECT_FALSE(dynamic_groups::IsMember(frame, {90, 20, 150, 30}));
  // Onto a placement 20 wider: kept distances to each edge, so stretched.
  EXPECT_EQ(dynamic_groups::Place(frame, {0, 0, 120, 50}, {110, 20, 190, 30}), (SRect{10, 10, 110, 20}));
}

}  // namespace
