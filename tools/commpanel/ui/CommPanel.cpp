/*
 * Builds the window over one port and turns button clicks into changes of that port. The
 * constructor loads the record into m_port, creates the widgets and ends in Refresh, which copies
 * the port's state into them. Adding and editing work on a separate transaction that reaches the
 * port only after its dialog is confirmed; the change then runs through WhileClosed, and Save
 * writes the record and refreshes the view. The script bypasses the port and goes straight to its
 * own file.
 */
#include "tools/commpanel/ui/CommPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "comm/ui/DlgPortCfg.h"
#include "comm/ui/PropSheet.h"
#include "comm/ui/ScriptPage.h"
#include "comm/ui/TransSetup.h"
#include "platform/error/Exception.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

// The object name gives the button an identity that does not depend on its translated text; the
// tests find buttons by it.
QPushButton* AddButton(QWidget* parent, QLayout* layout, const char* text, const char* name) {
  auto* button = new QPushButton(QObject::tr(text), parent);
  button->setObjectName(name);
  layout->addWidget(button);
  return button;
}

}  // namespace

CCommPanel::CCommPanel(const std::filesystem::path& record, QWidget* parent) : QWidget(parent), m_record(record) {
  setWindowTitle(tr("Port Panel - %1").arg(QString::fromStdString(record.filename().string())));
  std::string error;
  // A failed load does not stop the panel: it goes on with the new port that Load leaves behind.
  if (!m_record.Load(m_port, error)) platform::ShowMessage("The port record could not be read: " + error);

  auto* layout = new QVBoxLayout(this);
  m_pDescription = new QLabel(this);
  m_pDescription->setObjectName("Description");
  m_pStatus = new QLabel(this);
  m_pStatus->setObjectName("Status");
  layout->addWidget(m_pDescription);
  layout->addWidget(m_pStatus);
  auto* portButtons = new QHBoxLayout;
  layout->addLayout(portButtons);
  const std::pair<const char*, void (CCommPanel::*)()> portCommands[] = {
      {"&Configure...", &CCommPanel::Configure}, {"&Open", &CCommPanel::Open}, {"C&lose", &CCommPanel::Close}};
  // Matched to portCommands by index, so both lists need the same order and length.
  const char* const portNames[] = {"Configure", "Open", "Close"};
  for (size_t i = 0; i < std::size(portCommands); ++i) {
    platform::ConnectGuarded(AddButton(this, portButtons, portCommands[i].first, portNames[i]), &QPushButton::clicked,
                             this, portCommands[i].second);
  }
  platform::ConnectGuarded(AddButton(this, portButtons, "&Monitor", "Monitor"), &QPushButton::clicked, this,
                           [this] { m_port.ViewMonitor(1); });

  layout->addWidget(new QLabel(tr("Receive transactions:"), this));
  m_pTransactions = new QListWidget(this);
  m_pTransactions->setObjectName("Transactions");
  layout->addWidget(m_pTransactions);
  auto* transButtons = new QHBoxLayout;
  layout->addLayout(transButtons);
  platform::ConnectGuarded(AddButton(this, transButtons, "&Add...", "Add"), &QPushButton::clicked, this,
                           &CCommPanel::AddTransaction);
  platform::ConnectGuarded(AddButton(this, transButtons, "&Edit...", "Edit"), &QPushButton::clicked, this,
                           &CCommPanel::EditTransaction);
  platform::ConnectGuarded(AddButton(this, transButtons, "&Remove", "Remove"), &QPushButton::clicked, this,
                           &CCommPanel::RemoveTransaction);
  platform::ConnectGuarded(AddButton(this, transButtons, "&Script...", "Script"), &QPushButton::clicked, this,
                           &CCommPanel::EditScript);
  // The clicked item is not passed on; EditTransaction works on the list's current row.
  connect(m_pTransactions, &QListWidget::itemDoubleClicked, this, [this] { EditTransaction(); });
  resize(460, 340);
  Refresh();
}

CCommPanel::~CCommPanel() { m_port.Close(); }

