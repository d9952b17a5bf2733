/*
 * Lets the user pick a season, then edit, add or delete its conferences and choose the default
 * import conference. Data moves between three places: the controls, the two text members and the
 * conference held by m_editor. ReadControls carries edits towards the editor, while
 * LoadVarsFromConf and WriteControls bring stored values back. Handlers that leave a conference
 * call ReadControls first, because the editor still holds the old conference until the next load.
 * List refills block signals, so each handler does its own loading afterwards.
 */
#include "engine/admin/teams/ui/DlgConferenceCfg.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include "engine/admin/teams/ui/AdminControls.h"
#include "engine/database/lists/ui/ItemSelection.h"
#include "engine/database/lists/ui/RecordLists.h"
#include "engine/ui/buttons/ButtonST.h"
#include "engine/ui/dialogs/BannerImage.h"
#include "engine/ui/dialogs/EngineBanner.h"
#include "platform/text/Text.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

constexpr int kBannerHeight = 70;

QLabel* Label(QWidget* parent, const char* text, int x, int y, int width) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(x, y, width, 18);
  return label;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

CTavrixDlgConferenceCfg::CTavrixDlgConferenceCfg(QWidget* parent)
    : QDialog(parent),
      m_pSeasons(Named(new QComboBox(this), kSeasonCombo)),
      m_pConferences(Named(new QListWidget(this), kConferenceList)),
      m_pIdentifier(Named(new QLineEdit(this), kIdentifierEdit)),
      m_pPrintName(Named(new QLineEdit(this), kPrintNameEdit)),
      m_pTeams(Named(new QListWidget(this), kTeamList)),
      m_pTeamsLabel(Named(new QLabel("3. Select Conference Teams", this), kTeamsLabel)),
      m_pDefault(Named(new QLabel(this), kDefaultLabel)),
      m_pSetDefault(MakeAdminButton(this, kSetDefault, "&Set As Default Import Conf", 8,
                                    "Set selected conference as the default import conference for this season.  Used "
                                    "by conference office when importing season to date files.")),
      m_pAddNew(MakeAdminButton(this, kAddNew, "&Add New", 0, "Add new conference to the current season's database.")),
      m_pDelete(MakeAdminButton(this, kDelete, "D&elete", 7,
                                "Delete the selected conference from the current season.  Can not be undone.")),
      m_pSave(MakeAdminButton(this, kSave, "Sa&ve", 2,
                              "Save changes made to the current season's database for the selected conference.")),
      m_pCancel(MakeAdminButton(this, kCancel, "&Cancel", 6,
                                "Cancel changes for the currently selected conference. Discard any changes made since "
                                "last saving the information.")),
      m_pClose(MakeAdminButton(this, kClose, "Cl&ose", -1, "Close current dialog and return to main program.")) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Configure Conferences");
  // With only the title hint set, the title bar offers no close button, so the mouse leaves the
  // dialog through Close, which reads pending edits first.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  resize(600, 340);
  Label(this, "1. Select Season", 10, 8, 220);
  m_pSeasons->setGeometry(10, 26, 220, 24);
  Label(this, "2. Select Conference", 10, 58, 220);
  m_pConferences->setGeometry(10, 76, 220, 160);
  Label(this, "Default Import Conference", 10, 244, 220);
  m_pDefault->setGeometry(10, 262, 220, 22);
  m_pDefault->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // The label shows a conference name typed by the user; in the default automatic format, text
  // that looks like HTML would be rendered as markup.
  m_pDefault->setTextFormat(Qt::PlainText);
  m_pSetDefault->setGeometry(10, 294, 220, 30);
  Label(this, "Conference Identifier", 245, 8, 220);
  m_pIdentifier->setGeometry(245, 26, 220, 24);
  Label(this, "Conference Print Name", 245, 58, 220);
  m_pPrintName->setGeometry(245, 76, 220, 24);
  m_pTeamsLabel->setGeometry(245, 108, 220, 18);
  m_pTeams->setGeometry(245, 126, 220, 198);
  int y = 26;
  for (CTavrixButtonST* button : {m_pAddNew, m_pDelete, m_pSave, m_pCancel}) {
    button->setGeometry(480, y, 110, 30);
    y += 40;
  }
  m_pClose->setGeometry(480, 294, 110, 30);
  m_pIdentifier->setMaxLength(kTextLimit);
  m_pPrintName->setMaxLength(kTextLimit);
  m_pTeams->setSelectionMode(QAbstractItemView::MultiSelection);
  m_pTeams->setSortingEnabled(false);

  m_images.append(EngineBannerImage());
  UTavrixEngineBanner::SetUp(m_banner, *this, "Configure Conferences",
                             "Conferences allow you to group teams together for reporting purposes.  Conferences are "
                             "unique to each season.  A team can belong to multiple conferences.",
                             m_images, kBannerHeight);
  // Comes after the banner is set up, so that the size being frozen is the one the dialog has with
  // the banner in it.
  setFixedSize(size());

  platform::ConnectGuarded(m_pSeasons, &QComboBox::activated, this, &CTavrixDlgConferenceCfg::OnSelchangeComboSeason);
  platform::ConnectGuarded(m_pConferences, &QListWidget::itemSelectionChanged, this,
                           &CTavrixDlgConferenceCfg::OnSelchangeListConf);
  // A changed team selection only updates the count here; it reaches the editor the next time
  // ReadControls runs.
  connect(m_pTeams, &QListWidget::itemSelectionChanged, this, [this] { UpdateTeamsSelectedText(); });
  platform::ConnectGuarded(m_pAddNew, &QPushButton::clicked, this, &CTavrixDlgConferenceCfg::OnBtnConfAdd);
  platform::ConnectGuarded(m_pDelete, &QPushButton::clicked, this, &CTavrixDlgConferenceCfg::OnBtnConfDelete);
  platform::ConnectGuarded(m_pSave, &QPushButton::clicked, this, &CTavrixDlgConferenceCfg::OnBtnConfSave);
  platform::ConnectGuarded(m_pCancel, &QPushButton::clicked, this, &CTavrixDlgConferenceCfg::OnBtnConfCancel);
  platform::ConnectGuarded(m_pClose, &QPushButton::clicked, this, &CTavrixDlgConferenceCfg::OnBtnConfClose);
  platform::ConnectGuarded(m_pSetDefault, &QPushButton::clicked, this, &CTavrixDlgConferenceCfg::OnBtnConfSetDefault);

  platform::RunGuarded([&] {
    const QSignalBlocker blocker(m_pSeasons);
    ListSeasonDBs(m_pSeasons, 1);
    // The activated signal comes from user choices only, so the first season has to be loaded by a
    // direct call.
    OnSelchangeComboSeason();
  });
}

