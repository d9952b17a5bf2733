// "Import Into": an imported game the season may already hold. Shows the
// imported game's particulars beside the possible duplicates and answers
// whether the file stays a new game (0) or goes into a listed one (its
// COMPID). Only its two buttons close it: Enter, Escape and the close box do
// nothing. The list is "ImportIntoList", the particulars "Competition Info".
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/database/competitions/CompRec.h"
#include "engine/ui/dialogs/DialogHeader.h"

class CTavrixLBCompetition;
class QLabel;

class CTavrixDlgImportInto : public QDialog {
 public:
  explicit CTavrixDlgImportInto(QWidget* parent = nullptr);

  void SetCompetitions(const CTavrixDBCompRec& imported, const std::vector<CTavrixDBCompRec>& candidates);
  // IDOK, once one of the two buttons chose.
  int DoModal();
  uint32_t GetResultAddNewImportInto() const { return m_ulResult; }

  void accept() override {}
  void reject() override {}

 private:
  void OnInitDialog();
  void OnBtnNew();
  void OnBtnExisting();

  CTavrixDBCompRec m_imported;
  std::vector<CTavrixDBCompRec> m_candidates;
  uint32_t m_ulResult = 0;

  CQLDialogHeader m_banner;
  CQLDialogHeader::ImageList m_images;
  CTavrixLBCompetition* m_pList;
  QLabel* m_pInfo;
};
