/*
 * Shows the import files beside the competitions of the selected season and passes the user's
 * actions to m_import, which is constructed with a reference to this dialog. The Show methods put
 * the data they are given into the controls, while ChooseFolder and RunMerge open further windows
 * and report the outcome. The constructor builds and connects the controls and then initializes
 * m_import, so DoModal only has to run the window. The destructor closes m_import again.
 */
#include "engine/interchange/ui/DlgImportCompetition.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "platform/ui/qt/DialogUnits.h"
#include "engine/foundation/ui/FolderDialog.h"
#include "engine/interchange/ui/DialogControls.h"
#include "engine/interchange/ui/DlgVerifyImport.h"
#include "engine/ui/dialogs/BannerImage.h"
#include "engine/ui/dialogs/EngineBanner.h"
#include "engine/ui/lists/LBCompetition.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

CTavrixDlgImportCompetition::CTavrixDlgImportCompetition(QWidget* parent, const std::string& season)
    : QDialog(parent),
      m_import(*this, season),
      m_pFiles(new QListWidget(this)),
      m_pTypes(new QComboBox(this)),
      m_pSeasons(new QComboBox(this)),
      m_pCompetitions(new CTavrixLBCompetition(this)) {
  setObjectName("5038");
  setWindowTitle("Import Competition");
  const UDialogUnits units(*this);
  resize(units.Size(402, 294));
  NamedText(this, "Select File to Import", "Select File to Import", units.Rect(10, 5, 150, 15), Qt::AlignHCenter);
  m_pFiles->setObjectName("ListImpFiles");
  // The widget keeps the names sorted, so a row need not match the position in the array given to
  // ShowFiles; OnSelchangeListFiles therefore passes on the text and not the row.
  m_pFiles->setSortingEnabled(true);
  m_pFiles->setGeometry(units.Rect(10, 25, 150, 240));
  m_pImport = NamedButton(this, "&Import File", units.Rect(170, 65, 60, 20));
  m_pImport->setDefault(true);
  m_pImportUrl = NamedButton(this, "Import From &URL", units.Rect(170, 92, 60, 20));
  // Two lines, as the text does not fit the button's width on one.
  QPushButton* folder = NamedButton(this, "&Change Import\nDirectory...", units.Rect(170, 192, 60, 20));
  auto* types = new QGroupBox("File Type", this);
  types->setObjectName("File Type");
  types->setGeometry(units.Rect(160, 222, 77, 35));
  m_pTypes->setObjectName("ComboImportFtype");
  m_pTypes->setGeometry(units.Rect(164, 237, 70, 14));
  NamedText(this, "Select Season", "Select Season", units.Rect(240, 5, 150, 15), Qt::AlignHCenter);
  m_pSeasons->setObjectName("ComboImpSeason");
  m_pSeasons->setGeometry(units.Rect(240, 25, 150, 14));
  m_pCount = NamedText(this, "CompetitionCount", "Competitions in Selected Season", units.Rect(240, 45, 150, 15),
                       Qt::AlignHCenter);
  m_pCompetitions->setObjectName("CompetitionList");
  // The competitions are shown for information only, so no row can be selected.
  m_pCompetitions->setSelectionMode(QAbstractItemView::NoSelection);
  m_pCompetitions->setGeometry(units.Rect(240, 65, 150, 200));
  QPushButton* log = NamedButton(this, "&View Import log...", units.Rect(10, 269, 70, 20));
  QPushButton* merge = NamedButton(this, "&Merge...", units.Rect(100, 269, 60, 20));
  QPushButton* done = NamedButton(this, "&Done", units.Rect(326, 269, 60, 20));
  NamedButton(this, "Cancel", units.Rect(0, 0, 1, 1))->hide();
  // The combo was made in the initializer list, before this box, and a later sibling lies on top.
  // Lowering the box keeps it from covering the combo.
  types->lower();

  platform::ConnectGuarded(m_pImport, &QPushButton::clicked, this, [this] { m_import.ImportFile(); });
  platform::ConnectGuarded(m_pImportUrl, &QPushButton::clicked, this, [this] { m_import.ImportFromUrl(); });
  platform::ConnectGuarded(folder, &QPushButton::clicked, this, [this] { m_import.ChangeFolder(); });
  platform::ConnectGuarded(merge, &QPushButton::clicked, this, [this] { m_import.Merge(); });
  platform::ConnectGuarded(log, &QPushButton::clicked, this, [this] { CTavrixDlgVerifyImport(this).DoModal(); });
  connect(done, &QPushButton::clicked, this, &QDialog::accept);
  platform::ConnectGuarded(m_pSeasons, &QComboBox::activated, this,
                           [this](int index) { m_import.SelectSeason(index); });
  platform::ConnectGuarded(m_pTypes, &QComboBox::activated, this, [this](int entry) {
    // Choosing a type makes the file list usable again if it was disabled.
    m_pFiles->setEnabled(true);
    m_import.SelectFileType(entry);
  });
  platform::ConnectGuarded(m_pFiles, &QListWidget::itemSelectionChanged, this,
                           &CTavrixDlgImportCompetition::OnSelchangeListFiles);

  // Comes last because initializing may fill the controls, which must exist by then.
  platform::RunGuarded([this] { OnInitDialog(); });
}

