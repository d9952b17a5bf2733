// Dialog 4007 "Command": one command of a receive transaction as five
// fields, its name first. OK assigns the caller's command, keeping the
// parameters after the fifth and dropping blank ones; Cancel leaves it.
#pragma once

#include <array>

#include "comm/dialogs/CommandFields.h"
#include "comm/ui/DlgDllBase.h"

class QLineEdit;

class CVxCommDlgCommand : public CVxCommDlgDllBase {
 public:
  static constexpr int kTemplate = 4007;
  static constexpr int kFirstEdit = 5068;

  explicit CVxCommDlgCommand(CVxCommCmd* command, QWidget* parent = nullptr);

 protected:
  void OnOK() override;

 private:
  CVxCommCommandFields m_fields;
  std::array<QLineEdit*, CVxCommCommandFields::kShownParams> m_edits{};
};
