/*
 * Offers the schools of a chosen league and hands the selected ones back as team records. DoModal
 * applies the options the caller set after construction, fills the leagues and loads the first
 * school list; choosing another league reloads it. The dialog ends through accept, which collects
 * the selected rows, or through OnNonMember, which runs the installed editor and returns a created
 * team's name instead.
 */
#include "engine/admin/teams/ui/DlgSetLeagueID.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "engine/admin/teams/LeagueSchools.h"
#include "engine/admin/teams/ui/AdminControls.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

CTavrixDlgSetLeagueID::NonMemberEditor& InstalledEditor() {
  // One editor is shared by all instances. Being local to the function, it is constructed on first
  // use, so installing it does not depend on static initialization order.
  static CTavrixDlgSetLeagueID::NonMemberEditor editor;
  return editor;
}

}  // namespace

void CTavrixDlgSetLeagueID::SetNonMemberEditor(NonMemberEditor editor) { InstalledEditor() = std::move(editor); }

CTavrixDlgSetLeagueID::CTavrixDlgSetLeagueID(QWidget* parent)
    : QDialog(parent),
      m_pLeagues(new QComboBox(this)),
      m_pSchools(new QListWidget(this)),
      m_pNonMember(new QPushButton(kNonMemberText, this)) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Look Up League ID");
  m_pLeagues->setObjectName("League");
  m_pSchools->setObjectName("Schools");
  m_pNonMember->setObjectName("NonMember");
  resize(460, 400);
  (new QLabel("League:", this))->setGeometry(10, 12, 60, 22);
  m_pLeagues->setGeometry(75, 10, 375, 24);
  m_pSchools->setGeometry(10, 44, 440, 270);
  m_pNonMember->setGeometry(10, 322, 440, 28);
  auto* ok = Named(new QPushButton("OK", this), platform::IDOK);
  auto* cancel = Named(new QPushButton("Cancel", this), platform::IDCANCEL);
  ok->setGeometry(280, 362, 80, 28);
  cancel->setGeometry(370, 362, 80, 28);
  ok->setDefault(true);
  platform::ConnectGuarded(m_pLeagues, &QComboBox::activated, this, [this] { OnSelchangeLeague(); });
  platform::ConnectGuarded(m_pNonMember, &QPushButton::clicked, this, [this] { OnNonMember(); });
  // The call through the member pointer is virtual, so OK reaches the override below that fills
  // m_teams.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int CTavrixDlgSetLeagueID::DoModal() {
  platform::RunGuarded([&] {
    m_pSchools->setSelectionMode(m_bMultiSelect ? QAbstractItemView::ExtendedSelection
                                                : QAbstractItemView::SingleSelection);
    m_pNonMember->setVisible(m_bAllowNonMember != 0);
    m_pLeagues->addItem("");
    for (const std::string& league : GetSchoolLeagues()) m_pLeagues->addItem(QString::fromStdString(league));
    // Compares the whole text without regard to case. A league that is not found gives -1 and
    // falls back to the blank entry at index 0.
    const int start = m_pLeagues->findText(QString::fromStdString(m_strLeague), Qt::MatchFixedString);
    m_pLeagues->setCurrentIndex(start < 0 ? 0 : start);
    // Setting the index from code does not emit activated, so the schools are loaded by hand.
    OnSelchangeLeague();
  });
  return platform::RunModalDialog(*this) == QDialog::Accepted ? platform::IDOK : platform::IDCANCEL;
}

void CTavrixDlgSetLeagueID::OnSelchangeLeague() {
  // List rows and m_schools share their order, and accept relies on it: row 3 is m_schools[3].
  // Sorting or filtering only one of them would return the wrong schools.
  m_schools = GetLeagueSchoolTeams(m_pLeagues->currentText().toStdString());
  m_pSchools->clear();
  for (const CTavrixDBTeamRec& school : m_schools) {
    m_pSchools->addItem(QString::fromStdString(school.m_sLocation + "  (" + school.m_sTeamCode + ")"));
  }
}

void CTavrixDlgSetLeagueID::OnNonMember() {
  // Calling an empty std::function throws, so without an installed editor the button does nothing.
  if (!InstalledEditor()) return;
  m_strCreatedTeam = InstalledEditor()(this, m_strSeason);
  m_bCreatedTeam = m_strCreatedTeam.empty() ? 0 : 1;
  m_teams.clear();
  // Skips accept, which would fill m_teams from the selected rows again. The dialog ends as
  // accepted even when no team was created, so callers have to check m_bCreatedTeam.
  done(QDialog::Accepted);
}

void CTavrixDlgSetLeagueID::accept() {
  m_teams.clear();
  for (int row = 0; row < m_pSchools->count(); ++row) {
    if (m_pSchools->item(row)->isSelected()) m_teams.push_back(m_schools[static_cast<size_t>(row)]);
  }
  QDialog::accept();
}
