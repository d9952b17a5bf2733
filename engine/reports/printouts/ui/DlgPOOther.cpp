/*
 * Holds the options that apply to a whole set of print-outs: target folder, titles, combined
 * output, logo and web linking. ShowCollection fills the controls from CVxRegistry and
 * SaveCollection writes them back under a given name. Between the two calls the controls
 * themselves hold the state, with m_strWebLogo as the one value kept outside them. The two Change
 * buttons therefore only alter a label, and a choice is stored when the collection is saved.
 */
#include "engine/reports/printouts/ui/DlgPOOther.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/ui/FolderDialog.h"
#include "engine/reports/printouts/POTargetFolder.h"
#include "engine/reports/printouts/ui/POLogoFile.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Builds the controls at fixed positions. The texts and ticks given here are only a start;
// ShowCollection replaces them.
CTavrixDlgPOOther::CTavrixDlgPOOther(QWidget* parent) : CTavrixPOPage(parent) {
  auto* folderBox = new QGroupBox("Target Directory", this);
  folderBox->setGeometry(8, 4, 476, 62);
  m_pTarget = NamedControl(new QLabel("C:\\Corvalen\\", folderBox), kTargetFolder);
  m_pTarget->setGeometry(10, 18, 456, 16);
  auto* changeTarget = NamedControl(new QPushButton("Change Target Directory", folderBox), kChangeTarget);
  changeTarget->setGeometry(10, 36, 170, 22);

  auto* titlesBox = new QGroupBox("Report Titles", this);
  titlesBox->setGeometry(8, 70, 476, 122);
  for (int i = 0; i < 3; ++i) {
    // The control ids count up from kTitle1, so the ids of the three titles have to stay
    // consecutive.
    m_pTitles[i] = NamedControl(new QLineEdit(titlesBox), kTitle1 + i);
    // The tops come to 20, 48 and 90: the extra 14 for the last edit make room for the label
    // placed at 74.
    m_pTitles[i]->setGeometry(10, 20 + 28 * i + (i == 2 ? 14 : 0), 456, 22);
  }
  auto* lastLine = new QLabel("Last Line Commonly used for 'As Of Date'", titlesBox);
  lastLine->setGeometry(10, 74, 456, 14);

  auto* webBox = new QGroupBox("Web Linking", this);
  webBox->setGeometry(336, 196, 148, 80);
  const char* levels[] = {"&None", "&Minimal", "Ma&ximum"};
  for (int i = 0; i < 3; ++i) {
    // The button's index is also the stored web link level, 0 to 2, so the order of the captions
    // must not change alone.
    m_pWebLink[i] = NamedControl(new QRadioButton(levels[i], webBox), kNone + i);
    m_pWebLink[i]->setGeometry(10, 18 + 20 * i, 120, 18);
  }
  // Hidden, but its buttons are still set and read, so a stored level passes through loading and
  // saving.
  webBox->hide();

  m_pShowName = NamedControl(new QCheckBox("Show Report Name", this), kShowReportName);
  m_pShowName->setGeometry(16, 200, 200, 20);
  m_pCombined = NamedControl(new QCheckBox("Output as Combined", this), kCombined);
  m_pCombined->setGeometry(16, 222, 200, 20);
  m_pPageBreaks = NamedControl(new QCheckBox("Force Page Breaks", this), kPageBreaks);
  m_pPageBreaks->setGeometry(36, 244, 200, 20);
  m_pPageBreaks->setEnabled(false);

  auto* logoBox = new QGroupBox("Logo", this);
  logoBox->setGeometry(8, 270, 476, 84);
  m_pUseLogo = NamedControl(new QCheckBox("Use Logo Image File (PNG, JPG)", logoBox), kUseLogo);
  m_pUseLogo->setGeometry(10, 18, 300, 20);
  m_pLogoPath = NamedControl(new QLabel(logoBox), kLogoPath);
  m_pLogoPath->setGeometry(10, 40, 456, 16);
  auto* changeLogo = NamedControl(new QPushButton("Change Logo File", logoBox), kChangeLogo);
  changeLogo->setGeometry(10, 58, 170, 22);

  // Keeps Enter in a title edit from pressing one of these buttons when the page sits in a dialog.
  // The search also reaches buttons inside the group boxes and must come after all of them are
  // created.
  for (auto* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
  platform::ConnectGuarded(m_pCombined, &QCheckBox::clicked, this, [this] { OnCombinedClicked(); });
  platform::ConnectGuarded(changeTarget, &QPushButton::clicked, this, [this] { OnChangeTargetDirectory(); });
  platform::ConnectGuarded(changeLogo, &QPushButton::clicked, this, [this] { OnChangeLogoFile(); });
}

// An empty name shows the application folder and leaves the options off and the titles blank. For
// a named collection, a folder that is missing or empty is replaced by the default one.
void CTavrixDlgPOOther::ShowCollection(const std::string& name) {
  CVxRegistry settings;
  std::string folder, logo;
  platform::StringArray titles;
  int showName = 0, combined = 0, pageBreaks = 0, useLogo = 0;
  uint32_t webLink = 0;
  if (name.empty()) {
    folder = GTavrixNameGenerator::GetCommonTavrixAppPath().string();
  } else {
    if (!settings.PoGetTargetFolder(folder, name) || folder.empty()) folder = UTavrixPOTargetFolder::Default();
    settings.PoGetTitles(titles, name);
    settings.PoGetShowReportName(&showName, name);
    settings.PoGetCombinedOutputOption(&combined, name);
    settings.PoGetForcePageBreakOption(&pageBreaks, name);
    settings.PoGetImageEnabled(useLogo, name);
    settings.PoGetImageFilePath(logo, name);
    settings.PoGetWebLinkLevel(&webLink, name);
    // The level is used below as an index into three buttons, so a stored value such as 3 falls
    // back to 0.
    if (webLink > 2) webLink = 0;
  }
  m_pTarget->setText(Q(folder));
  // The stored list may hold fewer than three titles; a missing or empty one is shown as a single
  // blank.
  for (int i = 0; i < 3; ++i)
    m_pTitles[i]->setText(i < static_cast<int>(titles.size()) && !titles[i].empty() ? Q(titles[i]) : " ");
  m_pShowName->setChecked(showName);
  m_pCombined->setChecked(combined);
  m_pPageBreaks->setChecked(pageBreaks);
  m_pUseLogo->setChecked(useLogo);
  m_pLogoPath->setText(Q(logo));
  m_pWebLink[webLink]->setChecked(true);
  // Reset for every collection and not read from the settings, so the next save writes this blank.
  m_strWebLogo = " ";
}

void CTavrixDlgPOOther::SaveCollection(const std::string& name) {
  CVxRegistry settings;
  std::string folder = m_pTarget->text().toStdString();
  settings.PoSetTargetFolder(folder, name);
  platform::StringArray titles;
  // Three entries are written even when blank, so a title's place in the list matches its edit.
  for (QLineEdit* title : m_pTitles) titles.push_back(title->text().toStdString());
  settings.PoSetTitles(titles, name);
  settings.PoSetShowReportName(m_pShowName->isChecked(), name);
  settings.PoSetCombinedOutputOption(m_pCombined->isChecked(), name);
  settings.PoSetForcePageBreakOption(m_pPageBreaks->isChecked(), name);
  uint32_t webLink = 0;
  // The radio buttons exclude one another, so at most one index is found; with none checked the
  // level stays 0.
  for (uint32_t i = 0; i < 3; ++i)
    if (m_pWebLink[i]->isChecked()) webLink = i;
  settings.PoSetWebLinkLevel(&webLink, name);
  settings.PoSetWebLogo(m_strWebLogo, name);
  settings.PoSetImageEnabled(m_pUseLogo->isChecked() ? 1 : 0, name);
  settings.PoSetImageFilePath(m_pLogoPath->text().toStdString(), name);
}

// Page breaks can be chosen only for combined output. The tick itself is left alone when the box
// is disabled, and SaveCollection stores it as it stands.
void CTavrixDlgPOOther::OnCombinedClicked() { m_pPageBreaks->setEnabled(m_pCombined->isChecked()); }

void CTavrixDlgPOOther::OnChangeTargetDirectory() {
  CFolderDialog dialog("Select the target directory.  Where the report files will be saved...",
                       m_pTarget->text().toStdString(), this);
  // Any other way of closing the dialog keeps the folder shown.
  if (dialog.DoModal() != platform::IDOK) return;
  m_pTarget->setText(Q(UTavrixPOTargetFolder::WithSeparator(dialog.GetFolderPath())));
}

// Asks for an existing file and lets UTavrixPOLogoFile judge it. Both cancelling and a refusal,
// which is shown as a message, leave the old path in place.
void CTavrixDlgPOOther::OnChangeLogoFile() {
  platform::SFileDialog question;
  question.m_bOpen = true;
  question.m_sFilter = "Image Files (*.png;*.jpg;*.jpeg;*.gif)|*.png;*.jpg;*.jpeg;*.gif||";
  question.m_ulFlags = platform::OFN_FILEMUSTEXIST;
  const std::optional<std::string> chosen = platform::RunFileDialog(question);
  if (!chosen) return;
  // An empty text means the file is accepted; otherwise it is the message for the user.
  const std::string refusal = UTavrixPOLogoFile::Refusal(*chosen);
  if (!refusal.empty()) {
    platform::ShowMessage(refusal, {}, platform::MB_OK);
    return;
  }
  m_pLogoPath->setText(Q(*chosen));
}
