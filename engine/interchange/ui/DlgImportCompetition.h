// "Import Competition": the window of CTavrixImportCompetition, which does
// the work. The user picks a season, a file type and a file of the import
// folder and imports it, or for a season statistics format imports straight
// from a URL. Buttons are named by their texts; the lists are "ListImpFiles"
// (files), "ComboImportFtype" (types), "ComboImpSeason" (seasons),
// "CompetitionList" and its count "CompetitionCount".
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "engine/interchange/competition/ImportCompetition.h"
#include "engine/ui/dialogs/DialogHeader.h"

class CTavrixLBCompetition;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class CTavrixDlgImportCompetition : public QDialog, private ITavrixImportCompetitionView {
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
  void OnSelchangeListFiles();

  void ShowSeasons(const platform::StringArray& seasons, int selected) override;
  void ShowFileTypes(const std::vector<std::pair<std::string, int>>& types, int selected) override;
  void ShowFiles(const platform::StringArray& names) override;
  void ShowCompetitions(const std::vector<CTavrixDBCompRec>& competitions) override;
  void ShowButtons(bool importFile, bool urlShown, bool urlEnabled) override;
  std::string ChooseFolder(const std::string& folder) override;
  bool RunMerge() override;

  static inline MergeDialog s_mergeDialog;

  CTavrixImportCompetition m_import;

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
