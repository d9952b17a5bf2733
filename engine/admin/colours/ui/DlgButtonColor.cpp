/*
 * Edits eight play-button colours and one flat flag on sample buttons, and writes them to the
 * settings only on OK. Every colour is addressed by group (normal or special) and index: 0 pressed
 * background, 1 pressed text, 2 released background, 3 released text. The pickers hold the pending
 * colours and the two button sets show them on the samples, so both must exist before the first
 * ShowColour. Clicks and hotkeys both end in OnSampleCommand, and every way of closing ends in
 * done().
 */
#include "engine/admin/colours/ui/DlgButtonColor.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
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

// The ampersand in a caption marks the underlined letter, while m_chKey is the hotkey given to the
// button. A key may occur once per group: B is both Bunt and Bobble, and Shift tells them apart.
struct SSample {
  int m_nId;
  const char* m_pCaption;
  char m_chKey;
};

// In table order: the ten normal samples, five to a row, then the eight
// special ones, four to a row; the play number is the position from 1.
constexpr SSample kSamples[CTavrixDlgButtonColor::kSampleCount] = {
    {6388, "&Single", 'S'},       {6352, "&Double", 'D'},          {6353, "&Triple", 'T'},
    {6354, "&Homerun", 'H'},      {6355, "&Error", 'E'},           {6356, "&Fly Out", 'F'},
    {6357, "&Pop Out", 'P'},      {6358, "&Line Out", 'L'},        {6359, "&Ground Out", 'G'},
    {6360, "&Bunt", 'B'},         {6361, "&Bobble", 'B'},          {6362, "&Dropped Fly", 'D'},
    {6363, "Dropped &Pop Up", 'P'}, {6364, "Dropped &Foul Ball", 'F'}, {6365, "&Missed Catch", 'M'},
    {6366, "Misplayed &Grounder", 'G'}, {6367, "&Obstruction", 'O'}, {6368, "&Wild Throw", 'W'},
};
// These bounds must cover exactly the special rows of kSamples, because IsSpecialId decides a
// sample's group from its id alone.
constexpr int kFirstSpecialId = 6361;
constexpr int kLastSpecialId = 6368;
// The order in which the colours are read and stored.
constexpr uint8_t kIndexOrder[] = {2, 3, 0, 1};

// The banner's own height when a dialog asks for none.
constexpr int kDefaultBannerHeight = 60;

// Both ends count as special. The upper bound matters because Single, a normal sample, has id
// 6388, above the whole special range.
bool IsSpecialId(int id) { return id >= kFirstSpecialId && id <= kLastSpecialId; }

}  // namespace

