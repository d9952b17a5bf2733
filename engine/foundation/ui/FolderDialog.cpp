/*
 * Shows a tree of folders and hands back the chosen one as a path. The constructor builds the
 * controls and saves the process's working directory, which the destructor restores. DoModal
 * selects the initial folder, runs the dialog and checks the choice before storing it. Each change
 * of the current folder updates the OK button and, when a folder is current, goes on to
 * OnSelChanged.
 */
#include "engine/foundation/ui/FolderDialog.h"

#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

CFolderDialog::CFolderDialog(const std::string& title, const std::string& initialFolder,
                             QWidget* parent, uint32_t flags)
    : QDialog(parent), m_nFlags(flags), m_sInitialFolder(initialFolder) {
  SaveCurrentWorkingDirectory();
  // An empty title gives the standard caption and hides the title label below.
  setWindowTitle(title.empty() ? QString("Browse For Folder") : ToQString(title));

  auto* layout = new QVBoxLayout(this);
  auto* titleLabel = new QLabel(ToQString(title), this);
  titleLabel->setObjectName("title");
  titleLabel->setVisible(!title.empty());
  layout->addWidget(titleLabel);
  m_pStatus = new QLabel(this);
  m_pStatus->setObjectName("status");
  // The label exists even without the flag, so SetStatusText can always write to it.
  m_pStatus->setVisible(m_nFlags & BIF_STATUSTEXT);
  layout->addWidget(m_pStatus);

  m_pModel = new QFileSystemModel(this);
  m_pModel->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
  // This makes the model load and watch the file system; what the tree shows as its top is set
  // separately, in SetRootFolder.
  m_pModel->setRootPath("/");
  m_pTree = new QTreeView(this);
  m_pTree->setObjectName("folderTree");
  m_pTree->setModel(m_pModel);
  m_pTree->setHeaderHidden(true);
  // Column 0 holds the folder name; the file details in the other columns are hidden.
  for (int column = 1; column < m_pModel->columnCount(); ++column) m_pTree->hideColumn(column);
  layout->addWidget(m_pTree);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  m_pOk = buttons->button(QDialogButtonBox::Ok);
  m_pOk->setObjectName("okButton");
  // OK stays off until a folder becomes current.
  m_pOk->setEnabled(false);
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("cancelButton");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // Has to follow setModel, which gives the tree a new selection model; a connection to an earlier
  // one would miss the changes.
  platform::ConnectGuarded(m_pTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
                           [this](const QModelIndex& current) {
                             // The button is set before OnSelChanged runs, so an EnableOK call
                             // made there keeps its effect.
                             m_pOk->setEnabled(current.isValid());
                             if (current.isValid()) OnSelChanged(m_pModel->filePath(current).toStdString());
                           });
  // Folders load in the background: keep the selection in view as they arrive.
  connect(m_pModel, &QFileSystemModel::directoryLoaded, this, [this] {
    if (m_pTree->currentIndex().isValid()) m_pTree->scrollTo(m_pTree->currentIndex());
  });
  resize(360, 420);
}

CFolderDialog::~CFolderDialog() { RestoreCurrentWorkingDirectory(); }

// Returns IDOK with the path stored, IDCANCEL when the dialog is not accepted, or -1 when it is
// accepted without an existing folder, for instance one deleted while the dialog was open.
int CFolderDialog::DoModal() {
  // Cleared first, so a cancelled second run does not leave the path of the first.
  m_sFolderPath.clear();
  OnInitialized();
  if (platform::RunModalDialog(*this) != QDialog::Accepted) return platform::IDCANCEL;
  const std::string chosen = SelectedPath();
  std::error_code error;
  if (chosen.empty() || !std::filesystem::is_directory(chosen, error)) return -1;
  m_sFolderPath = chosen;
  return platform::IDOK;
}

// An empty path removes the restriction and returns 1. A path that is not a folder returns 0 and
// leaves the former root in place.
int CFolderDialog::SetRootFolder(const std::string& path) {
  if (path.empty()) {
    m_sRootFolder.clear();
    m_pTree->setRootIndex(QModelIndex());
    return 1;
  }
  std::error_code error;
  if (!std::filesystem::is_directory(path, error)) return 0;
  m_sRootFolder = path;
  m_pTree->setRootIndex(m_pModel->index(ToQString(path)));
  return 1;
}

// Overwrites path even when it returns 0; it is then empty.
int CFolderDialog::GetRootFolder(std::string& path) const {
  path = m_sRootFolder;
  return m_sRootFolder.empty() ? 0 : 1;
}

void CFolderDialog::EnableOK(int enable) { m_pOk->setEnabled(enable != 0); }

// A path the model cannot find is ignored and the former selection stays. Otherwise a changed
// current index triggers the handler that enables OK.
void CFolderDialog::SetSelection(const std::string& path) {
  const QModelIndex index = m_pModel->index(ToQString(path));
  if (!index.isValid()) return;
  m_pTree->setCurrentIndex(index);
  m_pTree->scrollTo(index);
}

void CFolderDialog::SetStatusText(const std::string& text) { m_pStatus->setText(ToQString(text)); }

void CFolderDialog::SetOKText(const std::string& text) { m_pOk->setText(ToQString(text)); }

void CFolderDialog::SetExpanded(const std::string& path) {
  const QModelIndex index = m_pModel->index(ToQString(path));
  // Climbs from the folder to the top, because an expanded folder stays out of sight while one of
  // its parents is closed. An unknown path gives an invalid index and the loop does nothing.
  for (QModelIndex folder = index; folder.isValid(); folder = folder.parent())
    m_pTree->expand(folder);
}

int CFolderDialog::SaveCurrentWorkingDirectory() {
  std::error_code error;
  m_savedWorkingDirectory = std::filesystem::current_path(error);
  return error ? 0 : 1;
}

// Failure is reported as 0 through the error_code form instead of an exception, which matters
// because the destructor calls this.
int CFolderDialog::RestoreCurrentWorkingDirectory() {
  std::error_code error;
  std::filesystem::current_path(m_savedWorkingDirectory, error);
  return error ? 0 : 1;
}

void CFolderDialog::OnInitialized() {
  if (!m_sInitialFolder.empty()) SetSelection(m_sInitialFolder);
}

void CFolderDialog::OnSelChanged(const std::string& path) {
  if (m_nFlags & BIF_STATUSTEXT) SetStatusText(path);
}

// Without a current folder the result is empty, which DoModal turns into -1.
std::string CFolderDialog::SelectedPath() const {
  const QModelIndex current = m_pTree->currentIndex();
  return current.isValid() ? m_pModel->filePath(current).toStdString() : std::string();
}