CTavrixDlgImportCompetition::~CTavrixDlgImportCompetition() {
  // The destructor body runs before QDialog deletes the child widgets, so the controls still exist
  // while m_import closes.
  platform::RunGuarded([this] { m_import.Close(); });
}

int CTavrixDlgImportCompetition::DoModal() { return platform::RunModalDialog(*this); }

void CTavrixDlgImportCompetition::OnInitDialog() {
  m_import.Initialize();
  m_images.append(EngineBannerImage());
  UTavrixEngineBanner::SetUp(m_banner, *this, "Import competition files from other Tavrix users",
                             "Select the desired season. Then, select the file to import and click the Import File "
                             "button. If needed, use the Change Import Directory button to locate the files you "
                             "want to import.",
                             m_images, m_banner.GetHeaderHeight());
  // Follows the banner's set-up, so that a size given there is the one fixed.
  setFixedSize(size());
}

void CTavrixDlgImportCompetition::OnSelchangeListFiles() {
  const QList<QListWidgetItem*> selected = m_pFiles->selectedItems();
  // An empty name tells m_import that no file is selected.
  m_import.SelectFile(selected.isEmpty() ? std::string() : selected.front()->text().toStdString());
}

void CTavrixDlgImportCompetition::ShowSeasons(const platform::StringArray& seasons, int selected) {
  const QSignalBlocker blocker(m_pSeasons);
  m_pSeasons->clear();
  for (const std::string& season : seasons) m_pSeasons->addItem(QString::fromStdString(season));
  // An index of -1 leaves the combo without a season.
  m_pSeasons->setCurrentIndex(selected);
}

void CTavrixDlgImportCompetition::ShowFileTypes(const std::vector<std::pair<std::string, int>>& types, int selected) {
  const QSignalBlocker blocker(m_pTypes);
  m_pTypes->clear();
  // The format number is kept as the item's data, but the slot for this combo passes the chosen
  // row to SelectFileType, so the order of the types matters.
  for (const auto& [text, format] : types) m_pTypes->addItem(QString::fromStdString(text), format);
  m_pTypes->setCurrentIndex(selected);
}

void CTavrixDlgImportCompetition::ShowFiles(const platform::StringArray& names) {
  // Clearing the list drops the selection, which would call OnSelchangeListFiles and tell m_import
  // of an empty file name in the middle of the refill.
  const QSignalBlocker blocker(m_pFiles);
  m_pFiles->clear();
  for (const std::string& name : names) m_pFiles->addItem(QString::fromStdString(name));
}

void CTavrixDlgImportCompetition::ShowCompetitions(const std::vector<CTavrixDBCompRec>& competitions) {
  m_pCompetitions->ListCompetitions(competitions);
  // Counts the rows just listed, so this has to follow ListCompetitions; 12 rows read "12
  // Competitions in Selected Season".
  m_pCount->setText(QString("%1 Competitions in Selected Season").arg(m_pCompetitions->count()));
}

// The URL button's visibility and its enabled state are set separately, so it can be shown greyed
// out.
void CTavrixDlgImportCompetition::ShowButtons(bool importFile, bool urlShown, bool urlEnabled) {
  m_pImport->setEnabled(importFile);
  m_pImportUrl->setVisible(urlShown);
  m_pImportUrl->setEnabled(urlEnabled);
}

std::string CTavrixDlgImportCompetition::ChooseFolder(const std::string& folder) {
  CFolderDialog dialog("Import competition file from...", folder, this, CFolderDialog::BIF_RETURNONLYFSDIRS);
  dialog.SetSelectedFolder(folder);
  // An empty string means the user cancelled, so the caller has to test for it before using the
  // result as a folder.
  return dialog.DoModal() == platform::IDOK ? dialog.GetFolderPath() : std::string();
}

bool CTavrixDlgImportCompetition::RunMerge() {
  // The merge window is reached through the s_mergeDialog hook. False means that none is set; true
  // says only that the hook was called, not that anything was merged.
  if (!s_mergeDialog) return false;
  s_mergeDialog(this);
  return true;
}
