// The colours of the home and guest teams' possession buttons, pressed and
// released, each shown on a sample button. OK stores all eight at once.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "engine/ui/dialogs/DialogHeader.h"

class CColorPickBtnCtrl;
class CTavrixButtonST;

class CTavrixDlgColorPickerTmButton : public QDialog {
 public:
  static constexpr int IDD = 5138;
  static constexpr int kRestoreDefaults = 6623;
  static constexpr int kGuestSelected = 6616;
  static constexpr int kGuestNotSelected = 6617;
  static constexpr int kHomeSelected = 6619;
  static constexpr int kHomeNotSelected = 6621;

  explicit CTavrixDlgColorPickerTmButton(QWidget* parent = nullptr);

  void OnOK();
  void OnCancel();
  void OnRestoreDefaults();
  void OnColourChosen(uint32_t colour, int id);

  void accept() override { OnOK(); }
  void reject() override { OnCancel(); }

 private:
  struct SPicker {
    int m_nId;
    bool m_bHome;
    uint8_t m_nIndex;
    CColorPickBtnCtrl* m_pPicker = nullptr;
  };
  // The sample of the team that shows the index's state.
  CTavrixButtonST* Sample(bool home, uint8_t index) const;
  void ShowColour(SPicker& picker, uint32_t colour);

  std::array<SPicker, 8> m_pickers;
  CTavrixButtonST* m_pGuestSelected;
  CTavrixButtonST* m_pGuestNotSelected;
  CTavrixButtonST* m_pHomeSelected;
  CTavrixButtonST* m_pHomeNotSelected;
  CQLDialogHeader::ImageList m_images;
  CQLDialogHeader m_banner;
};
