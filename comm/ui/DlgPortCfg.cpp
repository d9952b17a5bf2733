/*
 * Runs the port parameter dialog over m_config, which holds the working copy and the rules. The
 * constructor builds and connects the controls, OnInitDialog then fills the lists and loads the
 * fields, and from there the switches and the type list drive HandleModes, which decides what is
 * shown and enabled. Nothing typed reaches m_config until OnOK gathers every control through
 * ReadFields and passes the result to Apply, which either refuses it or lets the dialog close. The
 * warning about DDE field changes stays silent until m_bInitialised is set at the end of the
 * filling.
 */
#include "comm/ui/DlgPortCfg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <filesystem>

#include "comm/dialogs/DdeLink.h"
#include "comm/dialogs/PortConfigIds.h"
#include "comm/ui/DlgFTPConfig.h"
#include "comm/ui/SpinButton.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Prompt.h"

using namespace port_config_ids;

namespace {

// The window system's registered format "Link", as Qt names it.
const char* const kLinkFormat = "application/x-qt-windows-mime;value=\"Link\"";

// Both directions go through UTF-8, so text outside the local code page survives the trip between
// the controls and m_config.
QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.toStdString(); }

void SetVisible(const std::vector<QWidget*>& widgets, bool visible) {
  for (QWidget* widget : widgets) widget->setVisible(visible);
}

void SetEnabled(const std::vector<QWidget*>& widgets, bool enabled) {
  for (QWidget* widget : widgets) widget->setEnabled(enabled);
}

}  // namespace

// The base class gets control ids, not pointers, because no control exists until BuildControls
// runs in the body.
CVxCommDlgPortCfg::CVxCommDlgPortCfg(CVxCommPort* port, int showRxOptions, QWidget* parent)
    : CVxCommDlgDynamic(kTemplate, kSizeFrame, kPlacement, kPortType, parent), m_config(port, showRxOptions) {
  // Connect dereferences the member pointers and looks buttons up by name, so the controls must be
  // built first.
  BuildControls();
  Connect();
  setAcceptDrops(true);
}

void CVxCommDlgPortCfg::Connect() {
  // The clicked signal answers only to the user: setChecked in LoadFields does not emit it, so
  // loading does not run HandleModes once per box.
  for (QCheckBox* box : {m_pRx, m_pTx, m_pTextMode}) connect(box, &QCheckBox::clicked, this, [this] { HandleModes(); });
  // The browse buttons have no members; they are found by object name, which is the control id in
  // decimal. A button built without its id would make findChild return null here.
  connect(findChild<QPushButton*>(QString::number(kInPathBrowse)), &QPushButton::clicked, this,
          [this] { BrowsePath(m_pInPath); });
  connect(findChild<QPushButton*>(QString::number(kOutPathBrowse)), &QPushButton::clicked, this,
          [this] { BrowsePath(m_pOutPath); });
  connect(findChild<QPushButton*>(QString::number(kDdeServerBrowse)), &QPushButton::clicked, this,
          [this] { BrowseDde(m_pDdeServer, "Executable Files (*.exe)|*.exe|", false); });
  connect(findChild<QPushButton*>(QString::number(kDdeTopicBrowse)), &QPushButton::clicked, this,
          [this] { BrowseDde(m_pDdeTopic, "All Files (*.*)|*.*|", true); });
  // The sub-dialog works on the port inside m_config, not on the caller's port. HandleModes runs
  // afterwards whatever DoModal answered.
  connect(findChild<QPushButton*>(QString::number(kInternet)), &QPushButton::clicked, this, [this] {
    CVxCommDlgFTPConfig(&m_config.GetWorkingPort(), this).DoModal();
    HandleModes();
  });
  // The tree owns the new item through its constructor. Clearing the entry emits textChanged with
  // an empty text, which disables the Add button again through the connection below.
  connect(static_cast<QPushButton*>(m_pDdeAdd), &QPushButton::clicked, this, [this] {
    new QTreeWidgetItem(m_pDdeItems, QStringList{m_pDdeItemEntry->text()});
    m_pDdeItemEntry->clear();
  });
  connect(m_pDdeItemEntry, &QLineEdit::textChanged, this,
          [this](const QString& text) { m_pDdeAdd->setEnabled(!text.isEmpty()); });
  // textChanged and currentIndexChanged also fire when code sets the value, so LoadFields reaches
  // ChangingDDEFields too; the m_bInitialised test there keeps it quiet.
  connect(m_pDdeFieldLength, &QLineEdit::textChanged, this, [this] { ChangingDDEFields(); });
  connect(m_pDdeJustification, &QComboBox::currentIndexChanged, this, [this] { ChangingDDEFields(); });
  // Key presses in the list go to the tree and not to the dialog, so eventFilter has to watch the
  // tree to see the Delete key.
  m_pDdeItems->installEventFilter(this);
}

