/*
 * Edits the text and background colours of two teams' buttons, pressed and released, on four
 * samples. Each entry of m_pickers ties a control id to a team and a colour index, and the methods
 * find their picker by matching these. Loading and restoring go through ShowColour, which sets
 * picker and sample together; a user's choice reaches the sample through OnColourChosen. The
 * pickers hold the pending colours until OnOK stores them and refreshes an open game.
 */
#include "engine/admin/colours/ui/DlgColorPickerTmButton.h"

#include <QGroupBox>
#include <QLabel>

#include "engine/admin/colours/ui/ColorPickBtnCtrl.h"
#include "engine/admin/colours/ui/PlayButtonSetUp.h"
#include "engine/playbyplay/ui/PlayEntryButton.h"
#include "engine/ui/buttons/ButtonST.h"
#include "engine/ui/dialogs/BannerImage.h"
#include "engine/ui/dialogs/EngineBanner.h"
#include "platform/ui/qt/NamedControl.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

constexpr int kDefaultBannerHeight = 60;
// Released background and text come first, then pressed background and text; loading, restoring
// and storing all follow this order.
constexpr uint8_t kIndexOrder[] = {2, 3, 0, 1};

// Makes a raised button for display: it takes no keyboard focus, cannot become the default button
// and has no click handler connected.
CTavrixButtonST* MakeSample(QWidget* parent, int id, const char* text, const QRect& place) {
  auto* sample = Named(new CTavrixButtonST(parent), id);
  sample->setText(text);
  sample->SetFlat(false);
  sample->setAutoDefault(false);
  sample->setFocusPolicy(Qt::NoFocus);
  sample->setGeometry(place);
  return sample;
}

}  // namespace

// The initialiser gives each picker its id, team and index, as in {6618, false, 2} for the guest's
// released background. The loops below then create the widgets, and the samples must exist before
// colours are loaded.
CTavrixDlgColorPickerTmButton::CTavrixDlgColorPickerTmButton(QWidget* parent)
    : QDialog(parent),
      m_pickers{{{6376, false, 1}, {6615, false, 0}, {6377, false, 3}, {6618, false, 2},
                 {6378, true, 1}, {6620, true, 0}, {6379, true, 3}, {6622, true, 2}}} {
  setObjectName(QString::number(IDD));
  setWindowTitle("Dialog");
  resize(600, 330);
  // Guest on the left, home on the right; per team the pressed then the released state.
  for (int team = 0; team < 2; ++team) {
    const bool home = team == 1;
    auto* box = new QGroupBox(home ? "Home Team Button" : "Guest Team Button", this);
    box->setGeometry(10 + team * 295, 4, 285, 270);
    for (int state = 0; state < 2; ++state) {
      auto* group = new QGroupBox(state == 0 ? "Selected (Depressed)" : "Not Selected", box);
      group->setGeometry(10, 22 + state * 122, 180, 114);
      for (int kind = 0; kind < 2; ++kind) {
        // Text first, then background; the pressed state has indexes 1 and 0, the released 3 and 2.
        const uint8_t index = static_cast<uint8_t>(state * 2 + (kind == 0 ? 1 : 0));
        // Exactly one entry matches each combination, so every m_pPicker gets set. Team 1, state
        // 1, kind 1 gives index 2 for home, which is id 6622.
        for (SPicker& picker : m_pickers) {
          if (picker.m_bHome != home || picker.m_nIndex != index) continue;
          (new QLabel(kind == 0 ? "Text:" : "Background:", group))->setGeometry(10, 24 + kind * 34, 90, 22);
          picker.m_pPicker = new CColorPickBtnCtrl(
              picker.m_nId, [this](uint32_t colour, int id) { OnColourChosen(colour, id); }, group);
          picker.m_pPicker->setGeometry(105, 20 + kind * 34, 50, 30);
        }
      }
    }
  }
  const char* guest = "Guest";
  const char* homeText = "Home";
  // The samples are children of the dialog, so they use its coordinates: the guest's state boxes
  // end at 10 + 10 + 180 = 200 and the samples start at 210. They are made after the team boxes
  // because later siblings are drawn on top.
  m_pGuestSelected = MakeSample(this, kGuestSelected, guest, QRect(210, 66, 75, 30));
  m_pGuestNotSelected = MakeSample(this, kGuestNotSelected, guest, QRect(210, 188, 75, 30));
  m_pHomeSelected = MakeSample(this, kHomeSelected, homeText, QRect(505, 66, 75, 30));
  m_pHomeNotSelected = MakeSample(this, kHomeNotSelected, homeText, QRect(505, 188, 75, 30));
  auto* restore = Named(new QPushButton("Restore Defaults", this), kRestoreDefaults);
  auto* ok = Named(new QPushButton("OK", this), 1);
  auto* cancel = Named(new QPushButton("Cancel", this), 2);
  restore->setGeometry(240, 288, 130, 30);
  ok->setGeometry(380, 288, 100, 30);
  cancel->setGeometry(490, 288, 100, 30);
  restore->setAutoDefault(false);
  cancel->setAutoDefault(false);
  ok->setDefault(true);

  uint32_t colour = 0;
  for (uint8_t index : kIndexOrder) {
    for (SPicker& picker : m_pickers) {
      if (picker.m_nIndex != index) continue;
      (picker.m_bHome ? CTavrixButtonST::GetRegColorHTM : CTavrixButtonST::GetRegColorGTM)(index, &colour);
      ShowColour(picker, colour);
    }
  }
  // Only a checked sample shows the pressed colours, so one per team stays pressed.
  m_pGuestSelected->SetCheck(1);
  m_pHomeSelected->SetCheck(1);

  m_images.append(EngineBannerImage());
  UTavrixEngineBanner::SetUp(m_banner, *this, "Customize the TEAM POSSESSION button colors",
                             "This screen allows you to change the color of the TEAM buttons.  You can change the "
                             "text and background color for both team's buttons.",
                             m_images, kDefaultBannerHeight);
  setFixedSize(size());

  connect(restore, &QPushButton::clicked, this, [this] { platform::RunGuarded([this] { OnRestoreDefaults(); }); });
  connect(ok, &QPushButton::clicked, this, [this] { platform::RunGuarded([this] { OnOK(); }); });
  connect(cancel, &QPushButton::clicked, this, [this] { platform::RunGuarded([this] { OnCancel(); }); });
}

