// "Select Report(s)": the scorer picks the open game's in-game reports and
// writes them, shown through an index page or as one combined page. The work
// is CVXSocInGameReportSelection's; the dialog moves values between it and
// its controls, which carry their numbers as object names.
#pragma once

#include <QDialog>
#include <cstdint>
#include <vector>

class QCheckBox;
class QListWidget;
class QPushButton;

class CVXSocDlgPrintSelect : public QDialog {
 public:
  static constexpr int IDD = 107;
  static constexpr int IDC_VIEW = 1;
  static constexpr int IDC_CANCEL = 2;
  static constexpr int IDC_PRINT_SETUP = 3;
  static constexpr int IDC_REPORTS = 1537;
  static constexpr int IDC_COMBINED = 1104;
  static constexpr int IDC_PAGE_BREAKS = 1356;

  explicit CVXSocDlgPrintSelect(QWidget* parent = nullptr);

  // Escape and the close box: the two check boxes are stored, then Cancel.
  void reject() override;

 private:
  void OnInitDialog();
  void OnView();
  // The ids of the selected items, in list order.
  std::vector<uint32_t> SelectedIds() const;

  QListWidget* m_pReports = nullptr;
  QCheckBox* m_pCombined = nullptr;
  QCheckBox* m_pPageBreaks = nullptr;
  QPushButton* m_pView = nullptr;
};
