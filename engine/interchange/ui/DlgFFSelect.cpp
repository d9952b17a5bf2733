/*
 * Asks the user to pick one name from a list and returns that name's index in the original,
 * unsorted array. Install registers a chooser object whose ChooseFormat builds the dialog, fills
 * it with OnInitDialog and runs it. The list is sorted for display, so each item carries its
 * original index, which OnImportff stores for GetFFSelected.
 */
#include "engine/interchange/ui/DlgFFSelect.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/ui/qt/DialogUnits.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"

namespace {

class CDialogFormatChooser : public ITavrixFormatChooser {
 public:
  int ChooseFormat(const STavrixFormatChoice& choice) override {
    CTavrixDlgFFSelect dialog(choice, QApplication::activeWindow());
    // Must come before the modal loop: the constructor leaves the list empty and Import disabled.
    dialog.OnInitDialog();
    return platform::RunModalDialog(dialog) == QDialog::Accepted ? dialog.GetFFSelected() : kCancelled;
  }
};

}  // namespace

CTavrixDlgFFSelect::CTavrixDlgFFSelect(const STavrixFormatChoice& choice, QWidget* parent)
    : QDialog(parent),
      m_aNames(choice.m_aNames),
      m_nPreselected(choice.m_nPreselected),
      m_pImport(new QPushButton("Import", this)),
      m_pCancel(new QPushButton("Cancel", this)),
      m_pName(new QLabel(this)),
      m_pList(new QListWidget(this)) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Import As");
  const UDialogUnits units(*this);
  setFixedSize(units.Size(151, 111));
  m_pImport->setObjectName(QString::number(IDC_IMPORTFF));
  m_pImport->setGeometry(units.Rect(19, 84, 42, 14));
  m_pImport->setDefault(true);
  m_pImport->setEnabled(false);
  m_pCancel->setObjectName(QString::number(IDC_CANCELFF));
  m_pCancel->setGeometry(units.Rect(85, 84, 42, 14));
  m_pList->setObjectName(QString::number(IDC_LIST_FF));
  m_pList->setGeometry(units.Rect(11, 13, 75, 45));
  auto* note = new QLabel("Click on the File Format, Then Click Import", this);
  note->setObjectName(QString::number(IDC_NOTE));
  note->setWordWrap(true);
  note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  note->setGeometry(units.Rect(92, 14, 38, 43));
  auto* label = new QLabel("File Format:", this);
  label->setObjectName(QString::number(IDC_FORMAT_LABEL));
  label->setGeometry(units.Rect(15, 67, 41, 10));
  m_pName->setObjectName(QString::number(IDC_FF_NAME));
  m_pName->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  m_pName->setGeometry(units.Rect(58, 64, 73, 14));
  connect(m_pList, &QListWidget::currentRowChanged, this, [this] { OnSelchangeListFf(); });
  connect(m_pList, &QListWidget::itemDoubleClicked, this, [this] { OnImportff(); });
  connect(m_pImport, &QPushButton::clicked, this, [this] { OnImportff(); });
  connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CTavrixDlgFFSelect::OnInitDialog() {
  m_pList->clear();
  // Sorted without regard to case, a name after the names equal to it.
  for (size_t index = 0; index < m_aNames.size(); ++index) {
    // Finds the row after the names that sort before or equal to this one. For "b", "A", "a" the
    // list grows as b, then A b, then A a b, so equal names keep their order in m_aNames.
    int row = 0;
    while (row < m_pList->count() &&
           platform::CompareNoCase(m_pList->item(row)->text().toStdString(), m_aNames[index]) <= 0)
      ++row;
    auto* item = new QListWidgetItem(QString::fromStdString(m_aNames[index]));
    // After sorting, the row no longer tells the index in m_aNames, so the index travels with the
    // item.
    item->setData(Qt::UserRole, static_cast<int>(index));
    m_pList->insertItem(row, item);
  }
  for (int row = 0; row < m_pList->count(); ++row) {
    if (m_pList->item(row)->data(Qt::UserRole).toInt() == m_nPreselected) m_pList->setCurrentRow(row);
  }
  if (m_pList->count() == 0) {
    platform::ShowMessage("No Additional File Formats Are Available");
    return;
  }
  // Selecting a row already updates the name through currentRowChanged; this call covers a
  // preselected index that matches no row, where the name is shown empty.
  OnSelchangeListFf();
  m_pImport->setEnabled(true);
}

void CTavrixDlgFFSelect::OnSelchangeListFf() {
  const QListWidgetItem* item = m_pList->currentItem();
  m_pName->setText(item ? item->text() : QString());
}

void CTavrixDlgFFSelect::OnImportff() {
  const QListWidgetItem* item = m_pList->currentItem();
  // Import is enabled even when no row is current; the dialog then stays open.
  if (!item) return;
  m_nSelected = item->data(Qt::UserRole).toInt();
  accept();
}

void CTavrixDlgFFSelect::Install() {
  // Static because Install is given its address, which must stay valid after this function
  // returns.
  static CDialogFormatChooser s_chooser;
  ITavrixFormatChooser::Install(&s_chooser);
}