CTavrixDlgButtonColor::CTavrixDlgButtonColor(QWidget* parent)
    : QDialog(parent),
      m_pFlat(Named(new QCheckBox("Flat Button Style", this), kFlatStyle)),
      m_pNormalPlaceholder(Named(new QWidget(this), kNormalPlaceholder)),
      m_pSpecialPlaceholder(Named(new QWidget(this), kSpecialPlaceholder)) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Set Play Entry Button Colors");
  // The mode is shared by all play buttons, not kept per dialog, so done() and the destructor both
  // switch it off again.
  CTavrixPlayEntryButton::SetSetUpButtonActive(1);
  resize(660, 510);
  BuildPickers();
  m_pNormalPlaceholder->setGeometry(10, 248, 640, 84);
  m_pSpecialPlaceholder->setGeometry(10, 338, 640, 84);
  // The placeholders only supply rectangles for laying out the samples; a hidden widget keeps its
  // geometry.
  m_pNormalPlaceholder->hide();
  m_pSpecialPlaceholder->hide();
  m_pFlat->setGeometry(10, 438, 200, 22);
  auto* restore = Named(new QPushButton("Restore Defaults", this), kRestoreDefaults);
  auto* ok = Named(new QPushButton("OK", this), 1);
  auto* cancel = Named(new QPushButton("Cancel", this), 2);
  restore->setGeometry(300, 470, 130, 30);
  ok->setGeometry(440, 470, 100, 30);
  cancel->setGeometry(550, 470, 100, 30);
  // Push buttons in a dialog are auto-default unless told otherwise and would take Enter when
  // focused. With it off on these two, Enter there goes to OK.
  restore->setAutoDefault(false);
  cancel->setAutoDefault(false);
  ok->setDefault(true);
  BuildSamples();

  uint32_t colour = 0;
  for (uint8_t index : kIndexOrder) {
    CTavrixButtonST::GetRegColor(index, &colour);
    ShowColour(false, index, colour);
    CTavrixButtonST::GetRegColorSpecial(index, &colour);
    ShowColour(true, index, colour);
  }
  // The flag goes to both sets and the box, so all three agree from the start.
  int flat = 1;
  CTavrixButtonST::GetRegFlat(&flat);
  m_normal.SetFlat(flat);
  m_special.SetFlat(flat);
  m_pFlat->setChecked(flat != 0);
  // Equal widths, no gap, 2 pixels inside the placeholders' top and bottom.
  m_normal.SetRowRect(m_pNormalPlaceholder->geometry(), 1, 0, 2);
  m_special.SetRowRect(m_pSpecialPlaceholder->geometry(), 1, 0, 2);
  // One sample per group starts pressed, so the pressed and released colours are both visible.
  // Position 10 is Bobble, the first special sample.
  m_samples[0]->SetCheck(1);
  m_samples[kNormalSamples]->SetCheck(1);

  m_images.append(EngineBannerImage());
  UTavrixEngineBanner::SetUp(m_banner, *this, "Customize the button colors in play-by-play mode",
                             "This screen allows you to change the look of the buttons.  You can change the text and "
                             "background color for buttons.  Also, you can choose between a normal or flat button "
                             "appearance.",
                             m_images, kDefaultBannerHeight);
  // The size is read after the banner is set up, so any resizing done there is kept.
  setFixedSize(size());

  // The clicked signal comes from the user only; setChecked in code does not send it, so
  // OnRestoreDefaults has to update the sets itself.
  connect(m_pFlat, &QCheckBox::clicked, this, [this] { platform::RunGuarded([this] { OnFlatStyle(); }); });
  connect(restore, &QPushButton::clicked, this, [this] { platform::RunGuarded([this] { OnRestoreDefaults(); }); });
  connect(ok, &QPushButton::clicked, this, [this] { platform::RunGuarded([this] { OnOK(); }); });
  connect(cancel, &QPushButton::clicked, this, [this] { platform::RunGuarded([this] { OnCancel(); }); });
  // Filtering the whole application catches keys before the focused child gets them. It comes last
  // because eventFilter uses every entry of m_samples.
  qApp->installEventFilter(this);
}

// The filter comes off while the members still exist. Set-up mode is cleared here as well for a
// dialog destroyed without passing through done().
CTavrixDlgButtonColor::~CTavrixDlgButtonColor() {
  qApp->removeEventFilter(this);
  CTavrixPlayEntryButton::SetSetUpButtonActive(0);
}

