/*
 * Builds the team window and moves values between its controls, m_fields and m_editor, which holds
 * the current record. The constructor creates the controls, DoModal fills them through
 * OnInitDialog, and signal handlers drive the rest. Handlers that leave or use the current team
 * call UpdateDataIn, which reads the controls into m_fields and may save them; UpdateDataOut goes
 * the other way. The team list is refilled and reselected with its signals blocked, because a
 * change made by code would otherwise start the selection handler, and with it another save.
 */
#include "engine/admin/teams/ui/DlgTeamCfg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include "engine/admin/teams/ui/AdminControls.h"
#include "engine/admin/teams/ui/DlgSetLeagueID.h"
#include "engine/database/lists/ui/ItemSelection.h"
#include "engine/database/lists/ui/RecordLists.h"
#include "engine/ui/buttons/ButtonST.h"
#include "engine/ui/dialogs/BannerImage.h"
#include "engine/ui/dialogs/EngineBanner.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

constexpr int kBannerHeight = 70;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Where each text field lies: its label, then its edit (x, y, width).
struct SFieldPlace {
  // Must equal the m_nId of a row in kTeamTextFields, which is how CreateControls finds the place.
  int m_nId;
  int m_nLabelX, m_nLabelY, m_nLabelWidth;
  int m_nEditX, m_nEditY, m_nEditWidth;
};
// Each field of kTeamTextFields needs a row here, as CreateControls uses the found row directly.
// The columns line up: the label of 6037 ends at 275 + 82 = 357, its edit starts at 360 and ends
// at 360 + 255 = 615, the same right edge as the full-width 6021 (275 + 340).
constexpr SFieldPlace kFieldPlaces[] = {
    {6021, 275, 8, 340, 275, 26, 340},   {6037, 275, 60, 82, 360, 58, 255},   {6025, 275, 90, 82, 360, 88, 155},
    {6038, 525, 90, 40, 565, 88, 50},    {6022, 275, 120, 82, 360, 118, 255}, {6023, 275, 150, 82, 360, 148, 255},
    {6024, 275, 180, 82, 360, 178, 80},  {6390, 275, 210, 82, 360, 208, 95},  {6391, 462, 210, 53, 515, 208, 100},
    {6392, 275, 240, 82, 360, 238, 255}, {6393, 275, 270, 82, 360, 268, 255}, {6026, 285, 378, 75, 360, 376, 95},
};

// The commands of the right-hand column, the Add New Team and Export Team
// groups and the look-up: id, text, icon, tool tip.
struct SButton {
  int m_nId;
  const char* m_szText;
  int m_nIcon;
  const char* m_szTip;
  int m_nX, m_nY, m_nWidth;
};
// The ids become the keys of m_buttons, so a new command needs a row here and another in the table
// of handlers at the end of CreateControls. The right-hand column ends at 630 + 110 = 740, which
// leaves a margin of 10 in the 750 wide window.
constexpr SButton kButtons[] = {
    {CTavrixDlgTeamCfg::kAddNew, "&Add New", 0, "Add new team to the database.", 630, 26, 110},
    {CTavrixDlgTeamCfg::kDelete, "D&elete", 7,
     "Delete the currently selected team from the database.  Can not be undone.", 630, 66, 110},
    {CTavrixDlgTeamCfg::kSave, "Sa&ve", 2, "Save changes made to the database for the currently selected team.", 630,
     106, 110},
    {CTavrixDlgTeamCfg::kCancel, "&Cancel", 6,
     "Cancel changes for the currently selected team. Discard any changes made since last saving the information.",
     630, 146, 110},
    {CTavrixDlgTeamCfg::kClose, "Cl&ose", -1, "Close current dialog and return to main program.", 630, 406, 110},
    {CTavrixDlgTeamCfg::kLookUp, "Look Up ID/Code...", -1,
     "Set the Team Code, League ID and College ID of the currently selected team via the known list of schools.", 465,
     406, 140},
    {CTavrixDlgTeamCfg::kImport, "&Import...", 5,
     "Add new team to the database. Import Team via a file exported by another computerized stats user.", 285, 472,
     80},
    {CTavrixDlgTeamCfg::kViaList, "Via List...", 8,
     "Add new team to the database. Look up the team to be added via the known list of schools.", 370, 472, 80},
    {CTavrixDlgTeamCfg::kExport, "E&xport...", 4,
     "Export Team to a file that can be sent to another computerized stats user.", 630, 472, 100},
};

}  // namespace

