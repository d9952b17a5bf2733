// The base of the communications library's dialogs: a dialog named by its
// template number, with the OK (1), Cancel (2) and most with "&Help" (57670).
// Help calls the hook the host program sets, and is disabled without one.
#pragma once

#include <QDialog>
#include <functional>

class QDialogButtonBox;

class CVxCommDlgDllBase : public QDialog {
 public:
  static constexpr int kHelpButton = 57670;

  // The host's help for a dialog, given its template number; none clears it.
  using HelpHook = std::function<void(int templateId)>;
  static void SetHelpHook(HelpHook hook);

  CVxCommDlgDllBase(int templateId, QWidget* parent);
  int GetTemplateId() const { return m_nTemplateId; }
  // Runs the dialog: 1 (OK) or 2 (Cancel).
  int DoModal();

 protected:
  // OK runs OnOK, which accepts; Cancel rejects; Help where the dialog has it.
  QDialogButtonBox* MakeButtons(bool withHelp = true);
  virtual void OnOK() { accept(); }

 private:
  int m_nTemplateId;
};
