// The system-information dialog opened from the About box: user, processor,
// operating system and protocols; disk space; memory. Each control's
// objectName is its control id ("1" for Done).
#pragma once

#include "engine/foundation/ui/AboutDialogBase.h"

class CQelAboutSystemDlg : public CQelAboutDialogBase {
 public:
  enum EControlId {
    IDC_DONE = 1,
    IDC_COMPUTER = 20011,
    IDC_DISK = 20012,
    IDC_MEMORY = 20015,
  };

  explicit CQelAboutSystemDlg(QWidget* parent = nullptr);

 protected:
  void InitDialog() override;

 private:
  QPlainTextEdit* m_pComputer = nullptr;
  QPlainTextEdit* m_pDisk = nullptr;
  QPlainTextEdit* m_pMemory = nullptr;
};