// Season and team are only remembered here; OnInitDialog selects them once the lists are filled.
CTavrixDlgTeamCfg::CTavrixDlgTeamCfg(QWidget* parent, const std::string& season, TTmID team)
    : QDialog(parent), m_sInitialSeason(season), m_tmidInitial(team) {
  setObjectName(QString::number(IDD));
  // CustomizeWindowHint turns the default title bar buttons off, so only the title itself is asked
  // for.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  CreateControls();
  // setChecked emits toggled but not clicked, and the handler hangs on clicked, so presetting the
  // box does not run OnShowDisabled.
  m_pShowDisabled->setChecked(m_editor.GetShowDisabled() != 0);
}

// The controls have the dialog as parent and are deleted with it, so the raw pointers in the
// members own nothing. The order of creation is also the default tab order; moving a block changes
// how Tab walks the window.
void CTavrixDlgTeamCfg::CreateControls() {
  resize(750, 516);
  auto* seasonLabel = new QLabel("First Selec&t Season then choose the team:", this);
  seasonLabel->setGeometry(10, 8, 262, 18);
  m_pSeasons = Named(new QComboBox(this), kSeasonCombo);
  m_pSeasons->setGeometry(10, 26, 250, 24);
  seasonLabel->setBuddy(m_pSeasons);
  m_pTeams = Named(new QListWidget(this), kTeamList);
  m_pTeams->setGeometry(10, 58, 250, 410);
  m_pTeams->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_pTeams->setContextMenuPolicy(Qt::CustomContextMenu);
  // Lets eventFilter see the Delete key before the list handles it.
  m_pTeams->installEventFilter(this);
  m_pShowDisabled = Named(new QCheckBox("Sho&w Disabled Teams", this), kShowDisabled);
  m_pShowDisabled->setGeometry(10, 476, 250, 22);

  for (const STavrixTeamTextField& field : kTeamTextFields) {
    const SFieldPlace* place = std::find_if(std::begin(kFieldPlaces), std::end(kFieldPlaces),
                                            [&](const SFieldPlace& p) { return p.m_nId == field.m_nId; });
    auto* label = new QLabel(field.m_szLabel, this);
    label->setGeometry(place->m_nLabelX, place->m_nLabelY, place->m_nLabelWidth, 18);
    auto* edit = Named(new QLineEdit(this), field.m_nId);
    edit->setGeometry(place->m_nEditX, place->m_nEditY, place->m_nEditWidth, 24);
    // Holds until a season is chosen; then LimitTextLength puts the values of GetTeamTextLimits in
    // its place.
    edit->setMaxLength(field.m_nFallbackLimit);
    label->setBuddy(edit);
    m_edits[field.m_nId] = edit;
  }
  m_pFemale = Named(new QCheckBox("&Female (check this box for women's teams)", this), kFemale);
  m_pFemale->setGeometry(275, 298, 340, 22);
  m_pDisable = Named(new QCheckBox("&Disable Team", this), kDisableTeam);
  m_pDisable->setGeometry(275, 322, 340, 22);

  (new QGroupBox("IDs/Codes Assigned by National Office", this))->setGeometry(275, 352, 340, 90);
  (new QLabel("College ID:", this))->setGeometry(285, 410, 75, 18);
  m_pCollegeId = Named(new QLineEdit(this), kCollegeId);
  m_pCollegeId->setGeometry(360, 408, 95, 24);
  (new QLabel("League ID:", this))->setGeometry(465, 378, 68, 18);
  m_pLeagueId = Named(new QLineEdit(this), kLeagueId);
  m_pLeagueId->setGeometry(535, 376, 70, 24);
  (new QGroupBox("Add New Team", this))->setGeometry(275, 450, 185, 58);
  (new QGroupBox("Export Team", this))->setGeometry(465, 450, 275, 58);
  m_pFormats = Named(new QComboBox(this), kFormats);
  m_pFormats->setGeometry(475, 474, 145, 24);

  for (const SButton& spec : kButtons) {
    CTavrixButtonST* button = MakeAdminButton(this, spec.m_nId, spec.m_szText, spec.m_nIcon, spec.m_szTip);
    button->setGeometry(spec.m_nX, spec.m_nY, spec.m_nWidth, 30);
    m_buttons[spec.m_nId] = button;
  }

  m_images.append(EngineBannerImage());
  UTavrixEngineBanner::SetUp(m_banner, *this, "Configure Teams",
                             "Teams exist inside a season.  Each season will contain its own unique set of teams.  "
                             "Hint: Use the Via List button to add teams that have ZOVAZ or NAIA affiliations.",
                             m_images, kBannerHeight);
  // Freezes whatever size the window has by now, so this must stay behind the resize and the
  // banner's set-up.
  setFixedSize(size());

  // activated is emitted for a choice of the user but not for setCurrentIndex, which is why
  // OnInitDialog calls OnSelchangeSeason itself. itemSelectionChanged also fires when code changes
  // the selection, hence the signal blockers around the list.
  platform::ConnectGuarded(m_pSeasons, &QComboBox::activated, this, &CTavrixDlgTeamCfg::OnSelchangeSeason);
  platform::ConnectGuarded(m_pTeams, &QListWidget::itemSelectionChanged, this, &CTavrixDlgTeamCfg::OnSelchangeTeam);
  platform::ConnectGuarded(m_pTeams, &QWidget::customContextMenuRequested, this,
                           [this](const QPoint& point) { OnContextMenu(point); });
  platform::ConnectGuarded(m_pFemale, &QCheckBox::clicked, this, &CTavrixDlgTeamCfg::OnFemale);
  platform::ConnectGuarded(m_pDisable, &QCheckBox::clicked, this, &CTavrixDlgTeamCfg::OnDisableTeam);
  platform::ConnectGuarded(m_pShowDisabled, &QCheckBox::clicked, this, &CTavrixDlgTeamCfg::OnShowDisabled);
  const std::pair<int, void (CTavrixDlgTeamCfg::*)()> commands[] = {
      {kAddNew, &CTavrixDlgTeamCfg::OnAddNew}, {kDelete, &CTavrixDlgTeamCfg::OnDelete},
      {kSave, &CTavrixDlgTeamCfg::OnSave},     {kCancel, &CTavrixDlgTeamCfg::OnCancel},
      {kClose, &CTavrixDlgTeamCfg::OnClose},   {kLookUp, &CTavrixDlgTeamCfg::OnLookUp},
      {kImport, &CTavrixDlgTeamCfg::OnImport}, {kViaList, &CTavrixDlgTeamCfg::OnViaList},
      {kExport, &CTavrixDlgTeamCfg::OnExport},
  };
  // Every id in the table must have been created from kButtons above, since operator[] on the map
  // would add a null button for an unknown one.
  for (const auto& [id, handler] : commands)
    platform::ConnectGuarded(m_buttons[id], &QPushButton::clicked, this, handler);
}

