/*
 * Lets the user pick a season, an output format and either a school's team or a conference, then
 * has m_export write the season-to-date file. Choosing a season refills both lists. Nearly every
 * change ends in UpdateControls, which passes the current selection to m_export and shows what it
 * answers: which controls are enabled, the format and the path. m_export thus holds the state
 * between calls, and OnExport relies on the last update.
 */
#include "engine/admin/ui/DlgExportSeasonToDate.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "engine/database/lists/ui/ItemSelection.h"
#include "engine/foundation/ui/FolderDialog.h"
#include "engine/ui/dialogs/BannerImage.h"
#include "engine/ui/dialogs/EngineBanner.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

constexpr int kBannerHeight = 70;
// Stands both for a combo without a current row and, in OnExport, for an export that is not a
// conference's.
constexpr uint32_t kNoSelection = 0;

// Returns the widget under its own type, so a control can be created, named and placed within a
// member initialiser.
template <typename Widget>
Widget* Placed(Widget* widget, const QString& name, int x, int y, int width, int height) {
  widget->setObjectName(name);
  widget->setGeometry(x, y, width, height);
  return widget;
}

QString WithoutMnemonic(QString text) { return text.remove('&'); }

QLabel* Label(QWidget* parent, const char* text, int x, int y, int width, int height = 18) {
  auto* label = Placed(new QLabel(text, parent), WithoutMnemonic(text), x, y, width, height);
  label->setWordWrap(true);
  return label;
}

void Group(QWidget* parent, const char* title, int x, int y, int width, int height) {
  // The radio buttons and combos are created before the group boxes, and later siblings lie on
  // top. Lowering the box puts it behind them, so it does not cover them or take their clicks.
  Placed(new QGroupBox(title, parent), title, x, y, width, height)->lower();
}

// The entries sorted by text, as the sorted combo boxes show them.
void FillSorted(QComboBox* combo, ListEntries entries) {
  // Works on its own copy of the entries, so the caller's list keeps its order. The first row is
  // then selected; an empty list stays without a current row, which SelectedId reports as
  // kNoSelection.
  SortByText(entries);
  const QSignalBlocker blocker(combo);
  FillWithEntries(combo, entries);
  if (combo->count()) combo->setCurrentIndex(0);
}

}  // namespace

CTavrixDlgExportSeasonToDate::CTavrixDlgExportSeasonToDate(QWidget* parent)
    : QDialog(parent),
      m_pSeasons(Placed(new QComboBox(this), "6398", 10, 28, 285, 24)),
      m_pText(Placed(new QRadioButton("Tavrix Text", this), "6589", 320, 28, 120, 20)),
      m_pNcaaXml(Placed(new QRadioButton("NCAA XML", this), "6590", 450, 28, 130, 20)),
      m_pSchool(Placed(new QRadioButton("&School Season To Date", this), "6396", 20, 86, 265, 20)),
      m_pConference(Placed(new QRadioButton("&Conference Season To Date", this), "6397", 315, 86, 265, 20)),
      m_pTeams(Placed(new QComboBox(this), "6399", 20, 190, 265, 24)),
      m_pConferences(Placed(new QComboBox(this), "6400", 315, 190, 265, 24)),
      m_pPath(Placed(new QLabel(this), "6395", 10, 232, 580, 40)),
      m_pChangeDirectory(Placed(new QPushButton("C&hange Directory...", this), "6402", 10, 282, 170, 28)),
      m_pExport(Placed(new QPushButton("&Export", this), "6401", 330, 282, 120, 28)),
      m_pDone(Placed(new QPushButton("&Done", this), "1", 470, 282, 120, 28)),
      m_pFormats(new QButtonGroup(this)),
      m_pModes(new QButtonGroup(this)) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Export Season Statistics");
  resize(600, 320);
  Label(this, "Select Season", 10, 10, 285);
  Group(this, "Select File Output Format", 305, 6, 285, 52);
  Group(this, "School's Season To Date", 10, 64, 285, 160);
  Group(this, "Conference's Season To Date", 305, 64, 285, 160);
  Label(this, "Select this option, if you are a school trying to export their season-to-date stats to the conference.",
        20, 110, 265, 56);
  Label(this,
        "Select this option, if you are a conference trying to export the season-to-date stats for all of your teams "
        "to the league.",
        315, 110, 265, 56);
  Label(this, "Select Team", 20, 170, 265);
  Label(this, "Select Conference", 315, 170, 265);
  m_pPath->setAlignment(Qt::AlignCenter);
  m_pPath->setWordWrap(true);
  m_pPath->setTextFormat(Qt::PlainText);
  m_pDone->setDefault(true);
  // The button ids are the export's own constants, so checkedId() can go to m_export.Update
  // without translation.
  m_pFormats->addButton(m_pText, CTavrixExportSeasonToDate::kTextFormat);
  m_pFormats->addButton(m_pNcaaXml, CTavrixExportSeasonToDate::kNcaaXmlFormat);
  m_pModes->addButton(m_pSchool, CTavrixExportSeasonToDate::kSchoolMode);
  m_pModes->addButton(m_pConference, CTavrixExportSeasonToDate::kConferenceMode);
  // Both groups need a checked button from the start, since checkedId() gives -1 when none is.
  m_pText->setChecked(true);
  m_pSchool->setChecked(true);

  m_images.append(EngineBannerImage());
  UTavrixEngineBanner::SetUp(m_banner, *this, "Report stats to a Conference or League office",
                             "Click Export to create a file containing all of the cumulative season stats. Then email "
                             "the file to your appropriate contact person.  Hint: Change the location of where the "
                             "file is created by clicking the Change Directory button.",
                             m_images, kBannerHeight);
  setFixedSize(size());

  // activated and idClicked come only from the user's actions. UpdateControls can therefore set a
  // radio button, and FillSorted a row, without being called again through these links.
  platform::ConnectGuarded(m_pSeasons, &QComboBox::activated, this, &CTavrixDlgExportSeasonToDate::OnSelchangeSeason);
  platform::ConnectGuarded(m_pTeams, &QComboBox::activated, this, &CTavrixDlgExportSeasonToDate::UpdateControls);
  platform::ConnectGuarded(m_pConferences, &QComboBox::activated, this, &CTavrixDlgExportSeasonToDate::UpdateControls);
  platform::ConnectGuarded(m_pFormats, &QButtonGroup::idClicked, this, &CTavrixDlgExportSeasonToDate::UpdateControls);
  platform::ConnectGuarded(m_pModes, &QButtonGroup::idClicked, this, &CTavrixDlgExportSeasonToDate::UpdateControls);
  platform::ConnectGuarded(m_pChangeDirectory, &QPushButton::clicked, this,
                           &CTavrixDlgExportSeasonToDate::OnChangeDirectory);
  platform::ConnectGuarded(m_pExport, &QPushButton::clicked, this, &CTavrixDlgExportSeasonToDate::OnExport);
  connect(m_pDone, &QPushButton::clicked, this, &QDialog::accept);

  platform::RunGuarded([this] {
    const platform::StringArray seasons = CTavrixExportSeasonToDate::GetSeasons();
    const QSignalBlocker blocker(m_pSeasons);
    for (const std::string& season : seasons) m_pSeasons->addItem(QString::fromStdString(season));
    // Setting the index in code does not emit activated, so the handler is called directly to load
    // the first season's teams and conferences.
    m_pSeasons->setCurrentIndex(CTavrixExportSeasonToDate::GetStartSeason(seasons));
    OnSelchangeSeason();
  });
}

