// Dialog 4013 "Internet Settings": the user names and passwords of a file
// port's input and output sides. OK writes them into the caller's port.
#pragma once

#include "comm/dialogs/FtpSettings.h"
#include "comm/ui/DlgDllBase.h"

class QLineEdit;

class CVxCommDlgFTPConfig : public CVxCommDlgDllBase {
 public:
  CVxCommDlgFTPConfig(CVxCommPort* port, QWidget* parent = nullptr);

 protected:
  void OnOK() override;

 private:
  CVxCommFtpSettings m_settings;
  QLineEdit* m_pInUser;
  QLineEdit* m_pInPassword;
  QLineEdit* m_pOutUser;
  QLineEdit* m_pOutPassword;
};
