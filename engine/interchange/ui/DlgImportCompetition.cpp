#include "engine/interchange/ui/DlgImportCompetition.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "engine/centralsync/service/IsapiPost.h"
#include "engine/centralsync/service/StreamFile.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/competitions/CompRec.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/NotAvailable.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/lists/ui/RecordLists.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/ui/DialogUnits.h"
#include "engine/foundation/ui/FolderDialog.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/interchange/ui/DialogControls.h"
#include "engine/interchange/ui/DlgImportCompetitionSteps.h"
#include "engine/interchange/ui/DlgVerifyImport.h"
#include "engine/shell/dialogs/BannerImage.h"
#include "engine/shell/dialogs/EngineBanner.h"
#include "engine/shell/lists/LBCompetition.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TextQuestion.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

constexpr char kSeasonMissing[] = "You must select a season to import the file into.";

}  // namespace

CTavrixDlgImportCompetition::CTavrixDlgImportCompetition(QWidget* parent, const std::string& season)
    : QDialog(parent),
      m_strSeason(season),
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
  m_pCompetitions->setSelectionMode(QAbstractItemView::NoSelection);
  m_pCompetitions->setGeometry(units.Rect(240, 65, 150, 200));
  QPushButton* log = NamedButton(this, "&View Import log...", units.Rect(10, 269, 70, 20));
  QPushButton* merge = NamedButton(this, "&Merge...", units.Rect(100, 269, 60, 20));
  QPushButton* done = NamedButton(this, "&Done", units.Rect(326, 269, 60, 20));
  NamedButton(this, "Cancel", units.Rect(0, 0, 1, 1))->hide();
  types->lower();

  const auto guarded = [this](void (CTavrixDlgImportCompetition::*handler)()) {
    return [this, handler] { platform::RunGuarded([this, handler] { (this->*handler)(); }); };
  };
  connect(m_pImport, &QPushButton::clicked, this, guarded(&CTavrixDlgImportCompetition::OnButtonImpComp));
  connect(m_pImportUrl, &QPushButton::clicked, this, guarded(&CTavrixDlgImportCompetition::OnButtonImpPointStreak));
  connect(folder, &QPushButton::clicked, this, guarded(&CTavrixDlgImportCompetition::OnButtonImpDirectory));
  connect(merge, &QPushButton::clicked, this, guarded(&CTavrixDlgImportCompetition::OnBtnVxMerge));
  connect(log, &QPushButton::clicked, this, guarded(&CTavrixDlgImportCompetition::OnBtnImportVerify));
  connect(done, &QPushButton::clicked, this, &QDialog::accept);
  connect(m_pSeasons, &QComboBox::activated, this, guarded(&CTavrixDlgImportCompetition::OnSelchangeComboImpSeason));
  connect(m_pTypes, &QComboBox::activated, this, guarded(&CTavrixDlgImportCompetition::OnSelchangeComboImportFtype));
  connect(m_pFiles, &QListWidget::itemSelectionChanged, this,
          guarded(&CTavrixDlgImportCompetition::EnableImportButton));

  platform::RunGuarded([this] { OnInitDialog(); });
}

CTavrixDlgImportCompetition::~CTavrixDlgImportCompetition() {
  // Choosing a season opened it: the open game's seasons come back.
  platform::RunGuarded([] { GTavrixActiveCompClient::SynchronizeOpenSeasonDatabases(); });
}

int CTavrixDlgImportCompetition::DoModal() { return platform::RunModalDialog(*this); }

void CTavrixDlgImportCompetition::OnInitDialog() {
  ListSeasonDBs(m_pSeasons, 0);
  m_pSeasons->setCurrentIndex(-1);
  if (!m_strSeason.empty()) {
    for (int i = 0; i < m_pSeasons->count(); ++i) {
      if (platform::EqualsNoCase(m_pSeasons->itemText(i).toStdString(), m_strSeason)) {
        m_pSeasons->setCurrentIndex(i);
        break;
      }
    }
  }
  m_strImportFolder = LoadImportCompetitionFolder();
  for (const auto& [text, index] : m_formats.Entries()) m_pTypes->addItem(QString::fromStdString(text), index);
  m_pTypes->setCurrentIndex(m_pTypes->count() ? 0 : -1);
  const int native = m_pTypes->findText(QString::fromStdString(m_formats.Name(0)), Qt::MatchContains);
  if (native >= 0) m_pTypes->setCurrentIndex(native);
  ShowImportFilesToList();
  if (m_pSeasons->currentIndex() < 0) {
    m_pImport->setEnabled(false);
  } else {
    m_strSeason = m_pSeasons->currentText().toStdString();
    ShowCompetitionsToList();
    EnableImportButton();
  }
  m_images.append(EngineBannerImage());
  UTavrixEngineBanner::SetUp(m_banner, *this, "Import competition files from other Tavrix users",
                             "Select the desired season. Then, select the file to import and click the Import File "
                             "button. If needed, use the Change Import Directory button to locate the files you "
                             "want to import.",
                             m_images, m_banner.GetHeaderHeight());
  setFixedSize(size());
}

int CTavrixDlgImportCompetition::SelectedFormat() const {
  return m_pTypes->currentIndex() < 0 ? -1 : m_pTypes->currentData().toInt();
}

std::string CTavrixDlgImportCompetition::SelectedFilePath() const {
  const QList<QListWidgetItem*> selected = m_pFiles->selectedItems();
  return selected.isEmpty() ? std::string()
                            : WithTrailingSeparator(m_strImportFolder) + selected.front()->text().toStdString();
}