void CCommPanel::Refresh() {
  m_pDescription->setText(QString::fromStdString(m_port.GetDescription()));
  const std::string status = m_port.GetPortStatus();
  m_pStatus->setText(status.empty() ? tr("Closed") : QString::fromStdString(status));
  // Read before clear(), which drops the selection along with the items.
  const int current = m_pTransactions->currentRow();
  m_pTransactions->clear();
  for (int i = 0; i < m_port.GetTransCount(); ++i) {
    m_pTransactions->addItem(QString::fromStdString(m_port.GetTransPtr(i)->GetDescription()));
  }
  // Keeps the selection in range after a removal: with row 2 of three removed, min(2, 1) selects
  // row 1. An empty list gives -1, which is no selection.
  m_pTransactions->setCurrentRow(std::min(current, m_pTransactions->count() - 1));
}

// When writing fails, the change stays in m_port and the view still shows it; only the file lacks
// it.
void CCommPanel::Save() {
  try {
    m_record.Save(m_port);
  } catch (const platform::CException& exception) {
    platform::ShowMessage("The port record could not be saved: " + exception.GetErrorMessage());
  }
  Refresh();
}

void CCommPanel::Configure() {
  CVxCommDlgPortCfg dialog(&m_port, 1, this);
  if (dialog.DoModal() == platform::IDOK) Save();
  // Save has already refreshed after OK, so this call matters for a cancelled dialog.
  Refresh();
}

void CCommPanel::Open() {
  // The message is only for a port that was open already. After any other failed open, the status
  // label alone shows the state.
  if (!m_port.Open() && m_port.IsOpen()) platform::ShowMessage("The port is already open.");
  Refresh();
}

void CCommPanel::Close() {
  m_port.Close();
  Refresh();
}

// Restores the state it found: a port that was closed before the change stays closed after it.
void CCommPanel::WhileClosed(const std::function<void()>& change) {
  const bool wasOpen = m_port.IsOpen();
  if (wasOpen) m_port.Close();
  change();
  if (wasOpen) m_port.Open();
}

void CCommPanel::AddTransaction() {
  CVxCommRxTrans trans;
  // The suggested name counts from one: with two transactions present it is "Transaction 3".
  trans.SetDescription("Transaction " + std::to_string(m_port.GetTransCount() + 1));
  CVxCommPSTransSetup sheet(&trans, m_port.GetProtocol(), tr("Receive Transaction"), this);
  if (sheet.DoModal() != platform::IDOK) return;
  WhileClosed([&] { m_port.AddTrans(-1, &trans); });
  Save();
  // Must follow Save, because its Refresh rebuilds the list and sets the row itself.
  m_pTransactions->setCurrentRow(m_pTransactions->count() - 1);
}

void CCommPanel::EditTransaction() {
  const int row = m_pTransactions->currentRow();
  if (row < 0) return;
  // The dialog edits a copy, so cancelling leaves the port's transaction untouched.
  CVxCommRxTrans trans(*m_port.GetTransPtr(row));
  CVxCommPSTransSetup sheet(&trans, m_port.GetProtocol(), tr("Receive Transaction"), this);
  if (sheet.DoModal() != platform::IDOK) return;
  // The target is looked up again by row here, so no pointer into the port is held while the
  // dialog runs.
  WhileClosed([&] { *m_port.GetTransPtr(row) = trans; });
  Save();
}

void CCommPanel::RemoveTransaction() {
  const int row = m_pTransactions->currentRow();
  if (row < 0) return;
  WhileClosed([&] { m_port.RemoveTrans(row); });
  Save();
}

void CCommPanel::EditScript() {
  CVxCommPropSheet sheet(tr("Output Script"), this, 0, CVxCommPropSheet::Mode::kTabs);
  auto* page = new CVxCommPPTransScript;
  // The page carries the text both ways: filled before the dialog opens and read after it closes,
  // so the page must still exist then.
  page->m_sScript = m_record.LoadScript();
  sheet.AddPage(page);
  if (sheet.DoModal() != platform::IDOK) return;
  try {
    m_record.SaveScript(page->m_sScript);
  } catch (const platform::CException& exception) {
    platform::ShowMessage("The script could not be saved: " + exception.GetErrorMessage());
  }
}
