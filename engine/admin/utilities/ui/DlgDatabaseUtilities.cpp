/*
 * Puts a widget face on CTavrixUtilitiesPage, which holds the state and does the work, while this
 * class forwards clicks and copies the page's state back into the controls. Button and check box
 * commands go through Run, which rebuilds the list afterwards; a list selection goes to the page
 * directly and refreshes just the buttons and texts. In the other direction the page calls back
 * through ITavrixUtilitiesWindow for a folder or a transfer status. The constructor loads the
 * settings, but the list stays empty until the widget is first shown.
 */
#include "engine/admin/utilities/ui/DlgDatabaseUtilities.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>

#include "engine/admin/utilities/SupportSettings.h"
#include "engine/foundation/ui/FolderDialog.h"
#include "engine/ui/buttons/ButtonST.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

QString ToQt(const std::string& text) { return QString::fromStdString(text); }

// Called once, while the buttons are made, so a mail address changed later does not appear in the
// tip of an existing page. With no address stored, the text names the support desk instead.
std::string SubmitTip() {
  const std::string mail = CTavrixSupportSettings::GetMailAddress();
  return "Upload the season to Corvalen to be investigated. Then write to " +
         (mail.empty() ? std::string("Corvalen support") : mail) + " what is to be investigated.";
}

}  // namespace

// The page keeps a reference to this widget as its window, and it is built before the controls
// exist. It may store that reference during construction but must not call SetTransferStatus yet,
// as m_pTransfer is not set.
CTavrixDlgDatabaseUtilities::CTavrixDlgDatabaseUtilities(QWidget* parent)
    : QWidget(parent),
      m_page(std::make_unique<CTavrixUtilitiesPage>(static_cast<ITavrixUtilitiesWindow&>(*this))),
      m_pExternal(new QCheckBox("Backup Externally?", this)),
      m_pList(new QListWidget(this)),
      m_pFolder(new QLabel(this)),
      m_pStatus(new QLabel(this)),
      m_pDate(new QLabel(this)),
      m_pTransfer(new QLabel(" ", this)),
      m_pProgress(new QProgressBar(this)) {
  setObjectName(kCaption);
  m_pExternal->setObjectName("6665");
  m_pList->setObjectName("6108");
  m_pFolder->setObjectName("6123");
  m_pFolder->setWordWrap(true);
  m_pStatus->setObjectName("6121");
  m_pDate->setObjectName("6122");
  m_pTransfer->setObjectName("6561");
  m_pProgress->setObjectName("6562");
  m_pProgress->setTextVisible(false);
  m_pRepair = AddButton("6109", "&Repair/Compact", "Repair and compact the season database.");
  m_pBackup = AddButton("6110", "&Backup", "Make backup copy of entire season.");
  m_pDelete = AddButton("6111", "&Delete Backup", "Delete backup copy of season.");
  m_pRestore = AddButton("6112", "Re&store Backup",
                         "Overwrite current working database with previously backed up database.  Be careful, any "
                         "changes made since the last backup date will be LOST!");
  m_pBrowse = AddButton("6666", "...", "Select the path where to backup a season to.");
  m_pSubmit = AddButton("6113", "Submit Season", SubmitTip().c_str());
  m_pRetrieve = AddButton("6117", "Retrieve Season", "Download a season previously submitted to Corvalen.");
  // The width follows the current font: four dots plus 16 pixels, enough for the three dots of the
  // caption.
  m_pBrowse->setFixedWidth(m_pBrowse->fontMetrics().horizontalAdvance("....") + 16);

  auto* layout = new QGridLayout(this);
  layout->addWidget(m_pExternal, 0, 0, 1, 3);
  layout->addWidget(m_pList, 1, 0, 5, 2);
  layout->addWidget(m_pRepair, 1, 2);
  layout->addWidget(m_pBackup, 2, 2);
  layout->addWidget(m_pRestore, 3, 2);
  layout->addWidget(m_pDelete, 4, 2);
  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(m_pFolder, 1);
  folderRow->addWidget(m_pBrowse);
  layout->addLayout(folderRow, 6, 0, 1, 3);
  layout->addWidget(new QLabel("Backup Status:", this), 7, 0);
  layout->addWidget(m_pStatus, 7, 1);
  layout->addWidget(m_pSubmit, 7, 2);
  layout->addWidget(new QLabel("Backup Date:", this), 8, 0);
  layout->addWidget(m_pDate, 8, 1);
  layout->addWidget(m_pRetrieve, 8, 2);
  layout->addWidget(m_pTransfer, 9, 0, 1, 3);
  layout->addWidget(m_pProgress, 10, 0, 1, 3);
  layout->setRowStretch(5, 1);
  layout->setColumnStretch(1, 1);

  connect(m_pList, &QListWidget::itemSelectionChanged, this, [this] { OnSelectionChanged(); });
  // The clicked signal comes from the user alone, unlike toggled, so the setChecked calls in this
  // class do not run the command again.
  connect(m_pExternal, &QCheckBox::clicked, this,
          [this](bool on) { Run([this, on] { m_page->OnCheckBackupExternally(on); }); });
  // Each button is paired with a page method that takes no arguments, so a new command of that
  // kind needs just one more row here. The check box is connected separately because its method
  // takes the new state.
  const std::pair<CTavrixButtonST*, void (CTavrixUtilitiesPage::*)()> commands[] = {
      {m_pBrowse, &CTavrixUtilitiesPage::OnBtnCfgBackupPath},  {m_pBackup, &CTavrixUtilitiesPage::OnButtonBackup},
      {m_pRestore, &CTavrixUtilitiesPage::OnButtonRestore},    {m_pDelete, &CTavrixUtilitiesPage::OnButtonDelete},
      {m_pRepair, &CTavrixUtilitiesPage::OnButtonRepairCompact}, {m_pSubmit, &CTavrixUtilitiesPage::OnBtnDbUpload},
      {m_pRetrieve, &CTavrixUtilitiesPage::OnBtnDbDnld}};
  // The copy "command = command" is needed because C++17 does not let a lambda capture a
  // structured binding by name. It also gives the slot its own pointer, which outlives this loop.
  for (const auto& [button, command] : commands)
    connect(button, &QPushButton::clicked, this, [this, command = command] { Run([this, command] { (m_page.get()->*command)(); }); });

  // The settings must be read before the next two lines, which show the backup mode and folder
  // they determine.
  platform::RunGuarded([this] { m_page->OnInitDialog(); });
  m_pExternal->setChecked(m_page->IsBackupExternally());
  ShowSelection();
}