void CTavrixDlgConferenceCfg::keyPressEvent(QKeyEvent* event) {
  // Goes to the overridden accept, which saves without closing. Other keys pass to QDialog, where
  // Escape calls the overridden reject and restores the stored values.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    platform::RunGuarded([&] { accept(); });
    return;
  }
  QDialog::keyPressEvent(event);
}

// Compares the controls with the conference the editor holds, not with the row selected in the
// list. It must therefore run before Load, AddNew or ChooseSeason replaces that conference.
void CTavrixDlgConferenceCfg::ReadControls() {
  m_sIdentifier = m_pIdentifier->text().toStdString();
  m_sPrintName = m_pPrintName->text().toStdString();
  if (!m_editor.ShouldSave(m_sIdentifier, m_sPrintName, SelectedTeams())) return;
  // The row is noted before saving because the refill discards the selection. It is restored by
  // position, and only when Save returns 1.
  const int row = m_pConferences->currentRow();
  if (m_editor.Save(m_sIdentifier, m_sPrintName, SelectedTeams(), m_bExplicitSave) == 1)
    ShowConferencesToList(0, row);
}

// Ends by loading whatever row is selected in the list, so callers must set the right selection
// first; otherwise another conference would replace the one in the editor.
void CTavrixDlgConferenceCfg::WriteControls() {
  m_pIdentifier->setText(Q(m_sIdentifier));
  m_pPrintName->setText(Q(m_sPrintName));
  LoadSelectedConf();
}

void CTavrixDlgConferenceCfg::LoadSelectedConf() {
  const QList<QListWidgetItem*> selected = m_pConferences->selectedItems();
  // With no row selected the id passed is 0, and the validity check in EnableControls then decides
  // whether the controls are usable.
  m_editor.Load(selected.isEmpty() ? 0 : GetItemData(m_pConferences, m_pConferences->row(selected.front())));
  SelectConfTeams();
}

// Copies the names from the editor into the text members only; the edit boxes change when
// WriteControls follows.
void CTavrixDlgConferenceCfg::LoadVarsFromConf() {
  m_sIdentifier = m_editor.GetConference().GetConfName();
  m_sPrintName = m_editor.GetConference().GetConfPrintName();
  SelectConfTeams();
}

void CTavrixDlgConferenceCfg::SelectConfTeams() {
  EnableControls();
  const CTavrixConference& conference = m_editor.GetConference();
  if (conference.IsValid()) {
    std::vector<uint32_t> teams;
    conference.GetTeamIdArray(teams);
    // Signals are blocked while the rows are selected, so the count label is refreshed once at the
    // end instead of for each row.
    const QSignalBlocker blocker(m_pTeams);
    SetMultipleSelByItemData(m_pTeams, teams);
  }
  UpdateTeamsSelectedText();
}

void CTavrixDlgConferenceCfg::EnableControls() {
  const bool loaded = m_editor.GetConference().IsValid();
  if (!loaded) {
    const QSignalBlocker blocker(m_pTeams);
    m_pTeams->clearSelection();
  }
  // Add New is left out because it depends on a season being chosen, not on a loaded conference.
  for (QWidget* control : std::initializer_list<QWidget*>{m_pSave, m_pDelete, m_pCancel, m_pSetDefault, m_pTeams,
                                                          m_pIdentifier, m_pPrintName})
    control->setEnabled(loaded);
}

