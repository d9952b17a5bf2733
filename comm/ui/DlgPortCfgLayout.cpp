// The template of dialog 4011: every control at its place in dialog units.
// The groups' frames lie right of the visible area until the group switching
// moves their members onto the placement frame.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>

#include "comm/dialogs/PortConfigIds.h"
#include "comm/ui/CommEventCombo.h"
#include "comm/ui/DlgPortCfg.h"
#include "comm/ui/SpinButton.h"
#include "platform/ui/qt/DialogUnits.h"
#include "platform/ui/qt/NamedControl.h"

using namespace port_config_ids;

namespace {

// The placement frame and the groups' frames have one size.
constexpr int kGroupWidth = 205;
constexpr int kGroupHeight = 150;
// The groups' frames are parked at the same height, so a group differs from the placement frame
// only in its x position.
constexpr int kPlacementX = 7;
constexpr int kPlacementY = 40;

// Places controls at dialog units, relative to an origin (a group's frame).
class CPlacer {
 public:
  // The origin is added in dialog units, before the conversion to pixels. With the COM frame at
  // 300, 40, a control put at 8, 12 lands at 308, 52 of the dialog. Controls are children of the
  // dialog and not of the frame, so the frame's position must be part of every coordinate.
  CPlacer(QWidget* dialog, int originX, int originY) : m_pDialog(dialog), m_units(*dialog), m_x(originX), m_y(originY) {}

  template <typename Control>
  Control* Put(Control* control, int id, int x, int y, int width, int height) const {
    // An id of 0 leaves the control unnamed, which suits plain labels and the button box. Controls
    // that are looked up by id, such as the browse buttons in Connect, must have one.
    if (id) Named(control, id);
    control->setGeometry(m_units.Rect(m_x + x, m_y + y, width, height));
    return control;
  }
  // An ampersand in the text gives an access key only once the caller sets a buddy for the label.
  QLabel* Label(const char* text, int x, int y, int width, int id = 0) const {
    return Put(new QLabel(QObject::tr(text), m_pDialog), id, x, y, width, 8);
  }
  QLineEdit* Edit(int id, int x, int y, int width) const { return Put(new QLineEdit(m_pDialog), id, x, y, width, 12); }
  QComboBox* Combo(int id, int x, int y, int width, bool editable) const {
    auto* combo = Put(new QComboBox(m_pDialog), id, x, y, width, 12);
    // Must come before the completer is removed: making the box editable creates its line edit,
    // and that brings a completer with it.
    combo->setEditable(editable);
    // A typed value stays as typed: no completion from the list ("COM" must not become "COM1").
    if (editable) combo->setCompleter(nullptr);
    // Otherwise pressing Enter would add the typed value to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
  }
  QPushButton* Button(const char* text, int id, int x, int y, int width, int height) const {
    return Put(new QPushButton(QObject::tr(text), m_pDialog), id, x, y, width, height);
  }
  QRadioButton* Radio(const char* text, int id, int x, int y, int width) const {
    return Put(new QRadioButton(QObject::tr(text), m_pDialog), id, x, y, width, 10);
  }

 private:
  QWidget* m_pDialog;
  UDialogUnits m_units;
  int m_x;
  int m_y;
};

// The star lets the field be emptied. The pattern bars signs and spaces from typing but sets no
// upper limit, and setText is not held to it. The parent owns the validator.
QValidator* Digits(QObject* parent) {
  return new QRegularExpressionValidator(QRegularExpression("[0-9]*"), parent);
}

// Radio buttons with the same parent exclude one another by default, and here they are all
// children of the dialog. Without a button group for each set, choosing a parity would clear the
// data bits and the stop bits.
template <size_t N>
void Exclusive(QWidget* dialog, const std::array<QRadioButton*, N>& buttons) {
  auto* group = new QButtonGroup(dialog);
  for (QRadioButton* button : buttons) group->addButton(button);
}

}  // namespace