CTavrixDlgDatabaseUtilities::~CTavrixDlgDatabaseUtilities() = default;

CTavrixButtonST* CTavrixDlgDatabaseUtilities::AddButton(const char* id, const char* text, const char* tip) {
  auto* button = new CTavrixButtonST(this);
  button->setObjectName(id);
  button->setText(text);
  button->SetFlat(false);
  button->setToolTip(tip);
  return button;
}

// OnSetActive rebuilds the page's season list, so it has to run before FillList copies the names
// into the widget.
void CTavrixDlgDatabaseUtilities::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  platform::RunGuarded([this] { m_page->OnSetActive(); });
  FillList();
}

// The whole list is rebuilt since a command can change which seasons exist and which one is
// selected.
void CTavrixDlgDatabaseUtilities::Run(const std::function<void()>& command) {
  platform::RunGuarded(command);
  FillList();
}

void CTavrixDlgDatabaseUtilities::FillList() {
  // Clearing the list and setting the current row would otherwise emit itemSelectionChanged, and
  // OnSelectionChanged would send half-built selections back to the page.
  const QSignalBlocker quiet(m_pList);
  m_pList->clear();
  // The selection comes from the page, not from the widget, whose rows have just been cleared. If
  // that season is no longer among the names, no row is selected.
  const std::string selected = m_page->GetSelectedSeason();
  for (const std::string& name : m_page->GetSeasonNames()) {
    m_pList->addItem(ToQt(name));
    // The row just added is the last one: after the third name the count is 3 and the row is 2.
    if (name == selected) m_pList->setCurrentRow(m_pList->count() - 1);
  }
  ShowSelection();
}

// Reads everything from the page and changes nothing there, so it can be called after any command
// or selection.
void CTavrixDlgDatabaseUtilities::ShowSelection() {
  const CTavrixUtilitiesPage::SDisplay display = m_page->GetDisplay();
  for (CTavrixButtonST* button : {m_pBackup, m_pRepair, m_pSubmit, m_pRetrieve}) button->setEnabled(display.m_bBackup);
  for (CTavrixButtonST* button : {m_pRestore, m_pDelete}) button->setEnabled(display.m_bRestore);
  m_pStatus->setText(ToQt(display.m_sStatus));
  m_pDate->setText(ToQt(display.m_sDate));
  m_pBrowse->setEnabled(m_page->IsBackupExternally());
  // The box follows the page, not the click: if the page did not take the new mode, the tick goes
  // back to what is in force.
  m_pExternal->setChecked(m_page->IsBackupExternally());
  m_pFolder->setText(ToQt(m_page->GetBackupFolderText()));
}

// FillList is not used here, because it would delete the items of the list while the list is still
// reporting its selection.
void CTavrixDlgDatabaseUtilities::OnSelectionChanged() {
  const QListWidgetItem* item = m_pList->currentItem();
  // An item can be current without being selected. In that case, or with no item, the page keeps
  // the season it had.
  if (!item || !item->isSelected()) return;
  const std::string season = item->text().toStdString();
  platform::RunGuarded([&] { m_page->OnSelchangeListVxUtilitiesDatabases(season); });
  ShowSelection();
}

std::optional<std::string> CTavrixDlgDatabaseUtilities::BrowseForFolder(const std::string& title,
                                                                        const std::string& start) {
  CFolderDialog dialog(title, start, this);
  // Any result other than OK counts as cancelled, and the page is told so by the empty optional,
  // not by an empty path.
  if (dialog.DoModal() != platform::IDOK) return std::nullopt;
  return dialog.GetFolderPath();
}

void CTavrixDlgDatabaseUtilities::SetTransferStatus(const std::string& text) {
  m_pTransfer->setText(ToQt(text));
  // The transfers keep the window busy: the status is drawn as it changes.
  m_pTransfer->repaint();
}
