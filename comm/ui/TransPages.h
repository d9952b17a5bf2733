// The transaction sheet's field pages: General (4000), Standard RTD Capture
// (4005) and Enhanced RTD Capture (4006). Each reads the working transaction
// when it is first shown and writes it back on OK.
#pragma once

#include "comm/trans/RxTrans.h"
#include "comm/ui/PPDllBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// The base of the pages that edit a transaction (not owned).
class CVxCommPPTransPage : public CVxCommPPDllBase {
 public:
  CVxCommPPTransPage(int templateId, CVxCommRxTrans* trans) : CVxCommPPDllBase(templateId), m_pTrans(trans) {}
  void OnSetActive() override;

 protected:
  // Fills the controls from the transaction, once, when first shown.
  virtual void ReadTrans() {}
  CVxCommRxTrans* m_pTrans;

 private:
  bool m_bRead = false;
};

class CVxCommPPTransGeneral : public CVxCommPPTransPage {
 public:
  explicit CVxCommPPTransGeneral(CVxCommRxTrans* trans);
  bool OnOK() override;

 protected:
  void ReadTrans() override;

 private:
  QCheckBox* m_enabled;
  QLineEdit* m_description;
};

class CVxCommPPTransCapSRtd : public CVxCommPPTransPage {
 public:
  explicit CVxCommPPTransCapSRtd(CVxCommRxTrans* trans);
  bool OnOK() override;

 protected:
  void ReadTrans() override;

 private:
  QLineEdit* m_frame;
};

class CVxCommPPTransCapERtd : public CVxCommPPTransPage {
 public:
  explicit CVxCommPPTransCapERtd(CVxCommRxTrans* trans);
  bool OnOK() override;

 protected:
  void ReadTrans() override;

 private:
  // Types without a sign show 0 and cannot take one.
  void ShowSign();
  QComboBox* m_command;
  QLineEdit* m_sign;
  QLabel* m_signLabel;
};