int CVxCommDlgPortCfg::ChangingDDEFields() {
  if (!m_bInitialised) return 0;
  return platform::ShowMessage("The change will affect all items.", "Field Change");
}

// The order matters: lists are filled before LoadFields, since an index cannot be selected in an
// empty list, and since the first item added to an empty combo box becomes its current one and
// would replace a loaded text.
void CVxCommDlgPortCfg::OnInitDialog() {
  m_config.Initialise();
  InitGroups();
  // Taken before the first HandleModes, which may fix the dialog at a smaller height; later calls
  // need the full value to grow it back.
  m_nFullHeight = height();
  m_pRx->setDisabled(m_config.m_bDisableRx);
  m_pTx->setDisabled(m_config.m_bDisableTx);
  m_pName->setDisabled(m_config.m_bDisableName);
  const std::vector<std::string> events = m_config.CommEventEntries();
  if (!events.empty()) {
    for (QComboBox* list : m_commEvents) {
      for (const std::string& entry : events) list->addItem(Q(entry));
    }
  }
  Refill(m_pComPort, CVxCommPortConfig::ComPortEntries());
  for (QComboBox* list : {m_pIpxSocket, m_pUdpPort, m_pTcpPort}) Refill(list, CVxCommPortConfig::SocketEntries());
  Refill(m_pHttpPort, CVxCommPortConfig::HttpPortEntries());
  // The number travels as item data, while ReadFields takes the text, so a protocol name that is
  // not in the list can be typed.
  for (const auto& [name, number] : m_config.ProtocolEntries()) m_pProtocol->addItem(Q(name), number);
  for (const char* baud : {"300", "1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"}) {
    m_pBaud->addItem(baud);
  }
  for (const std::string& justification : CVxCommPortConfig::JustificationEntries()) {
    m_pDdeJustification->addItem(Q(justification));
  }
  LoadFields();
  m_pReadIntervalSpin->SetRange(0, 1440);
  m_pLineLengthSpin->SetRange(0, 1000);
  m_pTabSizeSpin->SetRange(0, 100);
  // LoadFields never touches the item entry, so its textChanged has not fired and the button must
  // be disabled by hand for the empty entry.
  m_pDdeAdd->setEnabled(false);
  // ShowGroups goes first, because HandleModes then hides single controls within the group that is
  // shown.
  ShowGroups();
  HandleModes();
  m_bInitialised = true;
}

// Clearing the list and adding the first entry both overwrite the edit text, so it is saved and
// put back. With "COM7" typed and the entries COM1 and COM3, the box would otherwise read "COM1".
// The blocker keeps these passing changes from any listener. The list must be editable, as
// setEditText does nothing on a plain one.
void CVxCommDlgPortCfg::Refill(QComboBox* list, const std::vector<std::string>& entries) {
  const QString typed = list->currentText();
  const QSignalBlocker block(list);
  list->clear();
  for (const std::string& entry : entries) list->addItem(Q(entry));
  list->setEditText(typed);
}

// The counterpart of ReadFields: a field added to one belongs in the other, or OK would apply a
// default in place of what was loaded.
void CVxCommDlgPortCfg::LoadFields() {
  const CVxCommPortConfig::SFields fields = m_config.LoadFields();
  m_pName->setText(Q(fields.m_sName));
  m_pType->setCurrentIndex(fields.m_nType);
  m_pRx->setChecked(fields.m_bEnableRx);
  m_pTx->setChecked(fields.m_bEnableTx);
  m_pProtocol->setEditText(Q(fields.m_sProtocol));
  m_pMaxLength->setText(Q(fields.m_sMaxTransLength));
  m_pTextMode->setChecked(fields.m_bTextMode);
  m_pLineLength->setText(Q(fields.m_sLineLength));
  m_pTabSize->setText(Q(fields.m_sTabSize));
  m_pReadInterval->setText(Q(fields.m_sReadInterval));
  m_pInPath->setText(Q(fields.m_sInPath));
  m_pOutPath->setText(Q(fields.m_sOutPath));
  for (size_t i = 0; i < m_commEvents.size(); ++i) m_commEvents[i]->setCurrentIndex(fields.m_commEvents[i]);
  m_pComPort->setEditText(Q(fields.m_sComPort));
  m_pIpxSocket->setEditText(Q(fields.m_sIpxSocket));
  m_pUdpPort->setEditText(Q(fields.m_sUdpPort));
  m_pTcpPort->setEditText(Q(fields.m_sTcpPort));
  m_pHttpPort->setEditText(Q(fields.m_sHttpPort));
  m_pTcpDestinations->setText(Q(fields.m_sTcpDestinations));
  m_pHttpDestinations->setText(Q(fields.m_sHttpDestinations));
  m_pBaud->setEditText(Q(fields.m_sBaud));
  // These numbers are positions in the button arrays, not bit counts: parity 0, 1, 2 is None,
  // Even, Odd, and data bits 0 is the "8 Bits" button, 1 the "7 Bits" one. A value outside the
  // array is not caught here.
  m_parity[static_cast<size_t>(fields.m_nParity)]->setChecked(true);
  m_dataBits[static_cast<size_t>(fields.m_nDataBits)]->setChecked(true);
  m_stopBits[fields.m_bOneStopBit ? 0 : 1]->setChecked(true);
  m_pDdeServer->setText(Q(fields.m_sDdeServer));
  m_pDdeTopic->setText(Q(fields.m_sDdeTopic));
  // Clearing deletes the old items, so loading again replaces the list instead of appending to it.
  m_pDdeItems->clear();
  for (const std::string& item : fields.m_ddeItems) new QTreeWidgetItem(m_pDdeItems, QStringList{Q(item)});
  m_pDdeFieldLength->setText(Q(fields.m_sDdeFieldLength));
  m_pDdeJustification->setCurrentIndex(fields.m_nDdeJustification);
}

