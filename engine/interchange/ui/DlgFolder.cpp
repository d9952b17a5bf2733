/*
 * Lets the user walk through the folders in a window of its own and hands back the one shown on
 * Select. CTavrixDlgFolder takes the start folder, the parent and the saving of the working
 * directory from its base, but replaces DoModal, so the platform's file dialog is not run. Within
 * the window, Show is the one place that changes the current folder, its label and the list
 * together.
 */
#include "engine/interchange/ui/DlgFolder.h"

#include <QDialog>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/FileDialog.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"

namespace {

// The window: the folder shown above the list of its sub-folders, "Select"
// left of "Cancel" below it.
class CFolderChooserWindow : public QDialog {
 public:
  CFolderChooserWindow(const QString& title, const QString& folder, QWidget* parent)
      : QDialog(parent), m_pShown(new QLabel(this)), m_pFolders(new QListWidget(this)) {
    setWindowTitle(title);
    m_pShown->setObjectName("FolderShown");
    m_pFolders->setObjectName("1120");
    auto* select = new QPushButton("Select", this);
    select->setObjectName("1");
    select->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("2");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(select);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pShown);
    layout->addWidget(m_pFolders);
    layout->addLayout(buttons);
    resize(420, 320);
    connect(select, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The items hold bare names, so they are resolved against the shown folder. In "/a/b" the
    // entry ".." becomes "/a/b/..", which Show cleans to "/a".
    connect(m_pFolders, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { Show(QDir(m_folder).absoluteFilePath(item->text())); });
    Show(folder);
  }

  QString Folder() const { return m_folder; }

 private:
  void Show(const QString& folder) {
    const QDir dir(folder);
    // A folder that has gone since it was listed changes nothing: label, list and m_folder stay in
    // step.
    if (!dir.exists()) return;
    m_folder = QDir::cleanPath(dir.absolutePath());
    m_pShown->setText(m_folder);
    m_pFolders->clear();
    // A root has no parent to go up to.
    if (!dir.isRoot()) m_pFolders->addItem("..");
    m_pFolders->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
  }

  QLabel* m_pShown;
  QListWidget* m_pFolders;
  QString m_folder;
};

}  // namespace

CTavrixDlgFolder::CTavrixDlgFolder(std::string* result, QWidget* parent)
    : CTavrixDlgFile(1, {}, "*..*", platform::OFN_OVERWRITEPROMPT | platform::OFN_HIDEREADONLY, {}, parent),
      m_pResult(result) {}

int CTavrixDlgFolder::DoModal() {
  const QString start = m_sInitialDir.empty() ? QDir::currentPath() : QString::fromStdString(m_sInitialDir);
  CFolderChooserWindow window(m_sWindowTitle.empty() ? "Choose folder" : QString::fromStdString(m_sWindowTitle),
                              start, m_pParent);
  if (platform::RunModalDialog(window) != QDialog::Accepted) return platform::IDCANCEL;
  // Written only on Select; a null result pointer is allowed and drops the choice.
  if (m_pResult) *m_pResult = window.Folder().toStdString();
  return platform::IDOK;
}
