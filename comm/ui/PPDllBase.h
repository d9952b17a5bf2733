// The base of the communications library's property pages: a page named by
// its template number, held by a sheet, told when it becomes active and
// asked before the sheet moves on.
#pragma once

#include <QWidget>

class CVxCommPropSheet;

class CVxCommPPDllBase : public QWidget {
 public:
  explicit CVxCommPPDllBase(int templateId = -1);
  int GetTemplateId() const { return m_nTemplateId; }
  // The sheet that holds the page; null before it is added.
  CVxCommPropSheet* GetPropSheet() const { return m_pSheet; }

  virtual void OnSetActive() {}
  // Tabs: OK asks each page that was shown to write back; false keeps the
  // sheet open on that page.
  virtual bool OnOK() { return true; }
  // Wizard steps: Next answers -1 to keep the page active.
  virtual int OnWizardNext() { return 0; }
  virtual void OnWizardBack() {}
  virtual void OnWizardFinish() {}

 private:
  friend class CVxCommPropSheet;
  int m_nTemplateId;
  CVxCommPropSheet* m_pSheet = nullptr;
};