// Builds everything outside the groups itself and leaves the groups to BuildGroups. All member
// pointers to controls are set when it returns, which Connect relies on.
void CVxCommDlgPortCfg::BuildControls() {
  setWindowTitle(tr("Enter Port Parameters"));
  const CPlacer at(this, 0, 0);
  // This frame is 275 units wide, and the first parked group starts at 300, so no group shows at
  // its parked place.
  at.Put(new QFrame(this), kSizeFrame, 0, 0, 275, 230);
  at.Put(new QGroupBox(this), kPlacement, kPlacementX, kPlacementY, kGroupWidth, kGroupHeight);
  // The group frames come first, so that their members lie above them.
  BuildGroups();

  // The assignment inside setBuddy stores the member and ties the label's access key to the field
  // in one step; the rows below follow the same pattern.
  at.Label("&Name:", 7, 9, 40)->setBuddy(m_pName = at.Edit(kName, 50, 7, 110));
  at.Label("Port T&ype:", 7, 25, 40)->setBuddy(m_pType = at.Combo(kPortType, 50, 23, 110, false));
  QDialogButtonBox* buttons = MakeButtons(true);
  buttons->setOrientation(Qt::Vertical);
  at.Put(buttons, 0, 218, 7, 50, 52);
  m_pTx = at.Put(new QCheckBox(tr("&Tx"), this), kEnableTx, 218, 80, 45, 10);
  m_pRx = at.Put(new QCheckBox(tr("R&x"), this), kEnableRx, 218, 93, 45, 10);
  QLabel* protocol = at.Label("Pr&otocol:", 7, 197, 65);
  protocol->setBuddy(m_pProtocol = at.Combo(kProtocol, 75, 195, 137, true));
  // The label is listed with its field so that HandleModes hides or shows both together.
  m_protocolWidgets = {protocol, m_pProtocol};
  QLabel* maxLength = at.Label("Max Trans Len&gth:", 7, 213, 65);
  maxLength->setBuddy(m_pMaxLength = at.Edit(kMaxTransLength, 75, 211, 40));
  m_pMaxLength->setValidator(Digits(this));
  m_maxLengthWidgets = {maxLength, m_pMaxLength};
}

