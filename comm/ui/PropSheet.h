// A sheet of property pages: as tabs in page order with OK (1) and Cancel
// (2), where OK lets each page that was shown write back; or in wizard mode,
// one page at a time with Back (12323), Next (12324), Finish (12325), Cancel
// (2) and Help (9). The sheet owns its pages.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "comm/ui/PPDllBase.h"

class QPushButton;
class QTabWidget;

class CVxCommPropSheet : public QDialog {
 public:
  static constexpr int kBack = 12323, kNext = 12324, kFinish = 12325, kHelp = 9;

  enum class Mode { kTabs, kWizard };
  CVxCommPropSheet(const QString& caption, QWidget* parent, int selectPage, Mode mode = Mode::kWizard);

  void AddPage(CVxCommPPDllBase* page);
  // Removes the page and deletes it.
  void RemovePage(int index);
  int GetPageCount() const;
  CVxCommPPDllBase* GetPage(int index) const;
  int GetActiveIndex() const;
  void SetWizardButtons(bool back, bool next, bool finish);
  QPushButton* GetHelpButton() const { return m_help; }
  // Runs the sheet: 1 (Finish) or 2 (Cancel).
  virtual int DoModal();

 protected:
  // Called once the pages are in, before the sheet shows.
  virtual void OnInitDialog() {}
  void SetActivePage(int index);

 private:
  void Next();
  void Back();
  void Ok();
  // The page became current: it counts as shown.
  void Activated(int index);

  int m_nSelectPage;
  Mode m_mode;
  QTabWidget* m_pages = nullptr;
  std::vector<CVxCommPPDllBase*> m_shown;
  bool m_bRunning = false;
  QPushButton* m_back = nullptr;
  QPushButton* m_next = nullptr;
  QPushButton* m_finish = nullptr;
  QPushButton* m_help = nullptr;
};