// Fills the eight m_pickers entries, two groups of two states of two kinds. A slot is sub * 2 +
// kind: the special group's released text is slot 2, which gives id 6373 and colour index 3.
void CTavrixDlgButtonColor::BuildPickers() {
  struct SGroup {
    const char* m_pTitle;
    bool m_bSpecial;
    int m_ids[4];  // selected text, selected background, not-selected text, not-selected background
    int m_nLeft;
  };
  static constexpr SGroup kGroups[] = {{"Normal Play Entry Buttons", false, {6376, 6375, 6370, 6371}, 10},
                                       {"Special Play Entry Buttons", true, {6377, 6378, 6373, 6372}, 335}};
  // Translates a slot to its colour index; slots put text before background, while the indexes
  // have background first.
  static constexpr uint8_t kIndexes[] = {1, 0, 3, 2};
  size_t picker = 0;
  for (const SGroup& group : kGroups) {
    auto* box = new QGroupBox(group.m_pTitle, this);
    box->setGeometry(group.m_nLeft, 4, 315, 236);
    int top = 26;
    if (group.m_bSpecial) {
      auto* note = new QLabel(
          "In some sports there are special buttons (like Errors in Baseball) that need Shift+'X' to be used as the "
          "hotkey instead of simply pressing 'X'.\nThese keys are easily recognized with this color.",
          box);
      note->setWordWrap(true);
      note->setGeometry(10, 20, 295, 70);
      // The note ends at 90, so the state boxes start below it and are lower: the second runs from
      // 92 + 70 = 162 to 228, inside the 236 high group.
      top = 92;
    }
    for (int sub = 0; sub < 2; ++sub) {
      auto* state = new QGroupBox(sub == 0 ? "Selected (Depressed) Buttons" : "Buttons NOT Selected", box);
      state->setGeometry(10, top + sub * (group.m_bSpecial ? 70 : 100), 295, group.m_bSpecial ? 66 : 92);
      for (int kind = 0; kind < 2; ++kind) {
        const int slot = sub * 2 + kind;
        auto* label = new QLabel(kind == 0 ? "Text:" : "Background:", state);
        label->setGeometry(10 + kind * 145, 28, 80, 22);
        auto* button = new CColorPickBtnCtrl(
            group.m_ids[slot], [this](uint32_t colour, int id) { OnColourChosen(colour, id); }, state);
        // The short "Text:" label lets its picker sit 40 further left: 90 - 40 = 50, against 90 +
        // 145 = 235 for the background.
        button->setGeometry(90 + kind * 145 - (kind == 0 ? 40 : 0), 24, 50, 30);
        m_pickers[picker++] = {group.m_ids[slot], group.m_bSpecial, kIndexes[slot], button};
      }
    }
  }
}

void CTavrixDlgButtonColor::BuildSamples() {
  for (int i = 0; i < kSampleCount; ++i) {
    const SSample& sample = kSamples[i];
    auto* button = Named(new CTavrixPlayEntryButton(this), sample.m_nId);
    button->AddPlayTypes(i + 1, 1);
    button->SetButtonText(sample.m_pCaption, sample.m_pCaption);
    button->SetChar(sample.m_chKey);
    const bool special = i >= kNormalSamples;
    if (special) {
      // Needing Shift keeps the special hotkeys apart from normal ones with the same letter.
      button->SetVirtualKey(CTavrixPlayEntryButton::VK_SHIFT);
      button->AddPlay(5, 1);
      button->AddPlay(2, 1);
    }
    // Rows count from the start of the group: Missed Catch has i = 14, so inGroup is 4 and 4 / 4
    // puts it in row 1, the second.
    const int inGroup = special ? i - kNormalSamples : i;
    (special ? m_special : m_normal).AddButton(button, special ? inGroup / 4 : inGroup / 5);
    connect(button, &QPushButton::clicked, this,
            [this, id = sample.m_nId] { platform::RunGuarded([&] { OnSampleCommand(id); }); });
    m_samples[i] = button;
  }
}

// Returns null if no picker matches. BuildPickers covers both groups with indexes 0 to 3, so
// callers use the result unchecked once it has run.
CColorPickBtnCtrl* CTavrixDlgButtonColor::Picker(bool special, uint8_t index) const {
  for (const SPicker& picker : m_pickers)
    if (picker.m_bSpecial == special && picker.m_nIndex == index) return picker.m_pPicker;
  return nullptr;
}

// Updates picker and samples together. OnOK stores what the picker holds, so a colour given to the
// set alone would be seen but not saved.
void CTavrixDlgButtonColor::ShowColour(bool special, uint8_t index, uint32_t colour) {
  Picker(special, index)->SetColour(colour);
  (special ? m_special : m_normal).SetColor(index, colour, true);
}

