/*
 * Lets the user pick a rules file to put where a season's own file is missing. The constructor
 * fills the list from the files that the file manager finds, and Install makes the rules object
 * open the dialog during a load. OK or a double click goes through accept, which copies the chosen
 * file to the target and closes; cancelling goes through reject, which tells the user that the
 * defaults apply. The rules object waits for the dialog to close and then reads the target path
 * itself.
 */
#include "engine/database/rules/ui/DlgSelectRules.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <system_error>

#include "engine/database/rules/Rules.h"
#include "engine/foundation/files/FileManager.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

CTavrixDlgSelectRules::CTavrixDlgSelectRules(std::filesystem::path target, QWidget* parent)
    : QDialog(parent), m_target(std::move(target)) {
  setWindowTitle("Select Rules File");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      new QLabel("Unable to Find the Season's Rules File.\nPlease Select Rule Settings.", this));

  m_pList = new QListWidget(this);
  m_pList->setObjectName("rulesList");
  CTavrixFileManager().FindRulesFiles(m_files, 1);
  // Items are added in the order of m_files, so a row number is also an index into it. Sorting the
  // list would break the lookup in accept.
  for (const CTavrixRulesFileStruc& file : m_files)
    m_pList->addItem(QString::fromStdString(file.GetDisplayName()));
  connect(m_pList, &QListWidget::itemDoubleClicked, this, &CTavrixDlgSelectRules::accept);
  layout->addWidget(m_pList);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName("okButton");
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("cancelButton");
  connect(buttons, &QDialogButtonBox::accepted, this, &CTavrixDlgSelectRules::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CTavrixDlgSelectRules::reject);
  layout->addWidget(buttons);
  resize(320, 240);
}

int CTavrixDlgSelectRules::DoModal() {
  return platform::RunModalDialog(*this) == QDialog::Accepted ? platform::IDOK : platform::IDCANCEL;
}

void CTavrixDlgSelectRules::Install() {
  CTavrixRules::SetRulesFileSelector([](const std::filesystem::path& target) {
    // DoModal returns only once the dialog is closed, so the copy is in place before
    // LoadRulesCollection goes on to read the file.
    CTavrixDlgSelectRules(target, QApplication::activeWindow()).DoModal();
  });
}

// An existing file at the target is kept; the rules then read it.
void CTavrixDlgSelectRules::accept() {
  platform::RunGuarded([this] {
    const QList<QListWidgetItem*> chosen = m_pList->selectedItems();
    if (chosen.isEmpty()) {
      platform::ShowMessage("Rules File Must be Selected", {},
                            platform::MB_OK | platform::MB_ICONWARNING);
      // Returning without calling the base accept keeps the dialog open for another try.
      return;
    }
    const auto row = static_cast<size_t>(m_pList->row(chosen.front()));
    std::error_code ignored;
    std::filesystem::copy_file(m_files[row].GetPathAndFile(), m_target,
                               std::filesystem::copy_options::none, ignored);
    QDialog::accept();
  });
}

// Qt also calls this for the Escape key, so the message appears for that way out too.
void CTavrixDlgSelectRules::reject() {
  platform::ShowMessage("Using System Default Rules Settings.", {},
                        platform::MB_OK | platform::MB_ICONWARNING);
  QDialog::reject();
}
