/*
 * Lets the user narrow the competitions by season and team, then hands the selected one to
 * m_export for writing. DoModal fills the controls through OnInitDialog before the modal loop
 * starts. A new season refills the teams and then the competitions; a new team refills only the
 * competitions. Both paths end in OnSelchangeListExpCompetitions, which rebuilds the path label
 * and enables or disables Export. The label is more than display: its text is the path that
 * OnButtonExport passes on.
 */
#include "engine/interchange/ui/DlgExportCompetition.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "engine/database/lists/ui/RecordLists.h"
#include "platform/ui/qt/DialogUnits.h"
#include "engine/foundation/ui/FolderDialog.h"
#include "engine/ui/dialogs/BannerImage.h"
#include "engine/ui/dialogs/EngineBanner.h"
#include "engine/ui/lists/LBCompetition.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

constexpr int kBannerHeight = 75;
// A text's index is also its button's id in m_pFilters, and so the filter value that OnRadioFilter
// receives. The order must therefore follow the filter values of CTavrixExportCompetition.
constexpr const char* kFilterTexts[] = {"&All", "&Home", "A&way", "Ne&utral", "&Conference", "&Non-Conference",
                                        "&Other"};

QLabel* CentredText(QWidget* parent, const char* text, const QRect& geometry) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(geometry);
  return label;
}

QPushButton* Button(QWidget* parent, int id, const char* text, const QRect& geometry) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::number(id));
  button->setGeometry(geometry);
  // In a QDialog push buttons are auto-default, so a focused one would take the Enter key from
  // Export, the default button.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

CTavrixDlgExportCompetition::CTavrixDlgExportCompetition(QWidget* parent, const std::string& season,
                                                         const TTmID& team)
    : QDialog(parent),
      m_sSeasonName(season),
      m_tmStartTeam(team),
      m_pSeasons(new QComboBox(this)),
      m_pTeams(new QComboBox(this)),
      m_pComps(new CTavrixLBCompetition(this)),
      m_pFormats(new QComboBox(this)),
      m_pPath(new QLabel("Path:\\Path", this)),
      m_pFilters(new QButtonGroup(this)) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Export Competition");
  const UDialogUnits units(*this);
  resize(units.Size(342, 271));
  CentredText(this, "Select Season", units.Rect(185, 5, 150, 12));
  m_pSeasons->setObjectName(QString::number(IDC_COMBO_EXP_SEASON));
  m_pSeasons->setGeometry(units.Rect(185, 20, 150, 13));
  CentredText(this, "Select Team", units.Rect(185, 40, 150, 12));
  m_pTeams->setObjectName(QString::number(IDC_COMBO_EXP_TEAMS));
  m_pTeams->setGeometry(units.Rect(185, 55, 150, 13));
  CentredText(this, "Select Competition", units.Rect(10, 5, 160, 12));
  m_pComps->setObjectName(QString::number(IDC_LIST_EXP_COMPETITIONS));
  m_pComps->setSelectionMode(QAbstractItemView::SingleSelection);
  m_pComps->setGeometry(units.Rect(10, 20, 160, 230));
  auto* group = new QGroupBox("Export Competition", this);
  group->setGeometry(units.Rect(196, 171, 121, 55));
  m_pFormats->setObjectName(QString::number(IDC_COMBO_EXPORT));
  m_pFormats->setGeometry(units.Rect(211, 184, 91, 13));
  m_pExport = Button(this, IDC_BUTTON_EXPORT, "&Export", units.Rect(211, 203, 91, 16));
  m_pExport->setDefault(true);
  auto* directory = Button(this, IDC_BUTTON_EXP_PATH, "D&irectory...", units.Rect(185, 230, 70, 16));
  auto* done = Button(this, 1, "&Done", units.Rect(265, 230, 70, 16));
  Button(this, 2, "Cance&l", units.Rect(265, 150, 70, 15))->hide();
  m_pPath->setObjectName(QString::number(IDC_STATIC_EXP_PATH));
  m_pPath->setAlignment(Qt::AlignCenter);
  m_pPath->setGeometry(units.Rect(10, 255, 325, 15));
  // The filters do not work yet: their buttons and note stay hidden.
  for (int filter = 0; filter < 7; ++filter) {
    // Two buttons to a row: filter 5 gets column 5 % 2 = 1 and row 5 / 2 = 2, so it stands at x =
    // 185 + 80 = 265 and y = 89 + 28 = 117 dialog units.
    QPushButton* radio = Button(this, IDC_RADIO_EXP_ALL + filter, kFilterTexts[filter],
                                units.Rect(185 + (filter % 2) * 80, 89 + (filter / 2) * 14, 70, 16));
    radio->setCheckable(true);
    radio->hide();
    m_pFilters->addButton(radio, filter);
  }
  CentredText(this, "These buttons do not work yet.", units.Rect(185, 75, 150, 14))->hide();

  // QComboBox emits activated only for a choice by the user. Code that calls setCurrentIndex must
  // therefore call the matching handler itself, as OnInitDialog does.
  platform::ConnectGuarded(m_pSeasons, &QComboBox::activated, this, [this] { OnSelchangeComboExpSeason(); });
  platform::ConnectGuarded(m_pTeams, &QComboBox::activated, this, [this] { OnSelchangeComboExpTeams(); });
  platform::ConnectGuarded(m_pComps, &QListWidget::itemSelectionChanged, this,
                           [this] { OnSelchangeListExpCompetitions(); });
  platform::ConnectGuarded(m_pFormats, &QComboBox::activated, this, [this] { OnSelchangeListExpCompetitions(); });
  platform::ConnectGuarded(m_pExport, &QPushButton::clicked, this, [this] { OnButtonExport(); });
  platform::ConnectGuarded(directory, &QPushButton::clicked, this, [this] { OnButtonExpPath(); });
  connect(done, &QPushButton::clicked, this, &QDialog::accept);
  platform::ConnectGuarded(m_pFilters, &QButtonGroup::idClicked, this, [this](int filter) { OnRadioFilter(filter); });
}

