// A game-detail dialog: a banner, the detail grid, Add, Delete, OK and (when
// it has one) Cancel. Delete takes a stored row from its table at once; OK
// writes every other change and ends with Accepted; Cancel, Escape and the
// close box end with Rejected and drop the changes kept in memory.
#pragma once

#include <QDialog>
#include <memory>

#include "engine/ui/dialogs/DialogHeader.h"
#include "soccer/sport/details/DetailRows.h"

class CTavrixButtonST;
class CVXSocDetailGrid;

// What tells the three dialogs apart: ids, texts and sizes.
struct SDetailDialogForm {
  int m_nTemplate;
  const char* m_szCaption;
  int m_nGridId;
  int m_nAddId;
  const char* m_szAdd;
  int m_nDeleteId;
  const char* m_szDelete;
  int m_nOKId;
  int m_nCancelId;  // 0: no Cancel button
  const char* m_szTitle;
  const char* m_szDescription;
  const char* m_szAddTip;
  const char* m_szDeleteTip;
  const char* m_szOKTip;
  const char* m_szCancelTip;
  const char* m_szDeleteQuestion;  // asked before a delete; null: none
  bool m_bOKIcon;
  int m_nWidth;                    // dialog units, without the banner
  int m_nHeight;
};

class CVXSocDetailDialog : public QDialog {
 public:
  static constexpr const char* kSelectFirst = "Please select an item in the list then click the Delete button.";

  CVXSocDetailDialog(const SDetailDialogForm& form, std::unique_ptr<CVXSocDetailRows> rows, QWidget* parent);
  ~CVXSocDetailDialog() override;

  CVXSocDetailGrid& Grid() const { return *m_pGrid; }

 private:
  void OnInitDialog();
  void OnAdd();
  void OnDelete();
  void OnOK();
  CTavrixButtonST* AddButton(int id, const char* text, const char* tip, int icon);

  const SDetailDialogForm& m_form;
  std::unique_ptr<CVXSocDetailRows> m_pRows;
  CQLDialogHeader::ImageList m_images;
  CQLDialogHeader m_header;
  CVXSocDetailGrid* m_pGrid;
  CTavrixButtonST* m_pAdd;
  CTavrixButtonST* m_pDelete;
  CTavrixButtonST* m_pOK;
  CTavrixButtonST* m_pCancel = nullptr;
};
