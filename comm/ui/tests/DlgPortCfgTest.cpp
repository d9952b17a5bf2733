/*
 * Runs the port configuration dialog as a user would and checks both what its widgets show and
 * what reaches the caller's CVxCommPort. Apart from the drag test at the end, each test builds a
 * port and passes it to Run with an action; the action finds controls by numeric id, types and
 * clicks, and the assertions after Run read the port back. The rule under test throughout is that
 * edits stay in the dialog until OK accepts them. Message boxes are collected in m_prompt, which
 * keeps its contents from one run to the next within a test, so tests that compare exact messages
 * clear it or count on a single run.
 */
#include "comm/ui/DlgPortCfg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTreeWidget>

#include "comm/dialogs/PortConfigIds.h"
#include "comm/testing/UdpPeers.h"
#include "comm/ui/tests/CommDialogTest.h"
#include "platform/archive/Archive.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/qt/testing/WidgetDriving.h"
#include "tests/support/WaitUntil.h"

namespace {

using namespace port_config_ids;
using testing_support::ChooseComboIndex;
using testing_support::FindControl;

// The serialized bytes serve as a snapshot: comparing two of them covers everything Serialize
// writes, with no getter needed per setting.
std::vector<uint8_t> Record(CVxCommPort& port) {
  platform::CArchive archive;
  port.Serialize(archive);
  return archive.GetBytes();
}

// Controls are looked up by name, and the name is the id written in decimal. The QWidget default
// is enough for visibility, enabled state and geometry; name a type to reach its own members.
template <typename Control = QWidget>
Control* Find(QWidget* dialog, int id) {
  return FindControl<Control>(*dialog, std::to_string(id).c_str());
}

// A click on a check box's indicator.
void Tick(QWidget* dialog, int id) {
  // Without a position the click would land on the centre of the widget, which in a wide box with
  // a short label can lie outside the area that toggles it.
  QWidget* box = Find(dialog, id);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Replaces a field's text through key events, so the dialog sees real editing and not a
// programmatic setText. Works on plain line edits and on editable combo boxes.
void Type(QWidget* dialog, int id, const QString& text) {
  auto* field = Find<QWidget>(dialog, id);
  // An editable combo box keeps its text in an inner line edit. For one that is not editable
  // lineEdit() is null, and the assertion below reports the id.
  if (auto* combo = qobject_cast<QComboBox*>(field)) field = combo->lineEdit();
  auto* edit = qobject_cast<QLineEdit*>(field);
  ASSERT_NE(edit, nullptr) << id;
  edit->setFocus();
  edit->selectAll();
  // The old text is deleted by its own key press because an empty text sends no keys at all; the
  // refused empty kMaxTransLength case depends on this.
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

// The callers pass a number above 1024, so the port is acceptable to OK until a test changes
// something.
CVxCommPortEx UdpPort(int number) {
  CVxCommPortEx port;
  port.SetName("Main");
  port.SetupPort(CVxCommPort::kUdp, number, 9600, "N", 8);
  return port;
}

class DlgPortCfgTest : public CommDialogTest {
 protected:
  // Runs the dialog on the port; the action sees it shown.
  int Run(CVxCommPort& port, int showRxOptions, const std::function<void(QWidget*)>& action) {
    CVxCommDlgPortCfg dialog(&port, showRxOptions);
    // The action has to be registered before DoModal, which does not return until the dialog has
    // ended.
    testing_support::OnNextModal(action);
    return dialog.DoModal();
  }
  std::vector<std::string> Messages() const { return m_prompt->Texts(); }
};

TEST_F(DlgPortCfgTest, EachPortTypeShowsItsGroup) {
  const char* const names[] = {"Com", "Ipx", "File", "Udp", "Tcp", "Dde", "Http"};
  // Runs parallel to names and to the order of the type list: entry i is a control that must be
  // visible when type i is chosen.
  const int shown[] = {kComPort, kIpxSocket, kInPath, kUdpPort, kTcpPort, kDdeItems, kHttpPort};
  CVxCommPortEx port = UdpPort(40000);
  Run(port, 1, [&](QWidget* dialog) {
    auto* type = Find<QComboBox>(dialog, kPortType);
    ASSERT_EQ(type->count(), 7);
    EXPECT_EQ(type->itemText(0), "COM Port");
    EXPECT_EQ(type->itemText(6), "HTTP");
    for (int i = 0; i < 7; ++i) {
      ChooseComboIndex(type, i);
      // With i = 3 kUdpPort must be visible and the other six hidden, so a group left over from
      // the previous choice fails as well as a missing one.
      for (int j = 0; j < 7; ++j) EXPECT_EQ(Find(dialog, shown[j])->isVisible(), i == j) << i << " " << j;
      testing_support::SaveScreenshot(*dialog, std::string("DlgPortCfgTest.EachPortTypeShowsItsGroup") + names[i]);
    }
    EXPECT_EQ(dialog->windowTitle(), "Enter Port Parameters");
  });
}

// Each case enters one bad value, presses OK and expects a single message, the focus on the
// offending control, an open dialog and an untouched port.
TEST_F(DlgPortCfgTest, RefusedValuesKeepTheDialogOpenAndTheCallerUnchanged) {
  struct Case {
    int type;
    int field;
    const char* typed;
    const char* message;
    int focus;
  };
  // The numbers sit just outside the limits: 0 and 257 for 1 to 256, 16383 and 32768 for 16384 to
  // 32767, and 1024 itself, because the UDP and TCP numbers must be greater than it. "COM" has no
  // number at all.
  const Case cases[] = {
      {CVxCommPort::kSerial, kComPort, "COM", "COM Port number must be from 1 to 256", kComPort},
      {CVxCommPort::kSerial, kComPort, "COM0", "COM Port number must be from 1 to 256", kComPort},
      {CVxCommPort::kSerial, kComPort, "ttyS0", "COM Port number must be from 1 to 256", kComPort},
      {CVxCommPort::kSerial, kComPort, "COM257", "COM Port number must be from 1 to 256", kComPort},
      {CVxCommPort::kIpx, kIpxSocket, "16383", "IPX Socket number must be from 16384 to 32767", kIpxSocket},
      {CVxCommPort::kIpx, kIpxSocket, "32768", "IPX Socket number must be from 16384 to 32767", kIpxSocket},
      {CVxCommPort::kUdp, kUdpPort, "1024", "UDP Port number must be greater than 1024", kUdpPort},
      {CVxCommPort::kTcp, kTcpPort, "1024", "TCP Port number must be greater than 1024", kTcpPort},
      {CVxCommPort::kNone, kName, "Main", "Must select port type.", kPortType},
      {CVxCommPort::kUdp, kMaxTransLength, "", "Please enter an integer.", kMaxTransLength},
  };
  for (const Case& c : cases) {
    // Messages pile up across runs, and the comparison below expects exactly one.
    m_prompt->Clear();
    CVxCommPortEx port = UdpPort(40000);
    const std::vector<uint8_t> before = Record(port);
    const int answer = Run(port, 1, [&](QWidget* dialog) {
      auto* type = Find<QComboBox>(dialog, kPortType);
      if (c.type == CVxCommPort::kNone) {
        // Choosing an item cannot produce an empty selection, so it is set directly.
        type->setCurrentIndex(-1);
      } else {
        // The type constants double as positions in the type list.
        ChooseComboIndex(type, c.type);
      }
      Type(dialog, c.field, c.typed);
      Click(dialog, platform::IDOK);
      EXPECT_TRUE(dialog->isVisible()) << c.typed;
      QWidget* focus = Find(dialog, c.focus);
      // In an editable combo box the focus sits on the inner line edit, so a focused child counts
      // as well.
      EXPECT_TRUE(dialog->focusWidget() == focus || focus->isAncestorOf(dialog->focusWidget())) << c.typed;
    });
    // OK was refused, so the dialog is still open when the action returns, and the run then ends
    // as a cancel.
    EXPECT_EQ(answer, platform::IDCANCEL);
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.typed;
    EXPECT_EQ(Record(port), before) << c.typed;
  }
  // Rx and Tx both cleared.
  m_prompt->Clear();
  CVxCommPortEx port = UdpPort(40000);
  Run(port, 1, [&](QWidget* dialog) {
    // Both options start out enabled, so one click on each clears it.
    Tick(dialog, kEnableRx);
    Tick(dialog, kEnableTx);
    Click(dialog, platform::IDOK);
    EXPECT_EQ(dialog->focusWidget(), Find(dialog, kEnableRx));
  });
  EXPECT_EQ(Messages(), std::vector<std::string>{"Must enable at least one of the Rx/Tx options."});
  // Still 1, because the cleared box was never written to the port.
  EXPECT_EQ(port.GetEnableRx(), 1);
}

// The counterpart of the refused values: the nearest numbers inside the same limits must pass
// without a message. HTTP is not held to the 1024 floor, so 80 and even 0 go through.
TEST_F(DlgPortCfgTest, TakenValuesAreStoredAsTyped) {
  struct Case {
    int type;
    int field;
    const char* typed;
    int stored;
  };
  const Case cases[] = {{CVxCommPort::kSerial, kComPort, "COM256", 256}, {CVxCommPort::kSerial, kComPort, "COM1", 1},
                        {CVxCommPort::kIpx, kIpxSocket, "16384", 16384}, {CVxCommPort::kIpx, kIpxSocket, "32767", 32767},
                        {CVxCommPort::kUdp, kUdpPort, "1025", 1025},     {CVxCommPort::kUdp, kUdpPort, "70000", 70000},
                        {CVxCommPort::kTcp, kTcpPort, "1025", 1025},     {CVxCommPort::kHttp, kHttpPort, "80", 80},
                        {CVxCommPort::kHttp, kHttpPort, "0", 0}};
  for (const Case& c : cases) {
    CVxCommPortEx port = UdpPort(40000);
    const int answer = Run(port, 1, [&](QWidget* dialog) {
      ChooseComboIndex(Find<QComboBox>(dialog, kPortType), c.type);
      Type(dialog, c.field, c.typed);
      // Text that matches no protocol is not refused; the port ends up with protocol -1, as
      // checked below.
      Type(dialog, kProtocol, "Morse");
      Click(dialog, platform::IDOK);
    });
    EXPECT_EQ(answer, platform::IDOK) << c.typed;
    EXPECT_EQ(port.GetType(), c.type) << c.typed;
    EXPECT_EQ(port.GetPort(), c.stored) << c.typed;
    EXPECT_EQ(port.GetProtocol(), -1) << c.typed;
  }
  // Nothing clears the messages in the loop, so this one check covers all nine runs.
  EXPECT_TRUE(Messages().empty());
}

// Edits the number of a port that is already open, first cancelling and then accepting, and sends
// a datagram to prove that the socket really moved.
TEST_F(DlgPortCfgTest, AnOpenPortMovesToItsNewNumberOnOkAndStaysOnCancel) {
  const uint16_t first = testing_comm::FreeUdpPort();
  CVxCommPortEx port = UdpPort(first);
  struct Counter : IVxCommPortCallback {
    // The count is atomic so that the callback may add to it on another thread while the test
    // polls it.
    void OnReceiveData(const char*, int length) override { m_nBytes += length; }
    std::atomic<int> m_nBytes{0};
  } callback;
  port.SetCallback(&callback);
  ASSERT_EQ(port.Open(), 1);
  // Asked for only once the first number is in use, so that the two differ.
  const uint16_t second = testing_comm::FreeUdpPort();
  EXPECT_EQ(Run(port, 1,
                [&](QWidget* dialog) {
                  Type(dialog, kUdpPort, QString::number(second));
                  Click(dialog, platform::IDCANCEL);
                }),
            platform::IDCANCEL);
  // Cancel must leave the stored number and the open socket's status alone.
  EXPECT_EQ(port.GetPort(), first);
  EXPECT_EQ(port.GetPortStatus(), "UDP Port " + std::to_string(first));
  EXPECT_EQ(Run(port, 1,
                [&](QWidget* dialog) {
                  Type(dialog, kUdpPort, QString::number(second));
                  testing_support::SaveScreenshot(*dialog, "DlgPortCfgTest.AnOpenPortMovesToItsNewNumberOnOkAndStaysOnCancel");
                  Click(dialog, platform::IDOK);
                }),
            platform::IDOK);
  EXPECT_EQ(port.IsOpen(), 1);
  EXPECT_EQ(port.GetPortStatus(), "UDP Port " + std::to_string(second));
  // The status text alone would not show that the port listens on the new number, so data is sent
  // there.
  testing_comm::SendingPeer peer(second);
  peer.Send("hello");
  // Delivery is asynchronous, hence the wait; 5 is the length of "hello".
  EXPECT_TRUE(testing_support::WaitUntil([&] { return callback.m_nBytes == 5; }));
  // The first number is free again.
  CVxCommPortEx other = UdpPort(first);
  EXPECT_EQ(other.Open(), 1);
}

TEST_F(DlgPortCfgTest, CommEventListsOfferTheTransactions) {
  CVxCommPortEx port;
  // Comm events are offered for COM ports only, so this test needs a serial port.
  port.SetupPort(CVxCommPort::kSerial, 2, 9600, "N", 8);
  // None yet: the list answers with its message.
  Run(port, 1, [&](QWidget* dialog) {
    QTest::mouseClick(Find(dialog, kCtsTrans), Qt::LeftButton);
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_EQ(Messages(), std::vector<std::string>{"Need to configure transmissions before comm event can be configured."});
  for (int i = 1; i <= 3; ++i) {
    CVxCommRxTrans trans;
    // Descriptions count from 1 while the port counts transactions from 0: "Score 3" is
    // transaction 2. The -1 below appends.
    trans.SetDescription("Score " + std::to_string(i));
    port.AddTrans(-1, &trans);
  }
  // The list row is the transaction index plus one, because row 0 is "Disable Comm Event": 2
  // selects row 3, and -1, meaning none, belongs to row 0.
  port.SetCTSTrans(2);
  port.SetDSRTrans(-1);
  // The second pass hides the lists. OK must then keep the stored values and not overwrite them
  // from controls the user never saw.
  for (int showRx : {1, 0}) {
    Run(port, showRx, [&](QWidget* dialog) {
      auto* cts = Find<QComboBox>(dialog, kCtsTrans);
      if (showRx) {
        // Three transactions plus the row that disables the event.
        ASSERT_EQ(cts->count(), 4);
        EXPECT_EQ(cts->itemText(0), "Disable Comm Event");
        EXPECT_EQ(cts->itemText(1), "  1   Score 1");
        EXPECT_EQ(cts->currentIndex(), 3);
        EXPECT_TRUE(cts->isVisible());
        testing_support::SaveScreenshot(*dialog, "DlgPortCfgTest.CommEventListsOfferTheTransactions");
      } else {
        EXPECT_FALSE(cts->isVisible());
      }
      Click(dialog, platform::IDOK);
    });
    EXPECT_EQ(port.GetCTSTrans(), 2) << showRx;
    EXPECT_EQ(port.GetDSRTrans(), -1) << showRx;
  }
}

// The receive options depend on two check boxes: text mode enables line length and tab size, while
// Rx hides whole groups and changes the height of the dialog.
TEST_F(DlgPortCfgTest, ModesShowAndEnableTheReceiveOptions) {
  CVxCommPortEx port;
  port.SetupFile("in.txt", 5, "out.txt");
  Run(port, 1, [&](QWidget* dialog) {
    EXPECT_TRUE(Find(dialog, kProtocol)->isVisible());
    EXPECT_TRUE(Find(dialog, kTextMode)->isVisible());
    EXPECT_FALSE(Find(dialog, kCtsTrans)->isVisible());  // comm events only for COM
    EXPECT_FALSE(Find(dialog, kLineLength)->isEnabled());
    // Toggled on and off again, so both directions are checked and the state is back where it
    // began for the Rx steps.
    Tick(dialog, kTextMode);
    EXPECT_TRUE(Find(dialog, kLineLength)->isEnabled());
    EXPECT_TRUE(Find(dialog, kTabSize)->isEnabled());
    Tick(dialog, kTextMode);
    EXPECT_FALSE(Find(dialog, kLineLength)->isEnabled());
    EXPECT_FALSE(Find(dialog, kTabSize)->isEnabled());
    EXPECT_TRUE(Find(dialog, kReadInterval)->isEnabled());
    // Taken while the receive options are showing, to prove later that ticking Rx again restores
    // the same height.
    const int full = dialog->height();
    Tick(dialog, kEnableRx);
    EXPECT_FALSE(Find(dialog, kReadInterval)->isEnabled());
    EXPECT_FALSE(Find(dialog, kProtocol)->isVisible());
    EXPECT_FALSE(Find(dialog, kTextMode)->isVisible());
    const QRect rx = Find(dialog, kEnableRx)->geometry();
    // The dialog ends 10 pixels below the Rx box: with the box at y 200 and 20 high, the height
    // would be 230.
    EXPECT_EQ(dialog->height(), rx.y() + rx.height() + 10);
    testing_support::SaveScreenshot(*dialog, "DlgPortCfgTest.ModesShowAndEnableTheReceiveOptions");
    Tick(dialog, kEnableRx);
    EXPECT_EQ(dialog->height(), full);
  });
  // Without receive options the dialog is cut below Rx from the start.
  Run(port, 0, [&](QWidget* dialog) {
    const QRect rx = Find(dialog, kEnableRx)->geometry();
    EXPECT_EQ(dialog->height(), rx.y() + rx.height() + 10);
  });
}

TEST_F(DlgPortCfgTest, PortListsKeepWhatWasTyped) {
  CVxCommPortEx port = UdpPort(40000);
  Run(port, 1, [&](QWidget* dialog) {
    // One entry for each number that OK accepts, COM1 to COM256.
    EXPECT_EQ(Find<QComboBox>(dialog, kComPort)->count(), 256);
    auto* udp = Find<QComboBox>(dialog, kUdpPort);
    ASSERT_EQ(udp->count(), 80);
    EXPECT_EQ(udp->itemText(0), "17000");
    EXPECT_EQ(udp->itemText(79), "32004");
    auto* http = Find<QComboBox>(dialog, kHttpPort);
    ASSERT_EQ(http->count(), 160);
    // Padded on the left to five characters, the width of the longest numbers such as 31084.
    EXPECT_EQ(http->itemText(0), "   80");
    EXPECT_EQ(http->itemText(159), "31084");
    // 40000 lies beyond the last listed number, 32004, so the box has to show text that does not
    // come from its list.
    EXPECT_EQ(udp->currentText(), "40000");
    Type(dialog, kUdpPort, "40001");
    Click(dialog, platform::IDOK);
  });
  EXPECT_EQ(port.GetPort(), 40001);
}

TEST_F(DlgPortCfgTest, BrowsingFillsThePathFromTheFileDialog) {
  CVxCommPortEx port;
  port.SetupFile("/data/in.txt", 0, "/data/out.txt");
  std::vector<platform::SFileDialog> asked;
  // Stands in for the real file dialog: it records each request and answers with a fixed path at
  // once, so nothing waits for a user.
  const platform::FileDialogRunner previous = platform::InstallFileDialog([&](const platform::SFileDialog& request) {
    asked.push_back(request);
    return std::optional<std::string>("/data/chosen.txt");
  });
  Run(port, 1, [&](QWidget* dialog) {
    Click(dialog, kInPathBrowse);
    EXPECT_EQ(Find<QLineEdit>(dialog, kInPath)->text(), "/data/chosen.txt");
    Click(dialog, platform::IDOK);
  });
  // Restored before the assertions, since a failing ASSERT would leave the test early and the
  // replacement, which refers to the local vector, would stay installed.
  platform::InstallFileDialog(previous);
  ASSERT_EQ(asked.size(), 1u);
  // Pairs of label and pattern, separated by bars and closed by a double bar.
  EXPECT_EQ(asked[0].m_sFilter, "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||");
  // The path already in the field is offered as the starting point.
  EXPECT_EQ(asked[0].m_sFileName, "/data/in.txt");
  EXPECT_EQ(asked[0].m_sDefaultExt, "txt");
  EXPECT_EQ(port.GetFileIn().GetPath(), "/data/chosen.txt");
}

// The inner dialog is accepted in both passes; only the outer answer differs. Its values must
// therefore wait in the outer dialog and reach the port on the outer OK alone.
TEST_F(DlgPortCfgTest, InternetSettingsGoWithTheConfiguration) {
  for (const bool keep : {false, true}) {
    CVxCommPortEx port;
    port.SetupFile("ftp://host/in.txt", 0, "ftp://host/out.txt");
    port.SetupFtpIn("reader", "old");
    Run(port, 1, [&](QWidget* dialog) {
      // Registered from inside the outer action, when the outer dialog has already used up its own
      // hook, so this one catches the settings dialog.
      testing_support::OnNextModal([&](QWidget* ftp) {
        EXPECT_EQ(ftp->windowTitle(), "Internet Settings");
        EXPECT_EQ(Find<QLineEdit>(ftp, kFtpInUser)->text(), "reader");
        EXPECT_EQ(Find<QLineEdit>(ftp, kFtpInPassword)->echoMode(), QLineEdit::Password);
        Type(ftp, kFtpOutUser, "writer");
        Type(ftp, kFtpOutPassword, "secret");
        testing_support::SaveScreenshot(*ftp, "DlgPortCfgTest.InternetSettingsGoWithTheConfiguration");
        Click(ftp, platform::IDOK);
      });
      // Opens the inner dialog, whose action runs and closes it before the outer answer is given.
      Click(dialog, kInternet);
      Click(dialog, keep ? platform::IDOK : platform::IDCANCEL);
    });
    EXPECT_EQ(port.GetFileOut().GetUserName(), keep ? "writer" : "") << keep;
    EXPECT_EQ(port.GetFileOut().GetPassword(), keep ? "secret" : "") << keep;
    // The input side was not edited, so its user name survives either answer.
    EXPECT_EQ(port.GetFileIn().GetUserName(), "reader");
  }
}

// The size is passed explicitly because the data holds zero bytes, at which a plain C string would
// end.
QByteArray Link(const std::string& bytes) { return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())); }

TEST_F(DlgPortCfgTest, DdeItemsAreAddedDeletedAndDropped) {
  using namespace std::string_literals;
  CVxCommPortEx port;
  port.SetType(CVxCommPort::kDde);
  // A starting length, so that typing 12 later counts as a change.
  port.GetDde().SetFieldLength("8");
  Run(port, 1, [&](QWidget* dialog) {
    auto* add = Find<QPushButton>(dialog, kDdeAddItem);
    auto* items = Find<QTreeWidget>(dialog, kDdeItems);
    // The button follows the entry field: off while that is empty, on once something is typed, and
    // off again after the item is added.
    EXPECT_FALSE(add->isEnabled());
    Type(dialog, kDdeItemEntry, "r9c9");
    EXPECT_TRUE(add->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_FALSE(add->isEnabled());
    ASSERT_EQ(items->topLevelItemCount(), 1);
    // The Delete key acts on the current row and only arrives if the list has the focus.
    items->setFocus();
    items->setCurrentItem(items->topLevelItem(0));
    QTest::keyClick(items, Qt::Key_Delete);
    EXPECT_EQ(items->topLevelItemCount(), 0);
    EXPECT_TRUE(Messages().empty());  // none while opening
    Type(dialog, kDdeFieldLength, "12");
    EXPECT_FALSE(Messages().empty());
    // The field is cleared and then typed key by key, so the box may appear more than once; only
    // the last one is examined.
    EXPECT_EQ(m_prompt->m_boxes.back().text, "The change will affect all items.");
    EXPECT_EQ(m_prompt->m_boxes.back().caption, "Field Change");
    m_prompt->Clear();

    auto* config = static_cast<CVxCommDlgPortCfg*>(dialog);
    // A link is three zero-terminated strings: server, topic and cell range. The topic keeps only
    // the bracketed book name, and the range is expanded row by row, so R1C1:R2C2 gives r1c1,
    // r1c2, r2c1 and r2c2. The s suffix keeps the embedded zeros in the literal.
    config->DropDdeLink(Link("SHEET\0[Book1]Sheet1\0R1C1:R2C2\0"s));
    EXPECT_EQ(Find<QLineEdit>(dialog, kDdeServer)->text(), "SHEET");
    EXPECT_EQ(Find<QLineEdit>(dialog, kDdeTopic)->text(), "Book1");
    ASSERT_EQ(items->topLevelItemCount(), 4);
    EXPECT_EQ(items->topLevelItem(1)->text(0), "r1c2");
    // Without the closing zero the whole link is ignored, so the server stays as it was.
    config->DropDdeLink(Link("OTHER\0Topic\0R1C1"s));  // unterminated
    EXPECT_EQ(Find<QLineEdit>(dialog, kDdeServer)->text(), "SHEET");
    // 1000 rows by 2 columns make 2000 cells, over the limit of 1000, and the four existing items
    // remain.
    config->DropDdeLink(Link("SHEET\0Book1\0R1C1:R1000C2\0"s));
    EXPECT_EQ(items->topLevelItemCount(), 4);
    // A single message also shows that the unterminated link was dropped silently.
    EXPECT_EQ(Messages(), std::vector<std::string>{"The dropped range holds more than 1000 cells."});
    testing_support::SaveScreenshot(*dialog, "DlgPortCfgTest.DdeItemsAreAddedDeletedAndDropped");
    Click(dialog, platform::IDOK);
  });
  EXPECT_EQ(port.GetDde().GetServer(), "SHEET");
  EXPECT_EQ(port.GetDde().GetItems(), (std::vector<std::string>{"r1c1", "r1c2", "r2c1", "r2c2"}));
  EXPECT_EQ(port.GetDde().GetFieldLength(), "12");
}

TEST_F(DlgPortCfgTest, ADropFillsTheDialogItLandsOn) {
  using namespace std::string_literals;
  CVxCommPortEx port;
  port.SetType(CVxCommPort::kDde);
  // Qt hands drag events only to the window under a real drag: the test
  // calls the handlers as that delivery would.
  struct CDropProbe : CVxCommDlgPortCfg {
    using CVxCommDlgPortCfg::CVxCommDlgPortCfg;
    using CVxCommDlgPortCfg::dragEnterEvent;
    using CVxCommDlgPortCfg::dropEvent;
  };
  CDropProbe older(&port, 1);
  // A second dialog is created and destroyed first, so drop handling that went through the most
  // recently built dialog would fail here.
  auto newer = std::make_unique<CDropProbe>(&port, 1);
  newer.reset();
  older.show();
  QMimeData data;
  data.setText("link");
  // This is the name Qt on Windows gives to the custom clipboard format "Link". The plain text set
  // above is what lets the drag enter.
  data.setData("application/x-qt-windows-mime;value=\"Link\"", Link("SHEET\0[Book1]Sheet1\0R3C4\0"s));
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  older.dropEvent(&drop);
  // The event stays unaccepted even though its link is used, as the next checks show.
  EXPECT_FALSE(drop.isAccepted());
  EXPECT_EQ(Find<QLineEdit>(&older, kDdeServer)->text(), "SHEET");
  auto* items = Find<QTreeWidget>(&older, kDdeItems);
  ASSERT_EQ(items->topLevelItemCount(), 1);
  // A range without a colon is a single cell and yields one item.
  EXPECT_EQ(items->topLevelItem(0)->text(0), "r3c4");
  // A drag offering text is taken as a copy, one without is refused.
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  older.dragEnterEvent(&enter);
  EXPECT_TRUE(enter.isAccepted());
  // The source offers copy and move; the dialog settles on copy.
  EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
  QMimeData bare;
  QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &bare, Qt::LeftButton, Qt::NoModifier);
  older.dragEnterEvent(&refused);
  EXPECT_FALSE(refused.isAccepted());
}

}  // namespace
