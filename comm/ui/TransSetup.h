// The transaction sheet: General, the capture page of the port's protocol
// (0 standard RTD, 1 enhanced RTD, any other the custom syncs) and Output
// Commands, all on one working copy, which OK copies to the caller's
// transaction.
#pragma once

#include <QString>

#include "comm/trans/RxTrans.h"
#include "comm/ui/PropSheet.h"

class CVxCommPSTransSetup : public CVxCommPropSheet {
 public:
  CVxCommPSTransSetup(CVxCommRxTrans* trans, int protocol, const QString& caption, QWidget* parent = nullptr,
                      int selectPage = 0);

  // 1 (OK, the caller's transaction assigned) or 2.
  int DoModal() override;
  // The command editor of the commands page: the command dialog here; 1 when
  // it was confirmed.
  virtual int EditTransCmd(CVxCommCmd* cmd);
  virtual void SetupPages();
  virtual void RemovePages();

 private:
  CVxCommRxTrans* m_pTrans;
  CVxCommRxTrans m_work;
  int m_nProtocol;
};
