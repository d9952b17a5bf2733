// The print-outs' "Conf Reports" page: the sport's conference reports in a
// check list, the minimum share of games played, the sort order, and the
// grid of one report's sub-reports (how many to show, the minimum average
// and percentage), opened by DETAILS for the one highlighted, ticked report.
#pragma once

#include <vector>

#include "engine/reports/conference/ConfMainReport.h"
#include "engine/reports/printouts/ui/POPage.h"

class CTavrixListCtrlEditable;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class CTavrixDlgPOConf : public CTavrixPOPage {
 public:
  enum : int {
    kReports = 6236,
    kDetails = 6237,
    kGrid = 6238,
    kMinPlayed = 6239,
    kMinPitched = 5035,
    kMinPitchedLabel = 6421,
    kSortBy = 6267,
    kAverages = 6268,
    kTotals = 6269,
  };

  explicit CTavrixDlgPOConf(QWidget* parent = nullptr);

  void ShowCollection(const std::string& name) override;
  void SaveCollection(const std::string& name) override;

  QListWidget* GetReportList() const { return m_pReports; }
  // One definition per conference report that has sub-reports; the sport appends them.
  std::vector<CTavrixPOConfMainReport>& GetDefinitions() { return m_definitions; }
  // The sport's choices of the page: the sort order and the innings edit.
  void SetUpForSport();

  void RefreshDetails();
  void OnDetails();

 private:
  void ShowDefinition(uint32_t reportId);
  // The grid's values into the definition it shows.
  void StoreGrid();
  void ClearGrid();

  QListWidget* m_pReports;
  QLineEdit* m_pMinPlayed;
  QLineEdit* m_pMinPitched;
  QLabel* m_pMinPitchedLabel;
  QGroupBox* m_pSortBy;
  QRadioButton* m_pAverages;
  QRadioButton* m_pTotals;
  QPushButton* m_pDetails;
  CTavrixListCtrlEditable* m_pGrid;
  std::vector<CTavrixPOConfMainReport> m_definitions;
  int m_nShown = -1;
  // DETAILS is one state for the whole program.
  static inline bool s_bDetails = false;
};
