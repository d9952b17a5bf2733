/*
 * Creates three read-only boxes at fixed places and fills them from UQelSystemInfo when the dialog
 * is first shown. The figures belong to that moment: showing the same object again does not
 * refresh them, whereas a new dialog reads them anew.
 */
#include "engine/foundation/ui/AboutSystemDlg.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>

#include "platform/ui/qt/DialogUnits.h"
#include "engine/foundation/ui/SystemInfo.h"

namespace {
const QPoint kLogoAt(17, 17);
}

CQelAboutSystemDlg::CQelAboutSystemDlg(QWidget* parent) : CQelAboutDialogBase(parent, kLogoAt) {
  const UDialogUnits units(*this);
  setWindowTitle("System Information");
  setFixedSize(units.Size(385, 190));
  m_pComputer = AddReadOnlyEdit(IDC_COMPUTER, units.Rect(90, 15, 150, 90));
  m_pDisk = AddReadOnlyEdit(IDC_DISK, units.Rect(90, 110, 150, 70));
  m_pMemory = AddReadOnlyEdit(IDC_MEMORY, units.Rect(250, 15, 120, 166));
  auto* done = new QPushButton("Done", this);
  done->setObjectName(QString::number(IDC_DONE));
  done->setGeometry(units.Rect(20, 160, 50, 14));
  done->setDefault(true);
  connect(done, &QPushButton::clicked, this, &QDialog::accept);
}

void CQelAboutSystemDlg::InitDialog() {
  // The error_code form keeps a failed lookup from throwing; the path is then empty and is passed
  // on as it is.
  std::error_code error;
  const std::filesystem::path currentFolder = std::filesystem::current_path(error);
  SetEditText(*m_pDisk,
              UQelSystemInfo::FormatDiskText(UQelSystemInfo::ReadDiskFigures(currentFolder)));
  SetEditText(*m_pMemory, UQelSystemInfo::FormatMemoryText(UQelSystemInfo::ReadMemoryFigures()));
  SetEditText(*m_pComputer, UQelSystemInfo::ReadComputerText());
}