// Parks the seven type groups side by side and fills each one. The placers are later picked by the
// port type constants, so the rows of the table must stand in the order of those constants, with
// kSerial at 0. The loop count has to follow the table when a type is added.
void CVxCommDlgPortCfg::BuildGroups() {
  const struct {
    int frame;
    const char* name;
  } groups[] = {{kComFrame, "COM Port"}, {kIpxFrame, "IPX Socket"}, {kFileFrame, "File"}, {kUdpFrame, "UDP/IP"},
                {kTcpFrame, "TCP/IP"},   {kDdeFrame, "DDE"},        {kHttpFrame, "HTTP"}};
  std::vector<CPlacer> in;
  for (int i = 0; i < 7; ++i) {
    // Frames start 215 units apart, leaving a gap of 10: the first at 300, the second at 515, the
    // last at 1590. They never overlap, so each control lies within one frame only.
    const int x = 300 + (kGroupWidth + 10) * i;
    CPlacer(this, 0, 0).Put(new QGroupBox(tr(groups[i].name), this), groups[i].frame, x, kPlacementY, kGroupWidth,
                            kGroupHeight);
    AddGroup(groups[i].frame, groups[i].name);
    // The placer starts at the frame's own corner, so the coordinates below count from that
    // corner.
    in.emplace_back(this, x, kPlacementY);
  }

  // References into the vector are good from here on because it no longer grows.
  const CPlacer& com = in[CVxCommPort::kSerial];
  com.Label("&Port:", 8, 12, 30)->setBuddy(m_pComPort = com.Combo(kComPort, 42, 10, 60, true));
  com.Label("&Baud:", 8, 28, 30)->setBuddy(m_pBaud = com.Combo(kBaud, 42, 26, 60, true));
  // The position in the array is the number that LoadFields and ReadFields exchange with m_config,
  // so the order None, Even, Odd must stay. The same holds for the data bits, where 8 Bits comes
  // first.
  com.Label("P&arity", 112, 4, 40)->setBuddy(m_parity[0] = com.Radio("None", kParityNone, 112, 14, 40));
  m_parity[1] = com.Radio("Even", kParityEven, 112, 25, 40);
  m_parity[2] = com.Radio("Odd", kParityOdd, 112, 36, 40);
  com.Label("&Data Bits", 158, 4, 40)->setBuddy(m_dataBits[0] = com.Radio("8 Bits", kDataBits8, 158, 14, 40));
  m_dataBits[1] = com.Radio("7 Bits", kDataBits7, 158, 25, 40);
  com.Label("Stop Bits", 8, 46, 32);
  // ReadFields takes the first button as one stop bit, so these two cannot be swapped.
  m_stopBits = {com.Radio("1", kStopBits1, 42, 45, 25), com.Radio("2", kStopBits2, 70, 45, 25)};
  Exclusive(this, m_parity);
  Exclusive(this, m_dataBits);
  Exclusive(this, m_stopBits);
  m_commEventWidgets.push_back(com.Label("Comm Event Setup", 8, 70, 100, kCommEventTitle));
  const char* const events[] = {"&CTS (5):", "D&SR (6):", "&RLSD (8):", "R&ING (22):"};
  // The lists take consecutive ids from kCtsTrans upwards and sit 15 units apart, at 84, 99, 114
  // and 129; the last one ends at 141, inside the 150 of the frame. There are four captions, so
  // kCommEvents must not exceed four.
  for (int i = 0; i < CVxCommPortConfig::kCommEvents; ++i) {
    QLabel* label = com.Label(events[i], 8, 86 + 15 * i, 50);
    m_commEvents[static_cast<size_t>(i)] = com.Put(new CVxCommEventCombo(this), kCtsTrans + i, 60, 84 + 15 * i, 137, 12);
    label->setBuddy(m_commEvents[static_cast<size_t>(i)]);
    // The title, labels and lists are collected together so that HandleModes can hide the whole
    // block at once.
    m_commEventWidgets.insert(m_commEventWidgets.end(), {label, m_commEvents[static_cast<size_t>(i)]});
  }

  const CPlacer& ipx = in[CVxCommPort::kIpx];
  ipx.Label("IPX Soc&ket:", 8, 12, 50)->setBuddy(m_pIpxSocket = ipx.Combo(kIpxSocket, 60, 10, 60, true));

  // A labelled field on a row, with its browse button at the right.
  const auto browsed = [](const CPlacer& group, const char* label, int y, int fieldX, int id, int browseId) {
    // The label fills the space up to two units before the field. For a field at 50 it runs from 8
    // to 48, the field from 50 to 180, and the button from 183 to 199 of the 205 wide frame. The
    // label sits two units lower to centre its 8 units of height on the 12 of the field.
    group.Label(label, 8, y + 2, fieldX - 10);
    QLineEdit* field = group.Edit(id, fieldX, y, 180 - fieldX);
    group.Button("...", browseId, 183, y, 16, 12);
    return field;
  };
  const CPlacer& file = in[CVxCommPort::kFile];
  m_pOutPath = browsed(file, "Out Path:", 6, 50, kOutPath, kOutPathBrowse);
  m_pInPath = browsed(file, "In Path:", 22, 50, kInPath, kInPathBrowse);
  QLabel* interval = file.Label("A&uto Read Interval (Secs):", 8, 40, 95);
  interval->setBuddy(m_pReadInterval = file.Edit(kReadInterval, 105, 38, 35));
  // The spin button is given the edit it belongs to, so the edit has to exist first. It touches
  // the right edge of the edit: 105 plus 35 is 140.
  m_pReadIntervalSpin = file.Put(new CVxCommSpinButton(m_pReadInterval, this), kReadIntervalSpin, 140, 38, 9, 12);
  // The hint about zero is included, so it greys out along with the field it explains.
  m_readIntervalWidgets = {interval, m_pReadInterval, m_pReadIntervalSpin, file.Label("(Zero=Infinite)", 152, 40, 52)};
  file.Button("Int&ernet", kInternet, 8, 54, 50, 14);
  m_pTextMode = file.Put(new QCheckBox(tr("Text &Mode"), this), kTextMode, 8, 75, 60, 10);
  QLabel* lineLength = file.Label("&Line Length:", 8, 90, 50);
  lineLength->setBuddy(m_pLineLength = file.Edit(kLineLength, 60, 88, 35));
  m_pLineLengthSpin = file.Put(new CVxCommSpinButton(m_pLineLength, this), kLineLengthSpin, 95, 88, 9, 12);
  QLabel* tabSize = file.Label("Tab Si&ze:", 112, 90, 38);
  tabSize->setBuddy(m_pTabSize = file.Edit(kTabSize, 150, 88, 35));
  m_pTabSizeSpin = file.Put(new CVxCommSpinButton(m_pTabSize, this), kTabSizeSpin, 185, 88, 9, 12);
  // The Text Mode box is left out on purpose of this rule: HandleModes disables the widgets listed
  // here, and the box must stay usable so that the mode can be switched on again.
  m_textFieldWidgets = {lineLength, m_pLineLength, m_pLineLengthSpin, tabSize, m_pTabSize, m_pTabSizeSpin};

  const CPlacer& udp = in[CVxCommPort::kUdp];
  udp.Label("U&DP Port:", 8, 12, 50)->setBuddy(m_pUdpPort = udp.Combo(kUdpPort, 60, 10, 60, true));

  // The addresses are one line of text that is passed on whole; nothing in the dialog splits it at
  // the semicolons.
  const auto addresses = [](const CPlacer& group, int id) {
    group.Label("Output To Addresses:", 8, 30, 90);
    QLineEdit* edit = group.Edit(id, 8, 40, 190);
    group.Label("Use semicolons (;) to separate entries", 8, 55, 190);
    return edit;
  };
  const CPlacer& tcp = in[CVxCommPort::kTcp];
  tcp.Label("&TCP Port:", 8, 12, 50)->setBuddy(m_pTcpPort = tcp.Combo(kTcpPort, 60, 10, 60, true));
  m_pTcpDestinations = addresses(tcp, kTcpDestinations);

  const CPlacer& dde = in[CVxCommPort::kDde];
  m_pDdeServer = browsed(dde, "Application/Server:", 6, 80, kDdeServer, kDdeServerBrowse);
  m_pDdeTopic = browsed(dde, "Topic:", 22, 80, kDdeTopic, kDdeTopicBrowse);
  dde.Label("Items:", 8, 40, 40);
  // Set up as a flat list with one column and one selected row, which matches the Delete key
  // removing just the current item.
  m_pDdeItems = dde.Put(new QTreeWidget(this), kDdeItems, 8, 50, 90, 95);
  m_pDdeItems->setHeaderHidden(true);
  m_pDdeItems->setRootIsDecorated(false);
  m_pDdeItems->setSelectionMode(QAbstractItemView::SingleSelection);
  m_pDdeItems->setColumnCount(1);
  m_pDdeItems->setColumnWidth(0, 50);
  m_pDdeItemEntry = dde.Edit(kDdeItemEntry, 105, 50, 52);
  // Kept as a plain QWidget, which is why Connect casts it back to QPushButton; it must remain a
  // push button.
  m_pDdeAdd = dde.Button("&Add Item", kDdeAddItem, 160, 50, 40, 14);
  dde.Label("Field Length:", 105, 72, 52);
  m_pDdeFieldLength = dde.Edit(kDdeFieldLength, 160, 70, 38);
  m_pDdeFieldLength->setValidator(Digits(this));
  dde.Label("Field Justification:", 105, 88, 93);
  // Not editable, so the choice is carried as an index and its entries must be in the order
  // m_config expects.
  m_pDdeJustification = dde.Combo(kDdeJustification, 105, 98, 93, false);

  const CPlacer& http = in[CVxCommPort::kHttp];
  http.Label("Port&:", 8, 12, 50)->setBuddy(m_pHttpPort = http.Combo(kHttpPort, 60, 10, 60, true));
  m_pHttpDestinations = addresses(http, kHttpDestinations);
}
