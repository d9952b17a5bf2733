/*
 * Takes a season from the combo box to a finished page of webcast links. The first show fills the
 * season list and runs the selection handler, which hands the choice and m_strSeason to
 * OpenChosenSeason; the same handler runs again at each choice of the user. Build goes on only if
 * m_strSeason is not empty, then writes the page through the inherited m_File and passes its name
 * to ShowReport. The destructor brings the open season databases back in step.
 */
#include "engine/reports/printouts/ui/DlgWebCastBuildLinks.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/lists/ui/RecordLists.h"
#include "engine/reports/names/WebCastLinks.h"
#include "engine/shell/frame/core/ReportDialogs.h"
#include "engine/ui/dialogs/BannerImage.h"
#include "engine/ui/dialogs/EngineBanner.h"
#include "platform/error/Exception.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

constexpr int kBannerHeight = 75;

}  // namespace

// The frame's "&Build Index..." opens the dialog without a parent.
void CTavrixDlgWebCastBuildLinks::Install() {
  // The dialog lives only for the duration of exec(), so its destructor, which synchronizes the
  // season databases, runs as soon as it is closed.
  GTavrixReportDialogs::SetWebCastLinksDialog([] {
    CTavrixDlgWebCastBuildLinks dialog;
    dialog.exec();
  });
}

CTavrixDlgWebCastBuildLinks::CTavrixDlgWebCastBuildLinks(QWidget* parent) : QDialog(parent), CTavrixPrint(0) {
  setWindowTitle("Build Webcast Links");
  auto* label = new QLabel("Select Season", this);
  label->setGeometry(15, 2, 120, 16);
  m_pSeasons = new QComboBox(this);
  m_pSeasons->setObjectName(QString::number(kSeasonList));
  m_pSeasons->setGeometry(15, 18, 293, 24);
  m_pBuild = new QPushButton("&Build", this);
  m_pBuild->setObjectName(QString::number(kBuild));
  m_pBuild->setGeometry(15, 50, 75, 24);
  // Without this, Build would become the default button on taking the focus; now Enter presses
  // Close even then.
  m_pBuild->setAutoDefault(false);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("2");
  cancel->setGeometry(222, 50, 75, 24);
  cancel->hide();
  auto* close = new QPushButton("Close", this);
  close->setObjectName("1");
  close->setGeometry(430, 50, 75, 24);
  close->setDefault(true);
  resize(520, 80);
  // activated comes only from a choice by the user, not from setCurrentIndex, so OnInitDialog has
  // to call the handler itself.
  connect(m_pSeasons, &QComboBox::activated, this, [this] { platform::RunGuarded([this] { OnSelchangeComboSeason(); }); });
  connect(m_pBuild, &QPushButton::clicked, this, [this] { platform::RunGuarded([this] { OnBtnBuild(); }); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CTavrixDlgWebCastBuildLinks::showEvent(QShowEvent* event) {
  if (!m_bInitialized) {
    // Set before the set-up runs, so a set-up that fails is not repeated at a later show.
    m_bInitialized = true;
    platform::RunGuarded([this] { OnInitDialog(); });
  }
  QDialog::showEvent(event);
}

CTavrixDlgWebCastBuildLinks::~CTavrixDlgWebCastBuildLinks() {
  GTavrixActiveCompClient::SynchronizeOpenSeasonDatabases();
}

void CTavrixDlgWebCastBuildLinks::OnInitDialog() {
  if (m_strSeason.empty()) {
    ListSeasonDBs(m_pSeasons, 1);
  } else {
    ListSeasonDBs(m_pSeasons, 0);
    // A preset season that is not in the list gives index -1, which leaves nothing selected.
    m_pSeasons->setCurrentIndex(m_pSeasons->findText(QString::fromStdString(m_strSeason)));
    // From here on the string no longer carries the caller's request; the Build checks read an
    // empty one as "no season chosen".
    m_strSeason.clear();
  }
  OnSelchangeComboSeason();
  m_images = {EngineBannerImage()};
  UTavrixEngineBanner::SetUp(m_header, *this, "Click Build to Create Webcast Links",
                             "This will create a list of links for all competitions that have the Webcast property "
                             "checked\n(see Configure | Games menu option).",
                             m_images, kBannerHeight);
  // Comes after the banner set-up, so the size that is fixed is the one the dialog has with its
  // banner.
  setFixedSize(size());
}

void CTavrixDlgWebCastBuildLinks::OnSelchangeComboSeason() { OpenChosenSeason(m_pSeasons, m_strSeason); }

void CTavrixDlgWebCastBuildLinks::OnBtnBuild() {
  if (m_strSeason.empty()) {
    platform::ShowMessage("Please Select a Season first.", {}, platform::MB_OK);
    return;
  }
  platform::CWaitCursor wait;
  BuildListWebCastLinks();
  ShowReport(kPageFile);
}

void CTavrixDlgWebCastBuildLinks::BuildListWebCastLinks() {
  // Checked again because this method is public and can be called without going through
  // OnBtnBuild.
  if (m_strSeason.empty()) return;
  constexpr const char* kFailure = "Error Creating Report Webcast Links Page!";
  if (!m_File.Create(kPageFile)) {
    platform::ShowMessage(kFailure, {}, platform::MB_OK);
    return;
  }
  try {
    m_File.WriteString(webcast_links::BuildPage(1));
    m_File.Close();
  } catch (const platform::CFileException&) {
    // Only file errors end here; another exception thrown while the page is built leaves this
    // method and reaches the guard around the button's slot.
    m_File.Abort();
    platform::ShowMessage(kFailure, {}, platform::MB_OK);
  }
}