// Maps the four indexes of a team to its two samples: the two pressed ones share one, any other
// index gives the released sample.
CTavrixButtonST* CTavrixDlgColorPickerTmButton::Sample(bool home, uint8_t index) const {
  const bool selected = index == CTavrixButtonST::BTNST_COLOR_BK_IN || index == CTavrixButtonST::BTNST_COLOR_FG_IN;
  if (home) return selected ? m_pHomeSelected : m_pHomeNotSelected;
  return selected ? m_pGuestSelected : m_pGuestNotSelected;
}

// Setting both keeps the display equal to what OnOK will store, since that reads the picker and
// not the sample.
void CTavrixDlgColorPickerTmButton::ShowColour(SPicker& picker, uint32_t colour) {
  picker.m_pPicker->SetColour(colour);
  Sample(picker.m_bHome, picker.m_nIndex)->SetColor(picker.m_nIndex, colour, true);
}

// The picker has already taken the colour, so only its sample is updated: id 6622 changes index 2
// of m_pHomeNotSelected.
void CTavrixDlgColorPickerTmButton::OnColourChosen(uint32_t colour, int id) {
  for (SPicker& picker : m_pickers)
    if (picker.m_nId == id) Sample(picker.m_bHome, picker.m_nIndex)->SetColor(picker.m_nIndex, colour, true);
}

// Both teams share one set of defaults, so each colour read is shown on two pickers. Nothing is
// stored until OnOK.
void CTavrixDlgColorPickerTmButton::OnRestoreDefaults() {
  uint32_t colour = 0;
  for (uint8_t index : kIndexOrder) {
    CTavrixButtonST::GetDefaultColor(index, &colour);
    for (SPicker& picker : m_pickers)
      if (picker.m_nIndex == index) ShowColour(picker, colour);
  }
}

// Writes the home team's four colours, then the guest's, whether changed or not. The open game is
// set up afterwards, so that it finds the new values.
void CTavrixDlgColorPickerTmButton::OnOK() {
  for (bool home : {true, false})
    for (uint8_t index : kIndexOrder)
      for (const SPicker& picker : m_pickers)
        if (picker.m_bHome == home && picker.m_nIndex == index)
          (home ? CTavrixButtonST::SetRegColorHTM : CTavrixButtonST::SetRegColorGTM)(index,
                                                                                       picker.m_pPicker->GetColour());
  SetUpOpenGameButtons();
  done(QDialog::Accepted);
}

void CTavrixDlgColorPickerTmButton::OnCancel() {
  CTavrixPlayEntryButton::SetSetUpButtonActive(0);
  done(QDialog::Rejected);
}
