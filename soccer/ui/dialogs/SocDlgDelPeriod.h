// The modal question what becomes of the plays of a period being deleted:
// deleted with it, or moved to the previous or the next period. Only the
// moves the period allows can be chosen.
#pragma once

#include <QDialog>

#include "engine/ui/dialogs/DialogHeader.h"

class CTavrixPeriod;
class QRadioButton;

class CVXSocDlgDelPeriod : public QDialog {
 public:
  static constexpr int IDD = 151;
  static constexpr int IDC_DELETE_PLAYS = 1060;
  static constexpr int IDC_MOVE_TO_PREVIOUS = 1061;
  static constexpr int IDC_MOVE_TO_NEXT = 1062;
  enum EChoice { kNone = -100, kMoveToPrevious = -1, kDeletePlays = 0, kMoveToNext = 1 };

  explicit CVXSocDlgDelPeriod(const CTavrixPeriod* period, QWidget* parent = nullptr);

  // The choice after the dialog closed.
  int GetChoice() const { return m_nChoice; }

 private:
  void OnInitDialog();
  void SetChoice(int choice);

  const CTavrixPeriod* m_pPeriod;
  int m_nChoice = kNone;
  CQLDialogHeader::ImageList m_images;
  CQLDialogHeader m_header;
  QRadioButton* m_pDeletePlays;
  QRadioButton* m_pMoveToPrevious;
  QRadioButton* m_pMoveToNext;
};
