/*
 * Offers the in-game reports that fit the open game's entry mode, restores the last choice, and
 * passes the selected ids and the two options on to be written. The constructor builds the
 * controls, connects them and then calls OnInitDialog, so the connections are already live while
 * the stored values are filled in. From there View leads through SelectedIds to
 * CVXSocInGameReportSelection::View and closes the dialog only on success, while cancelling goes
 * through reject, which keeps the options but not the selection.
 */
#include "soccer/ui/reportselect/SocDlgPrintSelect.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "platform/ui/qt/NamedControl.h"
#include "platform/ui/qt/SlotGuard.h"
#include "soccer/reports/selection/InGameReportSelection.h"

CVXSocDlgPrintSelect::CVXSocDlgPrintSelect(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Select Report(s)");
  auto* layout = new QHBoxLayout(this);

  auto* group = new QGroupBox("Report(s)", this);
  auto* groupLayout = new QVBoxLayout(group);
  m_pReports = Named(new QListWidget(group), IDC_REPORTS);
  m_pReports->setSelectionMode(QAbstractItemView::MultiSelection);
  m_pReports->setSortingEnabled(true);
  groupLayout->addWidget(m_pReports);
  m_pCombined = Named(new QCheckBox("Output as combined file", group), IDC_COMBINED);
  m_pPageBreaks = Named(new QCheckBox("Force Page Breaks", group), IDC_PAGE_BREAKS);
  groupLayout->addWidget(m_pCombined);
  groupLayout->addWidget(m_pPageBreaks);
  layout->addWidget(group);

  auto* buttons = new QVBoxLayout;
  m_pView = Named(new QPushButton("&View", this), IDC_VIEW);
  m_pView->setDefault(true);
  auto* cancel = Named(new QPushButton("Cancel", this), IDC_CANCEL);
  auto* setup = Named(new QPushButton("Print &Setup", this), IDC_PRINT_SETUP);
  setup->hide();
  buttons->addWidget(m_pView);
  buttons->addWidget(cancel);
  buttons->addWidget(setup);
  buttons->addStretch();
  layout->addLayout(buttons);

  // Any change enables View, even one that deselects the last item. OnView can therefore run with
  // no ids.
  connect(m_pReports, &QListWidget::itemSelectionChanged, this, [this] { m_pView->setEnabled(true); });
  connect(m_pCombined, &QCheckBox::toggled, m_pPageBreaks, &QWidget::setEnabled);
  platform::ConnectGuarded(m_pView, &QPushButton::clicked, this, [this] { OnView(); });
  // reject is virtual, so this reaches the override below and the Cancel button stores the options
  // just as Escape does.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  OnInitDialog();
}

void CVXSocDlgPrintSelect::OnInitDialog() {
  m_pView->setEnabled(false);
  for (const SVXSocListItem& report :
       CVXSocInGameReportSelection::Reports(static_cast<int>(GTavrixActiveCompClient::GetEntryMode()))) {
    auto* item = new QListWidgetItem(QString::fromStdString(report.text), m_pReports);
    // The list sorts itself by text, so a row number says nothing about the report; the id travels
    // with the item.
    item->setData(Qt::UserRole, report.data);
  }
  const std::vector<uint32_t> stored = CVXSocInGameReportSelection::StoredChoice();
  bool selected = false;
  // Walking the rows rather than the stored ids means that a stored id not offered in this entry
  // mode is passed over.
  for (int row = 0; row < m_pReports->count(); ++row) {
    QListWidgetItem* item = m_pReports->item(row);
    if (std::find(stored.begin(), stored.end(), item->data(Qt::UserRole).toUInt()) == stored.end()) continue;
    item->setSelected(true);
    selected = true;
  }
  m_pView->setEnabled(selected);
  m_pCombined->setChecked(CVXSocInGameReportSelection::StoredCombined() != 0);
  m_pPageBreaks->setChecked(CVXSocInGameReportSelection::StoredPageBreaks() != 0);
  // toggled fires only when the state changes. If the stored option is off, setChecked changes
  // nothing and emits nothing, so the dependent box is set here by hand.
  m_pPageBreaks->setEnabled(m_pCombined->isChecked());
}

// The ids come in the sorted order of the list, not in the order of the clicks: "Short Box" (101)
// clicked before "Box Score Official" (102) gives 102, 101.
std::vector<uint32_t> CVXSocDlgPrintSelect::SelectedIds() const {
  std::vector<uint32_t> ids;
  for (int row = 0; row < m_pReports->count(); ++row)
    if (m_pReports->item(row)->isSelected()) ids.push_back(m_pReports->item(row)->data(Qt::UserRole).toUInt());
  return ids;
}

// When View returns false the dialog stays open with its selection, so the scorer can change it
// and try again.
void CVXSocDlgPrintSelect::OnView() {
  if (CVXSocInGameReportSelection::View(SelectedIds(), m_pCombined->isChecked(), m_pPageBreaks->isChecked()))
    accept();
}

void CVXSocDlgPrintSelect::reject() {
  CVXSocInGameReportSelection::StoreOptions(m_pCombined->isChecked(), m_pPageBreaks->isChecked());
  QDialog::reject();
}