// The picker already holds the new colour, so only the samples need it. Id 6371 recolours the
// normal set at index 2; an unknown id changes nothing.
void CTavrixDlgButtonColor::OnColourChosen(uint32_t colour, int id) {
  for (const SPicker& picker : m_pickers)
    if (picker.m_nId == id) (picker.m_bSpecial ? m_special : m_normal).SetColor(picker.m_nIndex, colour, true);
}

void CTavrixDlgButtonColor::OnFlatStyle() {
  m_normal.SetFlat(m_pFlat->isChecked());
  m_special.SetFlat(m_pFlat->isChecked());
}

// Changes only what is shown; the defaults reach the settings when OnOK runs.
void CTavrixDlgButtonColor::OnRestoreDefaults() {
  uint32_t colour = 0;
  for (uint8_t index : kIndexOrder) {
    CTavrixButtonST::GetDefaultColor(index, &colour);
    ShowColour(false, index, colour);
    CTavrixButtonST::GetDefaultColorSpecial(index, &colour);
    ShowColour(true, index, colour);
  }
  m_pFlat->setChecked(true);
  m_normal.SetFlat(1);
  m_special.SetFlat(1);
}

// Works like a radio group: id 6363 presses Dropped Pop Up, releases the other seven special
// samples and leaves the ten normal ones alone. Repeating an id keeps its sample pressed.
void CTavrixDlgButtonColor::OnSampleCommand(int id) {
  const bool special = IsSpecialId(id);
  for (int i = 0; i < kSampleCount; ++i) {
    const int sampleId = kSamples[i].m_nId;
    if (IsSpecialId(sampleId) == special) m_samples[i]->SetCheck(sampleId == id ? 1 : 0);
  }
}

bool CTavrixDlgButtonColor::eventFilter(QObject* watched, QEvent* event) {
  // The filter sees events of every object in the application. The type check must precede the
  // cast, and the window check leaves out keys typed in other windows, such as the colour dialog.
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
      static_cast<QWidget*>(watched)->window() != this)
    return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  // Held keys and Ctrl combinations press no sample but still go on to the focused widget.
  if (key->isAutoRepeat() || (key->modifiers() & Qt::ControlModifier)) return false;
  const bool shift = key->modifiers() & Qt::ShiftModifier;
  for (int i = 0; i < kSampleCount; ++i) {
    if (!m_samples[i]->TranslateMsg(key->key(), shift)) continue;
    platform::RunGuarded([&] { OnSampleCommand(kSamples[i].m_nId); });
    break;
  }
  // Even a matched hotkey is passed on, so the focused widget and the dialog still handle the key.
  return false;
}

// Everything is stored before SetUpOpenGameButtons, which makes an open game's bar take up the
// stored colours.
void CTavrixDlgButtonColor::OnOK() {
  for (uint8_t index : kIndexOrder) CTavrixButtonST::SetRegColor(index, Picker(false, index)->GetColour());
  for (uint8_t index : kIndexOrder) CTavrixButtonST::SetRegColorSpecial(index, Picker(true, index)->GetColour());
  CTavrixButtonST::SetRegFlat(m_pFlat->isChecked() ? 1 : 0);
  SetUpOpenGameButtons();
  done(QDialog::Accepted);
}

// Nothing needs undoing, since choices live only in the widgets until OnOK. Escape and the
// window's close button arrive here through reject().
void CTavrixDlgButtonColor::OnCancel() { done(QDialog::Rejected); }

// Set-up mode ends before the base class hides the dialog and sends its finished signals, so their
// receivers already find it off.
void CTavrixDlgButtonColor::done(int result) {
  CTavrixPlayEntryButton::SetSetUpButtonActive(0);
  QDialog::done(result);
}