// Numbers are passed on as the text typed, with no conversion or check here; judging them is left
// to Apply.
CVxCommPortConfig::SFields CVxCommDlgPortCfg::ReadFields() const {
  CVxCommPortConfig::SFields fields;
  fields.m_sName = S(m_pName->text());
  fields.m_nType = m_pType->currentIndex();
  fields.m_bEnableRx = m_pRx->isChecked();
  fields.m_bEnableTx = m_pTx->isChecked();
  fields.m_sProtocol = S(m_pProtocol->currentText());
  fields.m_sMaxTransLength = S(m_pMaxLength->text());
  fields.m_bTextMode = m_pTextMode->isChecked();
  fields.m_sLineLength = S(m_pLineLength->text());
  fields.m_sTabSize = S(m_pTabSize->text());
  fields.m_sReadInterval = S(m_pReadInterval->text());
  fields.m_sInPath = S(m_pInPath->text());
  fields.m_sOutPath = S(m_pOutPath->text());
  for (size_t i = 0; i < m_commEvents.size(); ++i) fields.m_commEvents[i] = m_commEvents[i]->currentIndex();
  fields.m_sComPort = S(m_pComPort->currentText());
  fields.m_sIpxSocket = S(m_pIpxSocket->currentText());
  fields.m_sUdpPort = S(m_pUdpPort->currentText());
  fields.m_sTcpPort = S(m_pTcpPort->currentText());
  fields.m_sHttpPort = S(m_pHttpPort->currentText());
  fields.m_sTcpDestinations = S(m_pTcpDestinations->text());
  fields.m_sHttpDestinations = S(m_pHttpDestinations->text());
  fields.m_sBaud = S(m_pBaud->currentText());
  // Position 0 is the fallback, so None and 8 Bits also stand for a group with no button checked.
  fields.m_nParity = m_parity[1]->isChecked() ? 1 : m_parity[2]->isChecked() ? 2 : 0;
  fields.m_nDataBits = m_dataBits[1]->isChecked() ? 1 : 0;
  fields.m_bOneStopBit = m_stopBits[0]->isChecked();
  fields.m_sDdeServer = S(m_pDdeServer->text());
  fields.m_sDdeTopic = S(m_pDdeTopic->text());
  for (int i = 0; i < m_pDdeItems->topLevelItemCount(); ++i) {
    fields.m_ddeItems.push_back(S(m_pDdeItems->topLevelItem(i)->text(0)));
  }
  fields.m_sDdeFieldLength = S(m_pDdeFieldLength->text());
  fields.m_nDdeJustification = m_pDdeJustification->currentIndex();
  return fields;
}

void CVxCommDlgPortCfg::OnSelectionChanged() {
  ShowGroups();
  HandleModes();
}

