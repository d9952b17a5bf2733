/*
 * Builds the transaction sheet around one working copy that its pages edit in place. The caller's
 * transaction is assigned when the modal run returns OK; any other result leaves it alone.
 */
#include "comm/ui/TransSetup.h"

#include "comm/ui/DlgCommand.h"
#include "comm/ui/TransListPages.h"
#include "platform/ui/Prompt.h"

CVxCommPSTransSetup::CVxCommPSTransSetup(CVxCommRxTrans* trans, int protocol, const QString& caption,
                                         QWidget* parent, int selectPage)
    : CVxCommPropSheet(caption, parent, selectPage, Mode::kTabs), m_pTrans(trans), m_work(*trans), m_nProtocol(protocol) {
  // Inside the constructor this virtual call reaches this class's version, even for a derived
  // sheet.
  SetupPages();
}

void CVxCommPSTransSetup::SetupPages() {
  RemovePages();
  AddPage(new CVxCommPPTransGeneral(&m_work));
  // One capture page for any protocol keeps Output Commands at index 2.
  switch (m_nProtocol) {
    case 0: AddPage(new CVxCommPPTransCapSRtd(&m_work)); break;
    case 1: AddPage(new CVxCommPPTransCapERtd(&m_work)); break;
    default: AddPage(new CVxCommPPTransCapture(&m_work)); break;
  }
  AddPage(new CVxCommPPTransCmds(&m_work));
}

void CVxCommPSTransSetup::RemovePages() {
  while (GetPageCount() > 0) RemovePage(0);
}

int CVxCommPSTransSetup::DoModal() {
  const int result = CVxCommPropSheet::DoModal();
  if (result == platform::IDOK) *m_pTrans = m_work;
  return result;
}

int CVxCommPSTransSetup::EditTransCmd(CVxCommCmd* cmd) {
  return CVxCommDlgCommand(cmd, this).DoModal() == platform::IDOK ? 1 : 0;
}
