// "Season To Date Import Log Verification": lists the season-to-date import
// logs, shows the chosen one as a grid with its games counted afresh from its
// season, and clears a log to the trash. Viewing a log opens its season; the
// season open when the dialog was made is opened again when it goes. The
// log list is "LogList", the grid "LogGrid"; buttons are named by their texts.
#pragma once

#include <QDialog>
#include <string>

class CTavrixButtonST;
class CTavrixListControlImport;
class QListWidget;
class QPushButton;

class CTavrixDlgVerifyImport : public QDialog {
 public:
  explicit CTavrixDlgVerifyImport(QWidget* parent = nullptr);
  ~CTavrixDlgVerifyImport() override;

  int DoModal();

 private:
  void OnSelchangeList();
  void OnBtnViewUpdate();
  void OnBtnClear();
  std::string SelectedLogPath() const;

  std::string m_strSeason;
  QListWidget* m_pLogs;
  QPushButton* m_pClear;
  QPushButton* m_pView;
  CTavrixButtonST* m_pDone;
  CTavrixListControlImport* m_pGrid;
};