// m_config derives the modes from the three switches, and this method only carries them out. It
// may be called at any time after OnInitDialog has stored the full height.
void CVxCommDlgPortCfg::HandleModes() {
  const CVxCommPortConfig::SModes modes =
      m_config.HandleModes(m_pRx->isChecked(), m_pTx->isChecked(), m_pTextMode->isChecked());
  // The event lists belong to one type's group, so they also need that group to be current;
  // setVisible(true) alone would bring them up over another type. One control's id is enough to
  // ask for the group.
  SetVisible(m_commEventWidgets, modes.m_bCommEventsShown && IsCurrent(kCtsTrans));
  SetEnabled(m_readIntervalWidgets, modes.m_bReadIntervalEnabled);
  SetEnabled(m_textFieldWidgets, modes.m_bTextFieldsEnabled);
  const bool textShown = modes.m_bTextModeShown && IsCurrent(kTextMode);
  SetVisible(m_textFieldWidgets, textShown);
  m_pTextMode->setVisible(textShown);
  // The protocol and length rows lie outside the groups, so they need no such test.
  SetVisible(m_protocolWidgets, modes.m_bProtocolShown);
  SetVisible(m_maxLengthWidgets, modes.m_bMaxTransLengthShown);
  const QRect rx = m_pRx->geometry();
  // Without receive options the dialog ends 10 pixels below the Rx box, which cuts off the rows
  // beneath it, such as the protocol row.
  setFixedHeight(modes.m_bReceiveOptions ? m_nFullHeight : rx.y() + rx.height() + 10);
}

void CVxCommDlgPortCfg::OnOK() {
  // A value returned by Apply means refusal: the dialog stays open with everything typed still in
  // place. A focus id of 0 means that no control is to blame.
  if (const auto refusal = m_config.Apply(ReadFields())) {
    platform::ShowMessage(refusal->m_sMessage);
    if (QWidget* focus = refusal->m_nFocus ? Control(refusal->m_nFocus) : nullptr) focus->setFocus();
    return;
  }
  accept();
}

void CVxCommDlgPortCfg::BrowsePath(QLineEdit* field) {
  platform::SFileDialog request;
  request.m_sDefaultExt = "txt";
  request.m_sFileName = S(field->text());
  request.m_sFilter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||";
  request.m_ulFlags = platform::OFN_HIDEREADONLY;
  // Without a chosen path the field keeps its text.
  if (const auto path = platform::RunFileDialog(request)) field->setText(Q(*path));
  HandleModes();
}

// With keepExtension false only the last suffix goes: "C:/apps/server.exe" gives "server". With it
// true, "C:/data/book.xls" gives "book.xls". The folder is dropped in both cases.
void CVxCommDlgPortCfg::BrowseDde(QLineEdit* field, const char* filter, bool keepExtension) {
  platform::SFileDialog request;
  request.m_sFilter = filter;
  request.m_ulFlags = platform::OFN_HIDEREADONLY;
  if (const auto path = platform::RunFileDialog(request)) {
    const std::filesystem::path chosen(*path);
    field->setText(Q((keepExtension ? chosen.filename() : chosen.stem()).string()));
  }
  HandleModes();
}

bool CVxCommDlgPortCfg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_pDdeItems && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    // Deleting an item takes it out of the tree, and with no current item this deletes null, which
    // does nothing. The key is consumed either way.
    delete m_pDdeItems->currentItem();
    return true;
  }
  return CVxCommDlgDynamic::eventFilter(watched, event);
}

void CVxCommDlgPortCfg::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

// A drag offering text is taken as a copy.
void CVxCommDlgPortCfg::dragMoveEvent(QDragMoveEvent* event) {
  // The action is set before accept, so the copy holds even if the source proposed a link or a
  // move. The test is for text alone; whether there is a link is only looked at on the drop.
  if (event->mimeData()->hasText()) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

// The link fills this dialog, and the drop answers that nothing was dropped.
void CVxCommDlgPortCfg::dropEvent(QDropEvent* event) {
  if (event->mimeData()->hasFormat(kLinkFormat)) DropDdeLink(event->mimeData()->data(kLinkFormat));
  // Reporting no action keeps the source from treating the drop as a move and removing its own
  // data.
  event->setDropAction(Qt::IgnoreAction);
  event->ignore();
}

void CVxCommDlgPortCfg::DropDdeLink(const QByteArray& data) {
  // The size is passed along because the Link format separates its strings with zero bytes, where
  // a plain C string would end.
  const auto link = dde_link::Parse(std::string_view(data.constData(), static_cast<size_t>(data.size())));
  if (!link) return;
  m_pDdeServer->setText(Q(link->m_sApplication));
  m_pDdeTopic->setText(Q(dde_link::TopicName(link->m_sTopic)));
  // The server and topic are replaced but the items are appended, so dropping the same link twice
  // lists its items twice. After the message about too many cells, the items that did come back
  // are still added.
  const dde_link::SItems items = dde_link::RangeItems(link->m_sItem);
  if (items.m_bTooMany) platform::ShowMessage(dde_link::kTooManyCells);
  for (const std::string& item : items.m_items) new QTreeWidgetItem(m_pDdeItems, QStringList{Q(item)});
}
