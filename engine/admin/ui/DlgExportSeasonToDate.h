// "Export Season Statistics" (5064): one school's or one conference's season
// to date into one file for a conference or league office. The dialog only
// moves values; the choices, the file name and the export are the Qt-free
// CTavrixExportSeasonToDate's.
#pragma once

#include <QDialog>
#include <cstdint>

#include "engine/admin/ExportSeasonToDate.h"
#include "engine/ui/dialogs/DialogHeader.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class CTavrixDlgExportSeasonToDate : public QDialog {
 public:
  static constexpr int IDD = 5064;

  explicit CTavrixDlgExportSeasonToDate(QWidget* parent = nullptr);

  int DoModal();

 private:
  void OnSelchangeSeason();
  void OnChangeDirectory();
  void OnExport();
  void UpdateControls();
  uint32_t SelectedId(const QComboBox* combo) const;

  CTavrixExportSeasonToDate m_export;
  QComboBox* m_pSeasons;
  QRadioButton* m_pText;
  QRadioButton* m_pNcaaXml;
  QRadioButton* m_pSchool;
  QRadioButton* m_pConference;
  QComboBox* m_pTeams;
  QComboBox* m_pConferences;
  QLabel* m_pPath;
  QPushButton* m_pChangeDirectory;
  QPushButton* m_pExport;
  QPushButton* m_pDone;
  QButtonGroup* m_pFormats;
  QButtonGroup* m_pModes;
  CQLDialogHeader::ImageList m_images;
  CQLDialogHeader m_banner;
};
