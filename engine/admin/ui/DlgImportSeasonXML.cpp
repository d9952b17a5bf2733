/*
 * Lets the user pick a season and one or two XML files, then hands them to the application for
 * import. Choosing a season opens it and fills both file fields with the names kept for that
 * season; the browse buttons change one field each. OnOK checks the input, runs the import and
 * only after success stores the names and marks the files. The shared state is m_strSeason, which
 * OpenChosenSeason fills and OnOK uses, so a season has to be opened before an import can go
 * through.
 */
#include "engine/admin/ui/DlgImportSeasonXML.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "engine/admin/ui/SeasonXmlImportChecks.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/database/lists/SeasonConfig.h"
#include "engine/database/lists/ui/RecordLists.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/ui/qt/DialogUnits.h"
#include "engine/interchange/DlgFile.h"
#include "engine/interchange/competition/ImportSteps.h"
#include "engine/ui/dialogs/BannerImage.h"
#include "engine/ui/dialogs/EngineBanner.h"
#include "platform/text/Text.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/NamedControl.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

constexpr int kBannerHeight = 170;

}  // namespace

CTavrixDlgImportSeasonXML::CTavrixDlgImportSeasonXML(QWidget* parent)
    : QDialog(parent),
      m_pSeasons(Named(new QComboBox(this), kSeasons)),
      m_pHome(Named(new QLineEdit(this), kHomeFile)),
      m_pGuest(Named(new QLineEdit(this), kGuestFile)),
      m_pDefaultGame(Named(new QRadioButton("Default Game (non-tournament/round robin)", this), kDefaultGame)),
      m_pTournamentGame(Named(new QRadioButton("Tournament/Round Robin game ", this), kTournamentGame)) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Import Season Stats Files");
  const UDialogUnits units(*this);
  resize(units.Size(300, 130));
  Named(new QLabel("Season", this), 6759)->setGeometry(units.Rect(7, 9, 60, 8));
  m_pSeasons->setGeometry(units.Rect(76, 7, 150, 14));
  Named(new QLabel("Home Season File", this), 6764)->setGeometry(units.Rect(7, 29, 66, 8));
  m_pHome->setGeometry(units.Rect(76, 27, 194, 14));
  auto* browseHome = Named(new QPushButton("...", this), kBrowseHome);
  browseHome->setGeometry(units.Rect(274, 27, 18, 14));
  Named(new QLabel("Guest Season File", this), 6765)->setGeometry(units.Rect(7, 49, 66, 8));
  m_pGuest->setGeometry(units.Rect(76, 47, 194, 14));
  auto* browseGuest = Named(new QPushButton("...", this), kBrowseGuest);
  browseGuest->setGeometry(units.Rect(274, 47, 18, 14));
  m_pDefaultGame->setGeometry(units.Rect(76, 67, 200, 10));
  m_pTournamentGame->setGeometry(units.Rect(76, 81, 200, 10));
  auto* ok = Named(new QPushButton("OK", this), platform::IDOK);
  ok->setDefault(true);
  ok->setGeometry(units.Rect(186, 105, 50, 14));
  auto* cancel = Named(new QPushButton("Cancel", this), platform::IDCANCEL);
  cancel->setAutoDefault(false);
  cancel->setGeometry(units.Rect(242, 105, 50, 14));
  // Qt makes push buttons in a dialog auto-default, so a focused browse button would take the
  // Enter key; with this off, Enter goes to OK.
  for (QPushButton* browse : {browseHome, browseGuest}) browse->setAutoDefault(false);

  platform::RunGuarded([this] {
    ListSeasonDBs(m_pSeasons, 0);
    std::string last;
    CVxRegistry().GetLastOpenSeason(last);
    // The index is cleared first, so when no listed name equals the last opened season, ignoring
    // case, the box stays without a selection instead of offering the first season.
    m_pSeasons->setCurrentIndex(-1);
    for (int i = 0; i < m_pSeasons->count(); ++i)
      if (platform::EqualsNoCase(m_pSeasons->itemText(i).toStdString(), last)) m_pSeasons->setCurrentIndex(i);
    // Called by hand because activated is sent only for a user's choice, not for setCurrentIndex,
    // and it is not connected yet at this point.
    OnSelchangeSeason();
    // A nonzero stored type checks the default game; zero, or no application, checks the
    // tournament game. One button is therefore checked from the start, and OnOK needs to ask only
    // one of them.
    CTavrixApp* app = GTavrixAppClient::GetApp();
    (app && app->GetGameSeasonStatsType() ? m_pDefaultGame : m_pTournamentGame)->setChecked(true);
  });
  m_images.append(EngineBannerImage());
  UTavrixEngineBanner::SetUp(
      m_banner, *this, "Import Season XML",
      "Corvalen display customers should use this Import Season XML feature to automate season stats. "
      "First, select the season. Next, select the 'Home Season File' and/or the 'Guest Season File'.\n\n"
      "You must select at least one season XML file to have a successful import. A successful import will "
      "create the season stats Box Total game in the schedule, as well as the Play-by-Play game for today's game.\n\n"
      "When using this feature, please verify that the 'MLB Season Stats' option is selected on the "
      "Configure->Configurations screen.\n\n"
      "Note: This tool should only be used by Corvalen display customers wishing to display season stats. "
      "Ventora customers should not use this tool, as it will create duplicate stats.",
      m_images, kBannerHeight);
  // The size is fixed only after the banner is set up, so the window keeps whatever size it has by
  // then.
  setFixedSize(size());

  // Qt sends activated even when the same entry is picked again, so picking the current season
  // once more reloads its kept file names over anything typed.
  platform::ConnectGuarded(m_pSeasons, &QComboBox::activated, this, [this] { OnSelchangeSeason(); });
  platform::ConnectGuarded(browseHome, &QPushButton::clicked, this, [this] { OnBrowse(m_pHome); });
  platform::ConnectGuarded(browseGuest, &QPushButton::clicked, this, [this] { OnBrowse(m_pGuest); });
  platform::ConnectGuarded(ok, &QPushButton::clicked, this, [this] { OnOK(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Runs after OK and Cancel alike, since merely showing the dialog may have opened another season
// through the preselection in the constructor.
CTavrixDlgImportSeasonXML::~CTavrixDlgImportSeasonXML() {
  platform::RunGuarded([] { GTavrixActiveCompClient::SynchronizeOpenSeasonDatabases(); });
}

int CTavrixDlgImportSeasonXML::DoModal() { return platform::RunModalDialog(*this); }

// When the season can't be opened, the early return leaves both file fields as they were.
void CTavrixDlgImportSeasonXML::OnSelchangeSeason() {
  if (!OpenChosenSeason(m_pSeasons, m_strSeason)) return;
  m_pGuest->setText(QString::fromStdString(GetMLBSeasonVisitorFile(m_strSeason)));
  m_pHome->setText(QString::fromStdString(GetMLBSeasonHomeFile(m_strSeason)));
}

// Serves both browse buttons: the field passed in supplies the starting name and takes the result,
// and it stays unchanged when the file dialog is cancelled.
void CTavrixDlgImportSeasonXML::OnBrowse(QLineEdit* edit) {
  // The engine's file dialog puts the working directory back, chosen or not.
  CTavrixDlgFile dialog(1, "xml", edit->text().toStdString(), platform::OFN_FILEMUSTEXIST | platform::OFN_HIDEREADONLY,
                        "XML Files (*.xml)|*.xml|All Files|*.*||");
  if (dialog.DoModal() == platform::IDOK) edit->setText(QString::fromStdString(dialog.GetPathName()));
}

void CTavrixDlgImportSeasonXML::OnOK() {
  const std::string guest = m_pGuest->text().toStdString();
  const std::string home = m_pHome->text().toStdString();
  // An empty string means the input is accepted; other text is the message to show. Returning
  // without done() keeps the dialog open so the entries can be corrected.
  if (const std::string refusal = CheckSeasonXmlImport(m_strSeason, home, guest); !refusal.empty()) {
    platform::ShowMessage(refusal);
    return;
  }
  // Uses the same coding the constructor reads back: 1 for the default game, 0 for the tournament
  // game. It is stored before the import, so the choice is kept even when the import fails.
  const int type = m_pDefaultGame->isChecked() ? 1 : 0;
  CTavrixApp* app = GTavrixAppClient::GetApp();
  if (app) app->SetGameSeasonStatsType(type);
  int imported = 0;
  {
    // The inner scope ends the wait cursor before a message box appears. Without an application
    // the result stays 0 and is reported as a failure.
    const platform::CWaitCursor wait;
    imported = app ? app->ImportSeasonFilesXML(home, guest, m_strSeason, type) : 0;
  }
  if (!imported) {
    platform::ShowMessage("Import Season XML Files FAILED!!!");
    return;
  }
  // The names are stored as entered, before the files are marked, so the next visit offers the
  // unmarked names. With only a home file given, the guest name is stored as empty and only the
  // home file is marked.
  SetMLBSeasonVisitorFile(guest, m_strSeason);
  SetMLBSeasonHomeFile(home, m_strSeason);
  for (const std::string& path : {home, guest})
    if (!path.empty()) MarkFileImported(path);
  platform::ShowMessage("Import Season XML Files SUCCESSFUL!!!");
  done(platform::IDOK);
}
