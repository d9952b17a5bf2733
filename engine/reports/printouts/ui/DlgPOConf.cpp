/*
 * Lets the user tick conference reports and edit the limits of their sub-reports in a grid. The
 * values live in m_definitions; the grid is a view of the one that m_nShown points to, and
 * StoreGrid carries edits back before the view changes or the page is saved. RefreshDetails
 * decides after each change of highlight, tick or DETAILS whether the grid may be used.
 * ShowCollection and SaveCollection move the page's state from and to CVxRegistry under a
 * collection name.
 */
#include "engine/reports/printouts/ui/DlgPOConf.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cstdlib>

#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/reports/printouts/ui/POCheckLists.h"
#include "engine/ui/lists/ListCtrl.h"
#include "platform/text/Text.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

constexpr int kLeft = 2, kRight = 1;

}  // namespace

// Builds the controls at fixed positions and connects them. SetUpForSport comes last, because it
// calls RefreshDetails, which needs the list, the button and the grid to exist.
CTavrixDlgPOConf::CTavrixDlgPOConf(QWidget* parent) : CTavrixPOPage(parent) {
  auto* label = new QLabel("Conference Reports", this);
  label->setGeometry(8, 4, 200, 16);
  m_pReports = po_lists::NewReportList(this, kReports);
  m_pReports->setGeometry(8, 22, 200, 150);

  auto* played = new QLabel("Minimum % Games Played to be included (i.e. Plr GP / Team GP)  (ex. 0.667)", this);
  played->setGeometry(216, 4, 264, 44);
  played->setWordWrap(true);
  m_pMinPlayed = NamedControl(new QLineEdit(this), kMinPlayed);
  m_pMinPlayed->setGeometry(216, 50, 70, 22);
  m_pMinPitchedLabel =
      NamedControl(new QLabel("Minimum IP\nto be included\n(i.e. Plr IP/Tm GP) (ex. .1, .2 or 1.0)", this), kMinPitchedLabel);
  m_pMinPitchedLabel->setGeometry(300, 50, 150, 48);
  m_pMinPitchedLabel->setWordWrap(true);
  m_pMinPitched = NamedControl(new QLineEdit(this), kMinPitched);
  m_pMinPitched->setGeometry(300, 100, 70, 22);
  m_pMinPitchedLabel->hide();
  m_pMinPitched->hide();

  m_pSortBy = NamedControl(new QGroupBox("Sort By", this), kSortBy);
  m_pSortBy->setGeometry(216, 80, 80, 62);
  m_pAverages = NamedControl(new QRadioButton("Averages", m_pSortBy), kAverages);
  m_pAverages->setGeometry(8, 18, 70, 18);
  m_pTotals = NamedControl(new QRadioButton("Totals", m_pSortBy), kTotals);
  m_pTotals->setGeometry(8, 38, 70, 18);
  m_pAverages->setChecked(true);

  auto* instruction = new QLabel(
      "To change the details (like minimums) of a conference report...\n 1. only one report can be highlighted\n 2. "
      "the highlighted report must be checked\n 3. click the DETAILS button",
      this);
  instruction->setGeometry(8, 172, 390, 70);
  instruction->setWordWrap(true);
  m_pDetails = NamedControl(new QPushButton("DETAILS", this), kDetails);
  m_pDetails->setGeometry(404, 196, 76, 26);
  m_pDetails->setCheckable(true);
  m_pDetails->setAutoDefault(false);

  m_pGrid = NamedControl(new CTavrixListCtrlEditable(1, this), kGrid);
  m_pGrid->setGeometry(8, 244, 472, 110);
  // Read after setGeometry, so it is 472 and the columns become 157, 67, 94 and 59 wide.
  const int width = m_pGrid->width();
  m_pGrid->AddListColumn(0, "Sub-Report", kLeft, width / 3);
  m_pGrid->AddListColumn(1, "Top N", kRight, width / 7);
  m_pGrid->AddListColumn(2, "Min Avg Value", kRight, width / 5);
  m_pGrid->AddListColumn(3, "Min %", kRight, width / 8);

  // Highlight and tick are separate signals, and DETAILS depends on both, so both lead to
  // RefreshDetails.
  platform::ConnectGuarded(m_pReports, &QListWidget::itemSelectionChanged, this, [this] { RefreshDetails(); });
  platform::ConnectGuarded(m_pReports, &QListWidget::itemChanged, this, [this] { RefreshDetails(); });
  // clicked is sent for a user's click but not for setChecked, so OnDetails can set the button
  // without calling itself again.
  platform::ConnectGuarded(m_pDetails, &QPushButton::clicked, this, [this] { OnDetails(); });
  m_pDetails->setChecked(s_bDetails);
  SetUpForSport();
}

// The sort order is hidden for the codes SO and BA, and the innings edit with its label is shown
// for BA alone.
void CTavrixDlgPOConf::SetUpForSport() {
  const std::string sport = GTavrixNameGenerator::GetSportCode();
  const bool sortBy = sport != "SO" && sport != "BA";
  m_pSortBy->setVisible(sortBy);
  m_pMinPitched->setVisible(sport == "BA");
  m_pMinPitchedLabel->setVisible(sport == "BA");
  RefreshDetails();
}

// The grid opens only when exactly one report is highlighted and that report is ticked. With
// DETAILS off the grid is merely disabled: its rows and m_nShown stay, so a later StoreGrid still
// writes them into the definition they came from.
void CTavrixDlgPOConf::RefreshDetails() {
  const QList<QListWidgetItem*> selected = m_pReports->selectedItems();
  if (selected.size() == 1 && selected.front()->checkState() == Qt::Checked) {
    m_pDetails->setEnabled(true);
    m_pGrid->setEnabled(s_bDetails);
    if (s_bDetails) ShowDefinition(po_lists::IdOf(*selected.front()));
    return;
  }
  m_pDetails->setEnabled(false);
  if (m_pGrid->rowCount() > 0) {
    // Has to come before ClearGrid, which resets m_nShown and would leave the edits without a
    // definition to go to.
    StoreGrid();
    ClearGrid();
  }
  m_pGrid->setEnabled(false);
}

