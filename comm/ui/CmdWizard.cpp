/*
 * Drives a paged command builder in which page 0 decides which pages follow and the last page
 * shows the result. On Next, a page first fills its own parameters and then tells the sheet, which
 * rebuilds the later pages if page 0 is being left and refreshes the preview when the last page
 * comes up. Finish gathers the parameters once more and writes them into the caller's command.
 */
#include "comm/ui/CmdWizard.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "comm/dialogs/CmdWizardRules.h"
#include "platform/ui/qt/NamedControl.h"

CVxCommPSCmdWizard::CVxCommPSCmdWizard(CVxCommCmd* command, const QString& caption, QWidget* parent, int selectPage)
    : CVxCommPropSheet(caption, parent, selectPage), m_pCommand(command) {}

CVxCommPSCmdWizard::~CVxCommPSCmdWizard() { DeleteDynamicPages(); }

// Removes from the back so the remaining indexes stay valid. Page 0 survives because its choice
// drives the rebuild.
void CVxCommPSCmdWizard::DeleteDynamicPages() {
  while (GetPageCount() > 1) RemovePage(GetPageCount() - 1);
}

void CVxCommPSCmdWizard::GetCommandArray(std::vector<std::string>& out) const {
  out.clear();
  // Stopping one short leaves out the last page: with 4 pages, 0 to 2 are read; with a single
  // page, none.
  for (int i = 0; i + 1 < GetPageCount(); ++i) {
    if (const auto* page = dynamic_cast<const CVxCommPPCmdWizard*>(GetPage(i)))
      out.insert(out.end(), page->m_params.begin(), page->m_params.end());
  }
}

std::string CVxCommPSCmdWizard::GetCommand() const {
  std::vector<std::string> params;
  GetCommandArray(params);
  return comm_dialogs::JoinParams(params);
}

int CVxCommPSCmdWizard::IsInitAvailable(int minParams) const {
  return comm_dialogs::IsInitAvailable(*m_pCommand, minParams, m_sCommandName) ? 1 : 0;
}

void CVxCommPSCmdWizard::SetCmdWizardButtons(int index) {
  // Next and Back pass the index they are heading for, since the active page is still the one
  // being left.
  const comm_dialogs::SWizardButtons buttons =
      comm_dialogs::CmdWizardButtons(index < 0 ? GetActiveIndex() : index, GetPageCount());
  SetWizardButtons(buttons.m_bBack, buttons.m_bNext, buttons.m_bFinish);
}

void CVxCommPSCmdWizard::OnInitDialog() {
  SetCmdWizardButtons(-1);
  GetHelpButton()->hide();
}

void CVxCommPSCmdWizard::OnUserPropPageNext() {
  const int active = GetActiveIndex();
  if (active == 0) {
    DeleteDynamicPages();
    AddDynamicPages();
  }
  // The count is read after any rebuild. With 4 pages, leaving page 2 gives 3 == 3 and fills the
  // preview.
  if (active + 1 == GetPageCount() - 1) {
    if (auto* verify = dynamic_cast<CVxCommPPCmdVerify*>(GetPage(active + 1))) verify->SetCommandText(GetCommand());
  }
  SetCmdWizardButtons(active + 1);
}

void CVxCommPSCmdWizard::OnUserPropPageBack() {
  const int active = GetActiveIndex();
  SetCmdWizardButtons(active - 1 < 0 ? active : active - 1);
}

void CVxCommPSCmdWizard::OnUserPropPageFinish() {
  std::vector<std::string> params;
  GetCommandArray(params);
  // Clearing first leaves the command with the pages' parameters alone.
  m_pCommand->RemoveAllParams();
  for (const std::string& param : params) m_pCommand->AddParam(param, -1);
}

CVxCommPSCmdWizard* CVxCommPPCmdWizard::Wizard() const { return dynamic_cast<CVxCommPSCmdWizard*>(GetPropSheet()); }

int CVxCommPPCmdWizard::OnWizardNext() {
  // Must run before the sheet is told, because GetCommand reads m_params. On failure the sheet
  // hears nothing, so its pages and buttons stay as they are.
  if (!UpdateData()) return -1;
  if (CVxCommPSCmdWizard* wizard = Wizard()) wizard->OnUserPropPageNext();
  return 0;
}

void CVxCommPPCmdWizard::OnWizardBack() {
  // Back skips UpdateData, so m_params keeps what the last Next stored.
  if (CVxCommPSCmdWizard* wizard = Wizard()) wizard->OnUserPropPageBack();
}

void CVxCommPPCmdWizard::OnWizardFinish() {
  if (CVxCommPSCmdWizard* wizard = Wizard()) wizard->OnUserPropPageFinish();
}

CVxCommPPCmdVerify::CVxCommPPCmdVerify() : CVxCommPPCmdWizard(kTemplate) {
  setWindowTitle(tr("Verify Command"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Verify Command"), this));
  m_text = Named(new QLineEdit(this), kCommandText);
  m_text->setReadOnly(true);
  m_text->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
  layout->addWidget(m_text);
  layout->addStretch();
}

void CVxCommPPCmdVerify::SetCommandText(const std::string& command) {
  m_text->setText(QString::fromStdString(comm_dialogs::VerifyText(command)));
}
