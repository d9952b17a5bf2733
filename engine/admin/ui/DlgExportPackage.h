// "Export Package": the open game's reports, game file and XML file written
// into one folder under one prefix (CTavrixExportPackage does the work). A
// sport program derives it to list and write its reports.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/admin/ui/ExportPackage.h"
#include "engine/ui/dialogs/DialogHeader.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class CTavrixDlgExportPackage : public QDialog {
 public:
  enum { IDD = 5156, IDC_REPORTS = 6749, IDC_REPORT_LIST = 5005, IDC_GAME_FILE = 6750, IDC_FORMATS = 6751,
         IDC_XML = 6752, IDC_LOCATION = 6753, IDC_BROWSE = 6754, IDC_PREFIX = 6755 };

  explicit CTavrixDlgExportPackage(QWidget* parent = nullptr);

  // Lays the settings' choices out: the boxes, the reports, the format, the
  // folder and the prefix.
  void OnInitDialog();
  int DoModal();

 protected:
  // The sport's reports: written into the folder under the prefix, and
  // listed (text, report id as item data). Nothing here.
  virtual void ExportReports(const std::string& folder, const std::string& prefix);
  virtual void LoadReports();

  QListWidget* m_pReports;

 private:
  void OnExport();
  void OnBrowse();
  std::vector<uint32_t> GetSelectedReports() const;
  std::string GetSelectedFileFormat() const;

  CTavrixExportPackage m_package;
  std::vector<CTavrixExportPackage::SFormatEntry> m_formats;
  CQLDialogHeader m_banner;
  CQLDialogHeader::ImageList m_images;
  QCheckBox* m_pExportReports;
  QCheckBox* m_pExportGameFile;
  QComboBox* m_pFormats;
  QCheckBox* m_pExportXml;
  QLineEdit* m_pLocation;
  QPushButton* m_pBrowse;
  QLineEdit* m_pPrefix;
};