int CTavrixDlgExportSeasonToDate::DoModal() { return platform::RunModalDialog(*this); }

uint32_t CTavrixDlgExportSeasonToDate::SelectedId(const QComboBox* combo) const {
  return combo->currentIndex() < 0 ? kNoSelection : GetItemData(combo, combo->currentIndex());
}

// Without a current season the lists are left alone, but the controls are still updated so that
// the buttons and the path text match.
void CTavrixDlgExportSeasonToDate::OnSelchangeSeason() {
  if (m_pSeasons->currentIndex() >= 0) {
    ListEntries teams;
    ListEntries conferences;
    m_export.SelectSeason(m_pSeasons->currentText().toStdString(), teams, conferences);
    FillSorted(m_pTeams, teams);
    FillSorted(m_pConferences, conferences);
  }
  UpdateControls();
}

// m_export makes the decisions and this method only shows them, so a rule about what may be
// exported belongs there.
void CTavrixDlgExportSeasonToDate::UpdateControls() {
  const CTavrixExportSeasonToDate::SControls controls =
      m_export.Update(m_pModes->checkedId(), m_pFormats->checkedId(), SelectedId(m_pTeams), SelectedId(m_pConferences));
  m_pNcaaXml->setEnabled(controls.m_bNcaaXmlEnabled);
  // The export may answer with the text format although NCAA XML was checked. Moving the radio
  // button keeps the next checkedId() equal to the format in use.
  if (controls.m_nFormat == CTavrixExportSeasonToDate::kTextFormat) m_pText->setChecked(true);
  m_pTeams->setEnabled(controls.m_bTeamEnabled);
  m_pConferences->setEnabled(controls.m_bConferenceEnabled);
  m_pExport->setEnabled(controls.m_bExportEnabled);
  m_pPath->setText(QString::fromStdString(controls.m_sPathText));
}

// Cancel leaves the folder as it was. After a new choice the controls are updated, because the
// path text is worked out from the folder.
void CTavrixDlgExportSeasonToDate::OnChangeDirectory() {
  CFolderDialog folder("Export file to...", m_export.GetFolder(), this, CFolderDialog::BIF_RETURNONLYFSDIRS);
  if (folder.DoModal() != platform::IDOK) return;
  m_export.SetFolder(folder.GetFolderPath());
  UpdateControls();
}

void CTavrixDlgExportSeasonToDate::OnExport() {
  // Only the conference id is passed, or 0 in school mode. The team, format and folder are those
  // m_export received earlier, so a new control that affects the export must also call
  // UpdateControls.
  m_export.Export(m_pConference->isChecked() ? SelectedId(m_pConferences) : kNoSelection);
}