int CTavrixDlgExportCompetition::DoModal() {
  platform::RunGuarded([this] { OnInitDialog(); });
  return platform::RunModalDialog(*this);
}

void CTavrixDlgExportCompetition::OnInitDialog() {
  ListSeasonDBs(m_pSeasons, 1);
  if (!m_sSeasonName.empty()) {
    // MatchFixedString compares without regard to case. A season that is not listed gives -1,
    // which clears the combo's selection and leads to the disabled list below.
    m_pSeasons->setCurrentIndex(
        m_pSeasons->findText(QString::fromStdString(m_sSeasonName), Qt::MatchFixedString));
  }
  if (m_pSeasons->currentIndex() < 0) {
    // The list stays disabled until the user picks a season; OnSelchangeComboExpSeason enables it.
    m_pComps->setEnabled(false);
  } else {
    OnSelchangeComboExpSeason();
  }
  // With a season this has already run through ShowCompetitionsToList. Without one, this call is
  // what sets the filter and leaves Export disabled, as no competition is selected.
  SelectDesiredCompetitions();
  m_export.LoadFormats();
  m_pFormats->clear();
  for (const CTavrixExportCompetition::SFormatEntry& entry : m_export.FormatEntries())
    m_pFormats->addItem(QString::fromStdString(entry.m_sText), entry.m_nFormat);
  m_pFormats->setCurrentIndex(m_pFormats->count() ? 0 : -1);
  m_export.LoadExportFolder();
  // The earlier builds of the path ran before the formats and the export folder were loaded, so it
  // is built again here.
  BuildFileName();
  m_images.clear();
  m_images.append(EngineBannerImage());
  UTavrixEngineBanner::SetUp(m_banner, *this, "Export game files and share with other Tavrix users",
                             "Select the appropriate season and team.  Then, select the competition and click "
                             "Export.  You can change the location where the file will be saved to by clicking the "
                             "Directory button.",
                             m_images, kBannerHeight);
  // Fixed only after the banner is set up, so that a size SetUp gives the window is the one kept.
  setFixedSize(size());
  // Comes after the season's handler, because that refills the teams and selects the first one. An
  // invalid start team, or one the season does not list, leaves that first team selected.
  if (m_tmStartTeam.IsValid()) {
    const int row = m_pTeams->findData(m_tmStartTeam.GetValue());
    if (row >= 0) {
      m_pTeams->setCurrentIndex(row);
      OnSelchangeComboExpTeams();
    }
  }
}

void CTavrixDlgExportCompetition::OnSelchangeComboExpSeason() {
  m_sSeasonName = m_pSeasons->currentText().toStdString();
  // The season must reach m_export before the lists are refilled, since ShowCompetitionsToList
  // asks m_export for the competitions.
  m_export.SelectSeason(m_sSeasonName);
  ShowTeamsToList();
  m_pComps->setEnabled(true);
  ShowCompetitionsToList(m_tmTeam.IsValid() ? m_tmTeam.GetValue() : 0);
}

void CTavrixDlgExportCompetition::ShowTeamsToList() {
  ListTeams(m_pTeams, 0, 0, 1);
  m_pTeams->setCurrentIndex(m_pTeams->count() ? 0 : -1);
  // Team number 0 stands for no team, here when the list is empty.
  m_tmTeam = TTmID(m_pTeams->count() ? m_pTeams->currentData().toUInt() : 0);
}

void CTavrixDlgExportCompetition::OnSelchangeComboExpTeams() {
  m_tmTeam = TTmID(m_pTeams->currentIndex() >= 0 ? m_pTeams->currentData().toUInt() : 0);
  ShowCompetitionsToList(m_tmTeam.IsValid() ? m_tmTeam.GetValue() : 0);
}