// The result is Accepted only through OnClose: accept and reject are overridden to save and to
// show the values again, and neither of them ends the dialog.
int CTavrixDlgTeamCfg::DoModal() {
  platform::RunGuarded([&] { OnInitDialog(); });
  return platform::RunModalDialog(*this) == QDialog::Accepted ? platform::IDOK : platform::IDCANCEL;
}

// The order matters: a season must be chosen before a non-reporting team can be created in it, and
// its teams must be listed before the initial team can be selected.
void CTavrixDlgTeamCfg::OnInitDialog() {
  // Add New, Via List and Import come back when OnSelchangeSeason has opened a season, the others
  // when EnableMemoBoxes is called for a current team.
  for (int id : {kCancel, kDelete, kExport, kSave, kLookUp, kAddNew, kViaList, kImport}) m_buttons[id]->setEnabled(false);
  m_pFormats->setEnabled(false);
  {
    const QSignalBlocker blocker(m_pSeasons);
    ListSeasonDBs(m_pSeasons, m_sInitialSeason.empty() ? 1 : 0);
    if (!m_sInitialSeason.empty()) {
      for (int index = 0; index < m_pSeasons->count(); ++index) {
        // The first entry that begins with the name wins, whatever its case: "spring" picks
        // "Spring A". Without a match the index stays as ListSeasonDBs left it.
        if (m_pSeasons->itemText(index).startsWith(Q(m_sInitialSeason), Qt::CaseInsensitive)) {
          m_pSeasons->setCurrentIndex(index);
          break;
        }
      }
      m_sInitialSeason.clear();
    }
  }
  OnSelchangeSeason();
  if (m_bCreateNonReportingTeam) CreateNonReportingTeam();
  m_editor.LoadFormats();
  m_pFormats->clear();
  // The row in the box equals the index in GetFormats, and OnExport relies on that; do not sort or
  // filter the entries here.
  for (const auto& format : m_editor.GetFormats()) m_pFormats->addItem(QString::fromStdString(format->GetFFName()));
  m_pFormats->setCurrentIndex(0);
  if (m_tmidInitial.IsValid()) {
    {
      // Selecting silently and then calling the handler makes it run exactly once.
      const QSignalBlocker blocker(m_pTeams);
      SetCurSelByItemData(m_pTeams, m_tmidInitial.GetValue());
    }
    OnSelchangeTeam();
  }
}

