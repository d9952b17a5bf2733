// "Set Play Entry Button Colors": the text and background colours of pressed
// and released play buttons, for normal buttons and for the special buttons
// whose hotkey needs Shift, and flat or raised drawing. Eighteen sample play
// buttons show the choice and answer clicks and hotkeys as the play entry
// bar's buttons do; OK stores everything at once and re-applies it to an
// open play-by-play game's bar. While the dialog is open play buttons are in
// set-up mode: a click only presses or releases them.
#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "engine/playbyplay/ui/PlayEntryButtonSet.h"
#include "engine/ui/dialogs/DialogHeader.h"

class CColorPickBtnCtrl;
class CTavrixPlayEntryButton;
class QCheckBox;

class CTavrixDlgButtonColor : public QDialog {
 public:
  static constexpr int IDD = 5062;
  static constexpr int kFlatStyle = 6374;
  static constexpr int kRestoreDefaults = 6379;
  static constexpr int kNormalPlaceholder = 6380;
  static constexpr int kSpecialPlaceholder = 6381;
  static constexpr int kSampleCount = 18;
  static constexpr int kNormalSamples = 10;

  explicit CTavrixDlgButtonColor(QWidget* parent = nullptr);
  ~CTavrixDlgButtonColor() override;

  void OnOK();
  void OnCancel();
  void OnFlatStyle();
  void OnRestoreDefaults();
  // A picker's choice: its group's buttons take the colour at its index.
  void OnColourChosen(uint32_t colour, int id);
  // Presses the sample of that id alone in its group.
  void OnSampleCommand(int id);

  void accept() override { OnOK(); }
  void reject() override { OnCancel(); }
  // However the dialog ends, play buttons leave set-up mode.
  void done(int result) override;

 protected:
  // Hotkeys of the samples, before the dialog's own handling.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct SPicker {
    int m_nId;
    bool m_bSpecial;
    uint8_t m_nIndex;
    CColorPickBtnCtrl* m_pPicker;
  };
  void BuildSamples();
  void BuildPickers();
  void ShowColour(bool special, uint8_t index, uint32_t colour);
  CColorPickBtnCtrl* Picker(bool special, uint8_t index) const;

  std::array<CTavrixPlayEntryButton*, kSampleCount> m_samples{};
  CTavrixPlayEntryButtonSet m_normal;
  CTavrixPlayEntryButtonSet m_special;
  std::array<SPicker, 8> m_pickers{};
  QCheckBox* m_pFlat;
  QWidget* m_pNormalPlaceholder;
  QWidget* m_pSpecialPlaceholder;
  CQLDialogHeader::ImageList m_images;
  CQLDialogHeader m_banner;
};