void CTavrixDlgExportCompetition::ShowCompetitionsToList(uint32_t team) {
  {
    // Refilling can change the selection, and the handler would then build a path from a
    // half-filled list. SelectDesiredCompetitions calls the handler once the list is complete.
    const QSignalBlocker quiet(m_pComps);
    m_pComps->ListCompetitions(m_export.CompetitionsToList(team, m_nFilter));
  }
  SelectDesiredCompetitions();
}

// Applies the current filter to a list that is already filled: m_bApplyingFilter keeps
// OnRadioFilter from filling it a second time. A negative filter becomes kAll, and OnRadioFilter
// stores that in m_nFilter for later calls.
void CTavrixDlgExportCompetition::SelectDesiredCompetitions() {
  m_bApplyingFilter = 1;
  OnRadioFilter(m_nFilter < 0 ? CTavrixExportCompetition::kAll : m_nFilter);
  m_bApplyingFilter = 0;
}

void CTavrixDlgExportCompetition::OnRadioFilter(int filter) {
  m_nFilter = filter;
  // setChecked does not emit idClicked, so this does not call OnRadioFilter again.
  if (QAbstractButton* radio = m_pFilters->button(filter)) radio->setChecked(true);
  if (!m_bApplyingFilter) {
    const QSignalBlocker quiet(m_pComps);
    m_pComps->ListCompetitions(m_export.CompetitionsToList(m_tmTeam.IsValid() ? m_tmTeam.GetValue() : 0, filter));
  }
  // kOther selects nothing by itself and leaves the choice of a row to the user.
  if (filter != CTavrixExportCompetition::kOther) {
    const QSignalBlocker quiet(m_pComps);
    if (filter != CTavrixExportCompetition::kAll) m_pComps->clearSelection();
    const std::vector<CTavrixDBCompRec>& comps = m_export.GetCompetitions();
    // The list allows one selected row, so each match replaces the one before and the last match
    // stays: if rows 0, 2 and 5 match, row 5 ends up selected. Signals are blocked meanwhile, and
    // the handler runs once after the loop.
    for (int row = 0; row < m_pComps->count(); ++row) {
      const uint32_t id = m_pComps->item(row)->data(Qt::UserRole).toUInt();
      // Rows are matched to records by the number kept in the item, not by position. A row whose
      // number has no record is passed over.
      const auto comp = std::find_if(comps.begin(), comps.end(),
                                     [id](const CTavrixDBCompRec& c) { return c.GetAutoNumber() == id; });
      if (comp != comps.end() &&
          CTavrixExportCompetition::FilterSelects(filter, *comp, m_tmTeam.IsValid() ? m_tmTeam.GetValue() : 0))
        m_pComps->setCurrentRow(row);
    }
  }
  OnSelchangeListExpCompetitions();
}

// Also runs when the format changes, since the format is part of what BuildFileName passes on.
void CTavrixDlgExportCompetition::OnSelchangeListExpCompetitions() {
  BuildFileName();
  m_pExport->setEnabled(SelectedCompetition() != 0);
}

// Gives 0 when no row is selected; OnSelchangeListExpCompetitions takes that as nothing to export.
uint32_t CTavrixDlgExportCompetition::SelectedCompetition() const {
  const QList<QListWidgetItem*> selected = m_pComps->selectedItems();
  return selected.isEmpty() ? 0 : selected.front()->data(Qt::UserRole).toUInt();
}

void CTavrixDlgExportCompetition::BuildFileName() {
  // The format is passed as its row in m_pFormats, which OnInitDialog fills in the order of
  // FormatEntries(); it is -1 when there are none.
  const std::string name = m_export.BuildFileName(SelectedCompetition(), m_tmTeam.IsValid() ? m_tmTeam.GetValue() : 0,
                                                  m_pFormats->currentIndex());
  m_pPath->setText(QString::fromStdString(m_export.ExportPath(name)));
}

void CTavrixDlgExportCompetition::OnButtonExport() {
  // The path is read back from the label, so any change of team, competition, format or folder has
  // to go through BuildFileName before this runs.
  m_export.Export(m_pPath->text().toStdString(), SelectedCompetition(), m_tmTeam.IsValid() ? m_tmTeam.GetValue() : 0,
                  m_pFormats->currentIndex());
}

void CTavrixDlgExportCompetition::OnButtonExpPath() {
  CFolderDialog folder("Export file to...", m_export.GetExportFolder(), this, CFolderDialog::BIF_RETURNONLYFSDIRS);
  folder.SetSelectedFolder(m_export.GetExportFolder());
  // Cancelling leaves both the export folder and the path shown as they were.
  if (folder.DoModal() != platform::IDOK) return;
  m_export.ChooseExportFolder(folder.GetFolderPath());
  BuildFileName();
}
