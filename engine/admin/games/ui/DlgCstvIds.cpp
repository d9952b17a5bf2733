/*
 * Lets the user pick a season and edit the CSTV codes of its teams and games in two lists. The
 * constructor builds and places the controls, fills the season list and loads the first selection.
 * From then on a season choice runs OnSelchangeSeason, which points m_codes at that season before
 * both lists are read again, and the two radio buttons run ShowCompetitions to filter the game
 * list.
 */
#include "engine/admin/games/ui/DlgCstvIds.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "engine/admin/teams/ui/AdminControls.h"
#include "engine/database/lists/ui/RecordLists.h"
#include "engine/ui/buttons/ButtonST.h"
#include "engine/ui/dialogs/BannerImage.h"
#include "engine/ui/dialogs/EngineBanner.h"
#include "engine/ui/grids/CstvGrids.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

constexpr int kBannerHeight = 70;

}  // namespace

CTavrixDlgCstvIds::CTavrixDlgCstvIds(QWidget* parent)
    : QDialog(parent),
      m_pSeasons(Named(new QComboBox(this), kSeasonCombo)),
      m_pTeams(Named(new CTavrixListControlCstvTeamIds(this), kTeamGrid)),
      m_pCompetitions(Named(new CTavrixListControlCstvCompIds(this), kCompetitionGrid)),
      m_pAll(Named(new QRadioButton("All Competitions", this), kAllCompetitions)),
      m_pWebcast(Named(new QRadioButton("Webcast Only", this), kWebcastOnly)),
      m_pDone(MakeAdminButton(this, kDone, "&Done", -1, "Close dialog and go back to previous screen.")) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Configure CSTV IDs");
  // CustomizeWindowHint with only the title hint leaves out the close box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // The template's layout, in pixels: season, the team list, the game list
  // with its filter, "&Done".
  resize(560, 560);
  (new QLabel("Season", this))->setGeometry(10, 12, 60, 22);
  m_pSeasons->setGeometry(75, 10, 300, 24);
  auto* teams = new QGroupBox("Teams", this);
  teams->setGeometry(10, 44, 540, 210);
  // The list was created as a child of the dialog. Once it moves into the group box its geometry
  // counts from the box's corner, so setParent has to come before setGeometry.
  m_pTeams->setParent(teams);
  m_pTeams->setGeometry(10, 22, 520, 178);
  auto* competitions = new QGroupBox("Competitions", this);
  competitions->setGeometry(10, 262, 540, 250);
  m_pCompetitions->setParent(competitions);
  m_pCompetitions->setGeometry(10, 22, 520, 190);
  m_pAll->setParent(competitions);
  m_pAll->setGeometry(10, 220, 160, 22);
  m_pWebcast->setParent(competitions);
  m_pWebcast->setGeometry(180, 220, 160, 22);
  m_pDone->setGeometry(450, 522, 100, 30);
  m_pDone->setIcon(QApplication::style()->standardIcon(QStyle::SP_ArrowBack));
  // The template's OK and Cancel stay hidden; Enter and Escape reach them
  // and do nothing.
  for (int id : {platform::IDOK, platform::IDCANCEL}) {
    auto* hidden = Named(new QPushButton(id == platform::IDOK ? "OK" : "Cancel", this), id);
    hidden->hide();
  }
  m_pAll->setChecked(true);

  m_images.append(EngineBannerImage());
  UTavrixEngineBanner::SetUp(m_banner, *this, "Configure CSTV IDs",
                             "Use this screen to configure the CSTV Team and Competition IDs.  This is needed when "
                             "web-casting to CSTV.",
                             m_images, kBannerHeight);
  // Fixed only after the banner is set up, so the size the dialog has by then is the one it keeps.
  setFixedSize(size());

  platform::RunGuarded([this] {
    ListSeasonDBs(m_pSeasons, 1);
    // Filling the combo box does not send activated, so the lists for the first season have to be
    // loaded by hand.
    OnSelchangeSeason();
  });
  platform::ConnectGuarded(m_pSeasons, &QComboBox::activated, this, [this] { OnSelchangeSeason(); });
  platform::ConnectGuarded(m_pAll, &QRadioButton::clicked, this,
                           [this] { ShowCompetitions(CTavrixCstvCompCodes::kAllCompetitions); });
  platform::ConnectGuarded(m_pWebcast, &QRadioButton::clicked, this,
                           [this] { ShowCompetitions(CTavrixCstvCompCodes::kWebcastOnly); });
  // Calls done directly, since accept is overridden to do nothing and would leave the dialog open.
  connect(m_pDone, &QPushButton::clicked, this, [this] { done(platform::IDOK); });
}

int CTavrixDlgCstvIds::DoModal() { return platform::RunModalDialog(*this); }

void CTavrixDlgCstvIds::OnSelchangeSeason() {
  // Without a selection, or when the season cannot be selected, the lists keep what they show.
  if (m_pSeasons->currentIndex() < 0 || !m_codes.SelectSeason(m_pSeasons->currentText().toStdString())) return;
  m_pTeams->Initialize();
  m_pCompetitions->Initialize(CTavrixCstvCompCodes::kAllCompetitions);
}

void CTavrixDlgCstvIds::ShowCompetitions(int filter) {
  const bool all = filter == CTavrixCstvCompCodes::kAllCompetitions;
  // Both buttons are set from the filter, so they agree with the list whoever calls this.
  m_pAll->setChecked(all);
  m_pWebcast->setChecked(!all);
  m_pCompetitions->ShowCompetitions(filter);
}
