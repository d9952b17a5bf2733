// "Import Competition": the user picks a season, a file type and a file of
// the import folder and imports it, or for a season statistics format imports
// straight from a URL. An imported file gets ".bak" appended, so it drops out
// of the list. Choosing a season opens it; the open game's seasons are put
// back when the dialog goes. Buttons are named by their texts; the lists are
// "ListImpFiles" (files), "ComboImportFtype" (types), "ComboImpSeason"
// (seasons), "CompetitionList" and its count "CompetitionCount".
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "engine/interchange/ui/DlgImportCompetitionFormats.h"
#include "engine/shell/dialogs/DialogHeader.h"

class CTavrixLBCompetition;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class CTavrixDlgImportCompetition : public QDialog {
 public:
  // Runs the competition merge dialog and answers the season it chose; the
  // program installs it, since the merge dialog lies above this module.
  using MergeDialog = std::function<std::string(QWidget* parent)>;
  static void SetMergeDialog(MergeDialog dialog) { s_mergeDialog = std::move(dialog); }

  // The season is selected when it is listed (case ignored).
  explicit CTavrixDlgImportCompetition(QWidget* parent = nullptr, const std::string& season = {});
  ~CTavrixDlgImportCompetition() override;

  int DoModal();

 private:
  void OnInitDialog();
  void OnButtonImpComp();
  void OnButtonImpPointStreak();
  void OnButtonImpDirectory();
  void OnBtnVxMerge();
  void OnBtnImportVerify();
  void OnSelchangeComboImpSeason();
  void OnSelchangeComboImportFtype();
  void ShowImportFilesToList();
  void ShowCompetitionsToList();
  void EnableImportButton();
  // The index of the selected file type's format; -1 when none is selected.
  int SelectedFormat() const;
  // The selected file's path; empty when none is selected.
  std::string SelectedFilePath() const;
  // Imports the file by the format's route; the import's result.
  int ImportByRoute(int format, const std::string& path, bool& native);

  static inline MergeDialog s_mergeDialog;

  std::string m_strSeason;
  std::string m_strImportFolder;
  CTavrixImportFormats m_formats;

  CQLDialogHeader m_banner;
  CQLDialogHeader::ImageList m_images;
  QListWidget* m_pFiles;
  QComboBox* m_pTypes;
  QComboBox* m_pSeasons;
  QLabel* m_pCount;
  CTavrixLBCompetition* m_pCompetitions;
  QPushButton* m_pImport;
  QPushButton* m_pImportUrl;
};