// Delete in the team list works like the Delete button, but only while that is enabled. The key is
// swallowed in any case, and its auto-repeats are ignored, so holding it down does not delete one
// selection after another.
bool CTavrixDlgTeamCfg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_pTeams && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Delete) {
      if (!key->isAutoRepeat() && m_buttons[kDelete]->isEnabled()) platform::RunGuarded([&] { OnDelete(); });
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Enter goes straight to accept, and so to OnSave, instead of pressing a default button as QDialog
// would. Escape is left to QDialog, which calls reject and thereby OnCancel.
void CTavrixDlgTeamCfg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    platform::RunGuarded([&] { accept(); });
    return;
  }
  QDialog::keyPressEvent(event);
}

// The text fields are copied through the member pointers of kTeamTextFields, so a new row there is
// read here and shown by ShowFields without further code. toUInt gives 0 for text that is no
// number, such as the ID boxes emptied by ClearEditBoxes.
STavrixTeamFields CTavrixDlgTeamCfg::ReadFields() const {
  STavrixTeamFields fields;
  for (const STavrixTeamTextField& field : kTeamTextFields)
    fields.*field.m_pField = m_edits.at(field.m_nId)->text().toStdString();
  fields.m_dwCollegeID = m_pCollegeId->text().toUInt();
  fields.m_dwLeagueID = m_pLeagueId->text().toUInt();
  fields.m_bFemale = m_pFemale->isChecked() ? 1 : 0;
  fields.m_bDisabled = m_pDisable->isChecked() ? 1 : 0;
  return fields;
}

// Setting the check boxes does not emit clicked, so showing a team never asks the question of
// OnFemale.
void CTavrixDlgTeamCfg::ShowFields(const STavrixTeamFields& fields) {
  for (const STavrixTeamTextField& field : kTeamTextFields) m_edits[field.m_nId]->setText(Q(fields.*field.m_pField));
  m_pCollegeId->setText(QString::number(fields.m_dwCollegeID));
  m_pLeagueId->setText(QString::number(fields.m_dwLeagueID));
  m_pFemale->setChecked(fields.m_bFemale != 0);
  m_pDisable->setChecked(fields.m_bDisabled != 0);
}

// Reads the controls in every case but goes on only when the editor wants the team saved and
// SaveTeam returns 1. Otherwise the controls and the list stay as they are. After a save the texts
// and the League ID are shown again from m_fields.
void CTavrixDlgTeamCfg::UpdateDataIn() {
  m_fields = ReadFields();
  if (!m_editor.ShouldSaveTeam(m_fields)) return;
  if (m_editor.SaveTeam(m_fields, m_limits, m_bUnasked) != 1) return;
  {
    const QSignalBlocker blocker(m_pTeams);
    for (const STavrixTeamTextField& field : kTeamTextFields)
      m_edits[field.m_nId]->setText(Q(m_fields.*field.m_pField));
    m_pLeagueId->setText(QString::number(m_fields.m_dwLeagueID));
  }
  // The id is taken before the refill, because a row number need not mean the same team in the
  // newly sorted list.
  const int focused = m_pTeams->currentRow();
  ShowTeamsToListByTeamID(TTmID(focused >= 0 ? GetItemData(m_pTeams, focused) : 0));
}

// Typing does not touch m_fields until UpdateDataIn reads the controls. That is why this call
// alone is enough for Cancel: it puts back the values from before the typing.
void CTavrixDlgTeamCfg::UpdateDataOut() {
  ShowFields(m_fields);
  GetSelectedTeam();
}