void CTavrixDlgConferenceCfg::UpdateTeamsSelectedText() {
  m_pTeamsLabel->setText(QString("Conference Teams Selected %1").arg(m_pTeams->selectedItems().size()));
}

std::vector<uint32_t> CTavrixDlgConferenceCfg::SelectedTeams() const {
  std::vector<uint32_t> teams;
  LoadDWordIdArrayFromListBox(m_pTeams, teams, 1);
  // Id 0 stands for no team and is dropped: 12, 0, 15 becomes 12, 15.
  std::erase(teams, 0u);
  return teams;
}

// An id takes precedence over a row. With id 0, a row outside the refilled list is ignored, so row
// 4 of a four-entry list selects nothing here. No selection signal gets out, which leaves loading
// the conference to the caller.
void CTavrixDlgConferenceCfg::ShowConferencesToList(uint32_t selectId, int selectRow) {
  const QSignalBlocker blocker(m_pConferences);
  ListConferences(m_pConferences, m_editor.GetSeason());
  if (selectId != 0) {
    SetCurSelByItemData(m_pConferences, selectId);
  } else if (selectRow >= 0 && selectRow < m_pConferences->count()) {
    m_pConferences->setCurrentRow(selectRow);
  }
}

void CTavrixDlgConferenceCfg::OnSelchangeComboSeason() {
  if (m_pSeasons->currentIndex() < 0) {
    m_editor.ClearSeason();
    const QSignalBlocker conferences(m_pConferences), teams(m_pTeams);
    m_pConferences->clear();
    m_pTeams->clear();
    m_pDefault->clear();
    m_pAddNew->setEnabled(false);
    EnableControls();
    UpdateTeamsSelectedText();
    return;
  }
  const std::string season = m_pSeasons->currentText().toStdString();
  // Choosing the current season again changes nothing, so unsaved edits stay in the controls.
  if (season == m_editor.GetSeason()) return;
  // Pending edits belong to the old season and must be read before ChooseSeason switches the
  // editor.
  ReadControls();
  m_editor.ChooseSeason(season);
  ShowConferencesToList(0);
  {
    const QSignalBlocker blocker(m_pTeams);
    ListTeams(m_pTeams, 0, 0, 1);
  }
  LoadSelectedConf();
  m_pDefault->setText(Q(m_editor.GetDefaultImportName()));
  m_pAddNew->setEnabled(true);
}

void CTavrixDlgConferenceCfg::OnSelchangeListConf() {
  // The editor still holds the previously loaded conference, so its edits are handled before the
  // newly selected one is loaded.
  ReadControls();
  LoadSelectedConf();
  LoadVarsFromConf();
  WriteControls();
}

void CTavrixDlgConferenceCfg::OnBtnConfAdd() {
  ReadControls();
  const uint32_t id = m_editor.AddNew();
  LoadVarsFromConf();
  // The edit boxes still show the previous conference here. If the selection signal got through,
  // ReadControls would compare those old texts with the new conference. The new row must also be
  // selected before WriteControls, which loads the selected row.
  ShowConferencesToList(id);
  WriteControls();
  m_pIdentifier->setFocus();
  m_pIdentifier->selectAll();
}

void CTavrixDlgConferenceCfg::OnBtnConfDelete() {
  // Pending edits are not read first, since they belong to the conference being deleted. A false
  // result leaves the dialog as it is.
  if (!m_editor.Delete()) return;
  ShowConferencesToList(0);
  LoadVarsFromConf();
  WriteControls();
  m_pConferences->setFocus();
  // The deleted conference may have been the default import conference, so the label is fetched
  // again.
  m_pDefault->setText(Q(m_editor.GetDefaultImportName()));
}

void CTavrixDlgConferenceCfg::OnBtnConfSave() {
  // Enter arrives here through accept even while the Save button is disabled.
  if (!m_editor.GetConference().IsValid()) return;
  // Tells Save that the user asked for it, so no question is needed; the flag is reset so that
  // later implicit saves ask again.
  m_bExplicitSave = true;
  ReadControls();
  m_bExplicitSave = false;
  // Selects by id, whereas the refill inside ReadControls only restores a row position.
  ShowConferencesToList(m_editor.GetConference().GetConfID());
}

void CTavrixDlgConferenceCfg::OnBtnConfCancel() {
  LoadVarsFromConf();
  WriteControls();
}

void CTavrixDlgConferenceCfg::OnBtnConfClose() {
  ReadControls();
  // Calls done directly because accept is overridden to save and would leave the dialog open.
  done(QDialog::Accepted);
}

void CTavrixDlgConferenceCfg::OnBtnConfSetDefault() {
  if (!m_editor.GetConference().IsValid()) {
    m_pSetDefault->setEnabled(false);
    return;
  }
  // Shows the name stored in the editor's conference, not text still being typed, and only once
  // the default has been set.
  if (m_editor.SetDefaultImport()) m_pDefault->setText(Q(m_editor.GetConference().GetConfName()));
}