void CTavrixDlgPOConf::OnDetails() {
  s_bDetails = !s_bDetails;
  // Sets the button from the shared flag, whatever state the click has left it in.
  m_pDetails->setChecked(s_bDetails);
  RefreshDetails();
}

// Drops the rows without storing them; a caller that wants to keep the edits calls StoreGrid
// first.
void CTavrixDlgPOConf::ClearGrid() {
  m_nShown = -1;
  m_pGrid->DeleteAllRows();
}

// Stores the old rows first, even when the same report is shown again, so its edits return from
// the definition. A report without a definition leaves the grid empty and m_nShown at -1.
void CTavrixDlgPOConf::ShowDefinition(uint32_t reportId) {
  StoreGrid();
  ClearGrid();
  for (size_t i = 0; i < m_definitions.size(); ++i)
    if (m_definitions[i].GetReportID() == static_cast<int32_t>(reportId)) m_nShown = static_cast<int>(i);
  if (m_nShown < 0) return;
  const CTavrixPOConfMainReport& shown = m_definitions[m_nShown];
  for (int sub = 0; sub < shown.GetNumSubReports(); ++sub) {
    m_pGrid->InsertRow(sub, static_cast<uint32_t>(sub));
    m_pGrid->SetCellText(sub, 0, shown.GetSubReportDescription(sub));
    m_pGrid->SetCellText(sub, 1, shown.GetNumRecordsToShowAsString(sub));
    m_pGrid->SetCellText(sub, 2, shown.GetMinAvgValueAsString(sub));
    m_pGrid->SetCellText(sub, 3, shown.GetMinPercentAsString(sub));
  }
}

// Does nothing while no definition is shown. The row number is the sub-report number, and column 0
// is only a description, so it is not read back. Text that is not a number is stored as 0, by the
// rule of atoi and atof.
void CTavrixDlgPOConf::StoreGrid() {
  m_pGrid->SetBufferToCell();
  if (m_nShown < 0 || m_pGrid->rowCount() == 0) return;
  CTavrixPOConfMainReport& shown = m_definitions[m_nShown];
  for (int sub = 0; sub < shown.GetNumSubReports() && sub < m_pGrid->rowCount(); ++sub) {
    shown.SetNumRecordsToShow(sub, std::atoi(m_pGrid->GetCellText(sub, 1).c_str()));
    shown.SetMinAvgValue(sub, static_cast<float>(std::atof(m_pGrid->GetCellText(sub, 2).c_str())));
    shown.SetMinPercent(sub, static_cast<float>(std::atof(m_pGrid->GetCellText(sub, 3).c_str())));
  }
}

void CTavrixDlgPOConf::SaveCollection(const std::string& name) {
  // Edits still in the grid have to reach their definition before the loop below saves it.
  StoreGrid();
  CVxRegistry settings;
  const CVxRegistry::IdArray checked = po_lists::CheckedIds(*m_pReports);
  settings.PoSetConfRepIdArray(checked, name);
  const uint32_t sortBy = m_pTotals->isChecked() ? 1 : 0;
  settings.PoSetConfSortByTotal(&sortBy, name);
  const std::string played = m_pMinPlayed->text().toStdString();
  const std::string pitched = m_pMinPitched->text().toStdString();
  for (CTavrixPOConfMainReport& definition : m_definitions) {
    // Settings of unticked reports are removed from this collection, while the definition in
    // memory stays for the rest of the session.
    if (std::find(checked.begin(), checked.end(), static_cast<uint32_t>(definition.GetReportID())) == checked.end()) {
      definition.DeleteFromRegistry(name);
      continue;
    }
    // The two minimums are entered once for the page and written into each ticked definition.
    definition.SetMinAverageInnPitched(pitched);
    definition.SetMinPercentPlayed(played);
    definition.SaveSettings(name);
  }
}

// An empty name resets the page to its defaults without loading anything; any other name loads
// that collection.
void CTavrixDlgPOConf::ShowCollection(const std::string& name) {
  if (name.empty()) {
    po_lists::CheckIds(*m_pReports, {});
    m_pMinPlayed->setText(" 0.000");
    m_pMinPitched->setText(" 0.0");
    ClearGrid();
    m_pAverages->setChecked(true);
    RefreshDetails();
    return;
  }
  CVxRegistry settings;
  CVxRegistry::IdArray ids;
  settings.PoGetConfRepIdArray(ids, name);
  po_lists::CheckIds(*m_pReports, ids);
  for (CTavrixPOConfMainReport& definition : m_definitions) definition.LoadSettings(name);
  if (!m_definitions.empty()) {
    // Pads to six characters, so 0.667 is shown with a leading blank, like the default text above.
    m_pMinPlayed->setText(QString::fromStdString(platform::Format("%6.3f", m_definitions.front().GetMinPercentPlayed())));
    m_pMinPitched->setText(
        QString::fromStdString(platform::Format("%3.1f", m_definitions.front().GetMinAveragedInnPitched())));
  }
  // The rows still belong to the settings shown before. With m_nShown at -1, the StoreGrid inside
  // RefreshDetails cannot write them over the values just loaded.
  ClearGrid();
  RefreshDetails();
  uint32_t sortBy = 0;
  settings.PoGetConfSortByTotal(&sortBy, name);
  (sortBy ? m_pTotals : m_pAverages)->setChecked(true);
}