// There is a current team only while exactly one is selected. With none or several the editor's
// record is cleared and a default id returned, which callers test with IsValid.
TTmID CTavrixDlgTeamCfg::GetSelectedTeam() {
  const std::vector<uint32_t> selected = SelectedTeams();
  if (selected.size() != 1) {
    m_editor.ClearCurrent();
    return TTmID();
  }
  return m_editor.LoadTeam(TTmID(selected.front()));
}

std::vector<uint32_t> CTavrixDlgTeamCfg::SelectedTeams() const {
  std::vector<uint32_t> teams;
  LoadDWordIdArrayFromListBox(m_pTeams, teams, 1);
  return teams;
}

// Clears the editor's current team as well as the controls, so a caller that wants a current team
// afterwards must load it again, as ShowAddedTeam does.
void CTavrixDlgTeamCfg::ClearEditBoxes() {
  m_editor.ClearCurrent();
  m_fields = STavrixTeamFields();
  ShowFields(m_fields);
  // ShowFields has just written a number into both ID boxes; with no team they are to be blank.
  m_pCollegeId->clear();
  m_pLeagueId->clear();
  EnableMemoBoxes(false);
}

// Covers what needs a current team. Add New, Via List and Import are absent because they depend on
// the season alone. After a call with false, OnSelchangeTeam turns Delete on again when several
// teams are selected.
void CTavrixDlgTeamCfg::EnableMemoBoxes(bool enable) {
  for (auto& [id, edit] : m_edits) edit->setEnabled(enable);
  m_pDisable->setEnabled(enable);
  m_pFemale->setEnabled(enable);
  for (int id : {kCancel, kDelete, kExport, kSave, kLookUp}) m_buttons[id]->setEnabled(enable);
  m_pFormats->setEnabled(enable && m_pFormats->count() > 0);
  // College ID and League ID are shown only.
  m_pCollegeId->setEnabled(false);
  m_pLeagueId->setEnabled(false);
}

// The selection changes without OnSelchangeTeam running, so the caller has to load the team or
// clear the fields itself. An invalid id leaves the refilled list without a selection made here.
void CTavrixDlgTeamCfg::ShowTeamsToListByTeamID(TTmID team) {
  {
    const QSignalBlocker blocker(m_pTeams);
    FillWithEntries(m_pTeams, m_editor.GetTeamEntries());
    m_pTeams->sortItems();
    if (team.IsValid()) SetCurSelByItemData(m_pTeams, team.GetValue());
  }
  UpdateTeamsListed();
}

// Keeps the position in the list rather than the team. With 5 teams left, rows 0 to 4 are selected
// again, while row 5, or -1 for no current row, empties the fields.
void CTavrixDlgTeamCfg::ShowTeamsToListByIndex(int row) {
  {
    const QSignalBlocker blocker(m_pTeams);
    FillWithEntries(m_pTeams, m_editor.GetTeamEntries());
    m_pTeams->sortItems();
    if (row >= 0 && row < m_pTeams->count()) m_pTeams->setCurrentRow(row);
  }
  if (row < 0 || row >= m_pTeams->count()) ClearEditBoxes();
  UpdateTeamsListed();
}

void CTavrixDlgTeamCfg::UpdateTeamsListed() {
  setWindowTitle(Q(m_editor.GetCaption(m_pTeams->count())));
}

// GetTeamTextLimits has to cover every id in m_edits: operator[] gives 0 for a missing one, and an
// edit with maximum length 0 takes no text.
void CTavrixDlgTeamCfg::LimitTextLength() {
  m_limits = GetTeamTextLimits();
  for (auto& [id, edit] : m_edits) edit->setMaxLength(m_limits[id]);
}

// ClearEditBoxes drops the editor's current team, so LoadTeam has to follow it. The list must have
// the team selected before UpdateDataOut, because that loads the single selected team and would
// clear the record if there were none.
void CTavrixDlgTeamCfg::ShowAddedTeam(TTmID team) {
  ClearEditBoxes();
  EnableMemoBoxes();
  m_editor.LoadTeam(team);
  ShowTeamsToListByTeamID(team);
  m_fields = STavrixTeamFields::FromRecord(m_editor.GetRecord());
  UpdateDataOut();
  EnableMemoBoxes();
  m_edits[6021]->setFocus();
  // With the text selected, the first key typed replaces what the new team came with.
  m_edits[6021]->selectAll();
}