void CTavrixDlgImportCompetition::ShowImportFilesToList() {
  const int format = std::max(SelectedFormat(), 0);
  const std::string extension = format < m_formats.Count() ? m_formats.Extension(format) : "dat";
  m_pFiles->clear();
  for (const std::string& name : ListImportFiles(m_strImportFolder, extension))
    m_pFiles->addItem(QString::fromStdString(name));
  EnableImportButton();
}

void CTavrixDlgImportCompetition::ShowCompetitionsToList() {
  GTavrixSeasonDBClient::OpenSeason(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  std::vector<CTavrixDBCompRec> competitions;
  CTavrixDBCompRec::GetArray(competitions, "DATE");
  m_pCompetitions->ListCompetitions(competitions);
  m_pCount->setText(QString("%1 Competitions in Selected Season").arg(m_pCompetitions->count()));
}

void CTavrixDlgImportCompetition::EnableImportButton() {
  const bool season = m_pSeasons->currentIndex() >= 0;
  const bool url = platform::ToUpper(m_formats.Name(SelectedFormat())) == "ST CSV";
  m_pImportUrl->setVisible(url);
  m_pImportUrl->setEnabled(url && season);
  m_pImport->setEnabled(season && !m_pFiles->selectedItems().isEmpty());
}

void CTavrixDlgImportCompetition::OnSelchangeComboImpSeason() {
  m_strSeason = m_pSeasons->currentText().toStdString();
  ShowCompetitionsToList();
  EnableImportButton();
}

void CTavrixDlgImportCompetition::OnSelchangeComboImportFtype() {
  m_pFiles->setEnabled(true);
  ShowImportFilesToList();
}

int CTavrixDlgImportCompetition::ImportByRoute(int format, const std::string& path, bool& native) {
  CTavrixApp* app = GTavrixAppClient::GetApp();
  native = false;
  switch (ImportRouteOf(format, m_formats.Name(format))) {
    case ETavrixImportRoute::kNative: {
      native = true;
      const int result = app ? app->ImportCompetitionFile(path) : 0;
      const eTavrixFileFormat kind = CTavrixImportExportFile().IsTavrixFile(path);
      if (kind == kTavrixFileOther) platform::ShowMessage("Import File FAILED!!!\nUnsupported File Format.");
      platform::ShowMessage(NativeImportMessage(path, result, kind));
      return result;
    }
    case ETavrixImportRoute::kXml: {
      const int result = app ? app->ImportCompetitionFileXML(path, 0) : 0;
      if (!result) platform::ShowMessage("Import XML File FAILED!!!");
      return result;
    }
    case ETavrixImportRoute::kFormat:
      break;
  }
  const int result = m_formats.ImportCompetitionFile(format, path, m_strSeason);
  if (!result) platform::ShowMessage("Import File FAILED!!!");
  return result;
}

void CTavrixDlgImportCompetition::OnButtonImpComp() {
  if (m_pSeasons->currentIndex() < 0) {
    platform::ShowMessage(kSeasonMissing);
    return;
  }
  const int format = SelectedFormat();
  const std::string path = SelectedFilePath();
  if (format < 0 || path.empty()) return;
  const platform::CWaitCursor wait;
  bool native = false;
  const int result = ImportByRoute(format, path, native);
  if (!result) return;
  MarkFileImported(path);
  ShowImportFilesToList();
  if (!native || result <= 0) ShowCompetitionsToList();
  if (GTavrixNameGenerator::GetSportCode() == "BA" && platform::ToUpper(m_formats.Name(format)) == "ST CSV")
    platform::ShowMessage("Successfully Imported data file!");
}

void CTavrixDlgImportCompetition::OnButtonImpPointStreak() {
  if (m_pSeasons->currentIndex() < 0) {
    platform::ShowMessage(kSeasonMissing);
    return;
  }
  const int format = SelectedFormat();
  if (format < 0) return;
  CVxRegistry registry;
  std::string url;
  registry.GetBAPointStreakUrlSeasonImportCSV(url);
  const platform::STextQuestion question{"Import Season Stats From PointStreak. This may take 10-15 seconds.",
                                         "Enter the URL for the season stats provided by PointStreak.", true};
  if (platform::AskText(question, url) != platform::ETextAnswer::kOk) return;
  registry.SetBAPointStreakUrlSeasonImportCSV(url);
  const platform::CWaitCursor wait;
  const std::string reply = SendIsapiPost(url, "", {}, kIsapiVerbGet);
  std::string file;
  SaveStreamToFile(file, reply, 1);
  if (m_formats.ImportCompetitionFile(format, file, m_strSeason)) {
    ShowCompetitionsToList();
  } else {
    platform::ShowMessage("Import File FAILED!!!");
  }
}

void CTavrixDlgImportCompetition::OnButtonImpDirectory() {
  CFolderDialog dialog("Import competition file from...", m_strImportFolder, this, CFolderDialog::BIF_RETURNONLYFSDIRS);
  dialog.SetSelectedFolder(m_strImportFolder);
  if (dialog.DoModal() != platform::IDOK) return;
  m_strImportFolder = WithTrailingSeparator(dialog.GetFolderPath());
  ShowImportFilesToList();
  CVxRegistry().SetImportCompFolder(m_strImportFolder);
}

void CTavrixDlgImportCompetition::OnBtnVxMerge() {
  if (!s_mergeDialog) {
    GTavrixNotAvailable::Show("Merge");
    return;
  }
  s_mergeDialog(this);
  if (m_strSeason != GTavrixSeasonDBClient::GetOpenSeasonName())
    GTavrixSeasonDBClient::OpenSeason(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  if (m_pSeasons->currentIndex() >= 0) ShowCompetitionsToList();
  EnableImportButton();
}

void CTavrixDlgImportCompetition::OnBtnImportVerify() { CTavrixDlgVerifyImport(this).DoModal(); }
