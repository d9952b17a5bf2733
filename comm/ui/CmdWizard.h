// The command wizard: a wizard sheet whose first page (the deriving
// wizard's) chooses what to build, whose further pages, rebuilt each time
// the first is left, contribute parameters, and whose last page shows the
// finished command. Finish stores the pages' parameters in the command.
#pragma once

#include <string>
#include <vector>

#include "comm/trans/CommCmd.h"
#include "comm/ui/PropSheet.h"

class QLineEdit;

class CVxCommPSCmdWizard : public CVxCommPropSheet {
 public:
  CVxCommPSCmdWizard(CVxCommCmd* command, const QString& caption, QWidget* parent = nullptr, int selectPage = 0);
  ~CVxCommPSCmdWizard() override;

  // Adds the pages the first page's choice needs, the verify page last.
  virtual int AddDynamicPages() { return 0; }
  void DeleteDynamicPages();
  // The parameters of every page but the last, in page order.
  void GetCommandArray(std::vector<std::string>& out) const;
  std::string GetCommand() const;
  int IsInitAvailable(int minParams) const;
  // The buttons of that page (the active one for an index below 0).
  void SetCmdWizardButtons(int index);

  // What the pages tell the sheet as they are left.
  void OnUserPropPageNext();
  void OnUserPropPageBack();
  void OnUserPropPageFinish();

 protected:
  void OnInitDialog() override;

  CVxCommCmd* m_pCommand;
  std::string m_sCommandName;
};

// The base of the wizard's pages: UpdateData reads and checks the page's
// controls into its parameters; Next stays on the page when it fails.
class CVxCommPPCmdWizard : public CVxCommPPDllBase {
 public:
  explicit CVxCommPPCmdWizard(int templateId = -1) : CVxCommPPDllBase(templateId) {}

  int OnWizardNext() override;
  void OnWizardBack() override;
  void OnWizardFinish() override;

  std::vector<std::string> m_params;

 protected:
  virtual bool UpdateData() { return true; }

 private:
  CVxCommPSCmdWizard* Wizard() const;
};

// Page 3401 "Verify Command": the finished command, read-only (4003).
class CVxCommPPCmdVerify : public CVxCommPPCmdWizard {
 public:
  static constexpr int kTemplate = 3401;
  static constexpr int kCommandText = 4003;

  CVxCommPPCmdVerify();
  void SetCommandText(const std::string& command);

 private:
  QLineEdit* m_text = nullptr;
};
