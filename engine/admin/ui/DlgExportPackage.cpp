/*
 * Shows the choices for exporting a game's reports, game file and XML, and leaves the export
 * itself to m_package. DoModal loads the stored choices into the controls before showing the
 * dialog, and OnExport reads them back into the same kind of struct. Reports go through two
 * virtual methods: LoadReports fills the list, and ExportReports is called back during the export.
 * Report ids and format names travel as item data, so the visible texts serve only for display and
 * sorting.
 */
#include "engine/admin/ui/DlgExportPackage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <filesystem>

#include "platform/ui/qt/DialogUnits.h"
#include "engine/foundation/ui/FolderDialog.h"
#include "engine/ui/dialogs/BannerImage.h"
#include "engine/ui/dialogs/EngineBanner.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/NamedControl.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

constexpr int kBannerHeight = 120;
constexpr int kPrefixLength = 25;

}  // namespace

CTavrixDlgExportPackage::CTavrixDlgExportPackage(QWidget* parent)
    : QDialog(parent),
      m_pReports(Named(new QListWidget(this), IDC_REPORT_LIST)),
      m_pExportReports(Named(new QCheckBox("Export Reports", this), IDC_REPORTS)),
      m_pExportGameFile(Named(new QCheckBox("Export Tavrix Game File", this), IDC_GAME_FILE)),
      m_pFormats(Named(new QComboBox(this), IDC_FORMATS)),
      m_pExportXml(Named(new QCheckBox("Export XML", this), IDC_XML)),
      m_pLocation(Named(new QLineEdit(this), IDC_LOCATION)),
      m_pBrowse(Named(new QPushButton("...", this), IDC_BROWSE)),
      m_pPrefix(Named(new QLineEdit(this), IDC_PREFIX)) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Export Package");
  const UDialogUnits units(*this);
  resize(units.Size(260, 232));
  (new QGroupBox("Report(s)", this))->setGeometry(units.Rect(7, 4, 246, 92));
  m_pExportReports->setGeometry(units.Rect(14, 16, 120, 10));
  m_pReports->setGeometry(units.Rect(14, 29, 232, 60));
  // In this mode a click turns one row on or off and leaves the others as they are, without a
  // modifier key.
  m_pReports->setSelectionMode(QAbstractItemView::MultiSelection);
  // Rows move as items are added, so a row number does not identify a report; the id in
  // Qt::UserRole does.
  m_pReports->setSortingEnabled(true);
  m_pReports->setEnabled(false);
  (new QGroupBox("Tavrix Game File", this))->setGeometry(units.Rect(7, 100, 246, 40));
  m_pExportGameFile->setGeometry(units.Rect(14, 112, 110, 10));
  m_pFormats->setGeometry(units.Rect(128, 110, 118, 13));
  m_pFormats->setEnabled(false);
  (new QGroupBox("Export XML", this))->setGeometry(units.Rect(7, 144, 246, 26));
  m_pExportXml->setGeometry(units.Rect(14, 155, 110, 10));
  (new QLabel("Export Location:", this))->setGeometry(units.Rect(7, 176, 60, 10));
  m_pLocation->setGeometry(units.Rect(70, 174, 160, 13));
  m_pLocation->setReadOnly(true);
  m_pBrowse->setGeometry(units.Rect(233, 174, 20, 13));
  (new QLabel("Filename Prefix:", this))->setGeometry(units.Rect(7, 194, 60, 10));
  m_pPrefix->setGeometry(units.Rect(70, 192, 100, 13));
  m_pPrefix->setMaxLength(kPrefixLength);
  auto* exportButton = Named(new QPushButton("Export", this), 1);
  exportButton->setDefault(true);
  exportButton->setGeometry(units.Rect(146, 212, 50, 14));
  auto* close = Named(new QPushButton("Close", this), 2);
  // An auto-default button becomes the default while it has the focus; switching that off keeps
  // Close from taking the role over from Export.
  close->setAutoDefault(false);
  close->setGeometry(units.Rect(203, 212, 50, 14));

  // toggled fires only when the state really changes, so these links keep the lists in step with
  // later clicks while OnInitDialog sets the starting state itself.
  connect(m_pExportReports, &QCheckBox::toggled, m_pReports, &QWidget::setEnabled);
  connect(m_pExportGameFile, &QCheckBox::toggled, m_pFormats, &QWidget::setEnabled);
  platform::ConnectGuarded(exportButton, &QPushButton::clicked, this, [this] { OnExport(); });
  platform::ConnectGuarded(m_pBrowse, &QPushButton::clicked, this, [this] { OnBrowse(); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

int CTavrixDlgExportPackage::DoModal() {
  // Loading waits until here because LoadReports is virtual: called from the constructor, it would
  // run this class's empty version and not the derived one.
  platform::RunGuarded([this] { OnInitDialog(); });
  return platform::RunModalDialog(*this);
}

void CTavrixDlgExportPackage::ExportReports(const std::string&, const std::string&) {}

void CTavrixDlgExportPackage::LoadReports() {}

void CTavrixDlgExportPackage::OnInitDialog() {
  // Clearing first keeps a second DoModal from adding the banner image again.
  m_images.clear();
  m_images.append(EngineBannerImage());
  UTavrixEngineBanner::SetUp(m_banner, *this, "Export Package",
                             "Choose which file options to export and click 'Export' when you are ready to export the "
                             "files. The files you export will be placed into the directory you specify below.",
                             m_images, kBannerHeight);
  // The size is fixed after the banner is set up, so a change of size made there is kept.
  setFixedSize(size());
  const CTavrixExportPackage::SChoices choices = CTavrixExportPackage::LoadChoices();
  m_pExportReports->setChecked(choices.m_bReports != 0);
  m_pReports->setEnabled(choices.m_bReports != 0);
  LoadReports();
  // Needs the list that LoadReports has just filled. A stored id with no matching row selects
  // nothing and is missing from the next export's choices.
  for (int row = 0; row < m_pReports->count(); ++row) {
    const uint32_t id = m_pReports->item(row)->data(Qt::UserRole).toUInt();
    m_pReports->item(row)->setSelected(std::find(choices.m_aReports.begin(), choices.m_aReports.end(), id) !=
                                       choices.m_aReports.end());
  }
  m_pExportGameFile->setChecked(choices.m_bGameFile != 0);
  m_pFormats->setEnabled(choices.m_bGameFile != 0);
  m_formats = m_package.LoadFormats();
  // Sorted by text without regard to case before the combo is filled, since the combo keeps the
  // order in which items are added.
  std::sort(m_formats.begin(), m_formats.end(),
            [](const auto& a, const auto& b) { return platform::CompareNoCase(a.m_sText, b.m_sText) < 0; });
  m_pFormats->clear();
  for (const CTavrixExportPackage::SFormatEntry& entry : m_formats)
    m_pFormats->addItem(QString::fromStdString(entry.m_sText), QString::fromStdString(entry.m_sName));
  // findData gives -1 when the stored format is no longer offered. The combo then shows no choice,
  // and GetSelectedFileFormat returns an empty string.
  m_pFormats->setCurrentIndex(m_pFormats->findData(QString::fromStdString(choices.m_sFormat)));
  m_pExportXml->setChecked(choices.m_bXml != 0);
  m_pLocation->setText(QString::fromStdString(choices.m_sLocation));
  m_pPrefix->setText(QString::fromStdString(choices.m_sPrefix).left(kPrefixLength));
}

// Collects the ids in row order. Unticking "Export Reports" disables the list but keeps its
// selection, so ids can be returned while m_bReports is 0.
std::vector<uint32_t> CTavrixDlgExportPackage::GetSelectedReports() const {
  std::vector<uint32_t> ids;
  for (int row = 0; row < m_pReports->count(); ++row)
    if (m_pReports->item(row)->isSelected()) ids.push_back(m_pReports->item(row)->data(Qt::UserRole).toUInt());
  return ids;
}

std::string CTavrixDlgExportPackage::GetSelectedFileFormat() const {
  return m_pFormats->currentIndex() < 0 ? std::string() : m_pFormats->currentData().toString().toStdString();
}

void CTavrixDlgExportPackage::OnExport() {
  CTavrixExportPackage::SChoices choices;
  choices.m_bReports = m_pExportReports->isChecked();
  choices.m_aReports = GetSelectedReports();
  choices.m_bGameFile = m_pExportGameFile->isChecked();
  choices.m_sFormat = GetSelectedFileFormat();
  choices.m_bXml = m_pExportXml->isChecked();
  choices.m_sLocation = m_pLocation->text().toStdString();
  choices.m_sPrefix = m_pPrefix->text().toStdString();
  CTavrixExportPackage::EFocus focus = CTavrixExportPackage::kNoFocus;
  // The callback lets the package decide when the reports are written and with which folder and
  // prefix, while a derived class does the writing.
  m_package.Export(
      choices, [this](const std::string& folder, const std::string& prefix) { ExportReports(folder, prefix); }, focus);
  // Indexed by EFocus, so the order has to follow that enum, with kNoFocus first as the null
  // entry. A new focus value needs an entry here too, or the index would run past the end.
  QWidget* const targets[] = {nullptr, m_pReports, m_pFormats, m_pBrowse, m_pPrefix};
  if (QWidget* target = targets[focus]) target->setFocus();
}

// The location field is read-only, so this is how the user changes the folder. Cancel leaves the
// text alone.
void CTavrixDlgExportPackage::OnBrowse() {
  CFolderDialog folder("Export files to...", m_pLocation->text().toStdString(), this,
                       CFolderDialog::BIF_RETURNONLYFSDIRS);
  if (folder.DoModal() != platform::IDOK) return;
  std::string chosen = folder.GetFolderPath();
  // Adds the separator only when it is missing: "/home/stats" becomes "/home/stats/", and a path
  // that already ends in one stays as it is.
  if (chosen.empty() || chosen.back() != std::filesystem::path::preferred_separator)
    chosen += std::filesystem::path::preferred_separator;
  m_pLocation->setText(QString::fromStdString(chosen));
}
