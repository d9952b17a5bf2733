// The print-outs' "Other" page: the folder the reports go to, the three
// title lines, the page options and the logo of the report headers.
#pragma once

#include <string>

#include "engine/reports/printouts/ui/POPage.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class CTavrixDlgPOOther : public CTavrixPOPage {
 public:
  enum : int {
    kTargetFolder = 6213,
    kChangeTarget = 6212,
    kTitle1 = 6100,
    kNone = 6208,
    kShowReportName = 6217,
    kCombined = 6741,
    kPageBreaks = 6742,
    kUseLogo = 6821,
    kLogoPath = 6818,
    kChangeLogo = 6819,
  };

  explicit CTavrixDlgPOOther(QWidget* parent = nullptr);

  void ShowCollection(const std::string& name) override;
  void SaveCollection(const std::string& name) override;

  void OnCombinedClicked();
  void OnChangeTargetDirectory();
  void OnChangeLogoFile();

 private:
  QLabel* m_pTarget;
  QLineEdit* m_pTitles[3];
  QRadioButton* m_pWebLink[3];
  QCheckBox* m_pShowName;
  QCheckBox* m_pCombined;
  QCheckBox* m_pPageBreaks;
  QCheckBox* m_pUseLogo;
  QLabel* m_pLogoPath;
  std::string m_strWebLogo = " ";
};
