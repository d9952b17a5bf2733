// The team editor's handlers of the user's actions.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>

#include "engine/admin/teams/ui/DlgConferenceCfg.h"
#include "engine/admin/teams/ui/DlgSetLeagueID.h"
#include "engine/admin/teams/ui/DlgTeamCfg.h"
#include "engine/admin/teams/ui/RosterCfgDlg.h"
#include "engine/database/lists/ui/ItemSelection.h"
#include "engine/interchange/DlgFile.h"
#include "engine/ui/buttons/ButtonST.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"

// UpdateDataIn has to run first, while the editor still has the former season and team. Without a
// chosen season the three ways of adding a team are switched off.
void CTavrixDlgTeamCfg::OnSelchangeSeason() {
  UpdateDataIn();
  if (m_pSeasons->currentIndex() < 0) {
    m_editor.ClearSeason();
    for (int id : {kAddNew, kViaList, kImport}) m_buttons[id]->setEnabled(false);
    UpdateTeamsListed();
    return;
  }
  // A season that cannot be chosen leaves the list and the fields as they are.
  if (!m_editor.ChooseSeason(m_pSeasons->currentText().toStdString())) return;
  ShowTeamsToListByTeamID(TTmID());
  ClearEditBoxes();
  UpdateTeamsListed();
  // Comes after the fields are emptied, since setMaxLength cuts text that is longer than the new
  // limit.
  LimitTextLength();
  for (int id : {kAddNew, kViaList, kImport}) m_buttons[id]->setEnabled(true);
}

// When this runs the list already has its new selection, but the controls still hold the former
// team's values, so those are taken and perhaps saved before anything is loaded.
void CTavrixDlgTeamCfg::OnSelchangeTeam() {
  UpdateDataIn();
  if (SelectedTeams().size() >= 2) {
    ClearEditBoxes();
    // ClearEditBoxes has just disabled it, yet deleting is the one command that works on several
    // teams.
    m_buttons[kDelete]->setEnabled(true);
    return;
  }
  if (!GetSelectedTeam().IsValid()) return;
  EnableMemoBoxes();
  // UpdateDataOut shows m_fields, so they must be taken from the newly loaded record first.
  m_fields = STavrixTeamFields::FromRecord(m_editor.GetRecord());
  UpdateDataOut();
}

void CTavrixDlgTeamCfg::OnAddNew() {
  UpdateDataIn();
  EnableMemoBoxes();
  const TTmID team = m_editor.AddNewTeam();
  if (team.IsValid()) ShowAddedTeam(team);
}

void CTavrixDlgTeamCfg::CreateNonReportingTeam() {
  const TTmID team = m_editor.CreateNonReportingTeam();
  if (team.IsValid()) ShowAddedTeam(team);
}

// Leaving the look-up without a choice returns before UpdateDataIn, so the current team is neither
// saved nor asked about.
void CTavrixDlgTeamCfg::OnViaList() {
  CTavrixDlgSetLeagueID lookUp(this);
  lookUp.m_bMultiSelect = 1;
  lookUp.m_strSeason = m_editor.GetSeason();
  if (lookUp.DoModal() != platform::IDOK || lookUp.m_teams.empty()) return;
  std::vector<uint32_t> listed;
  // Collected before UpdateDataIn, which can refill the list.
  for (int row = 0; row < m_pTeams->count(); ++row) listed.push_back(GetItemData(m_pTeams, row));
  UpdateDataIn();
  EnableMemoBoxes();
  const TTmID team = m_editor.AddSchools(lookUp.m_teams, listed);
  if (team.IsValid()) ShowAddedTeam(team);
  // Needed when AddSchools gave no valid id and ShowAddedTeam, which also sets the focus, did not
  // run.
  m_edits[6021]->setFocus();
  m_edits[6021]->selectAll();
}

// Does not call UpdateDataIn, so nobody is asked to save a team that is about to go. One team
// counts as deleted when DeleteTeam returns 1, several when DeleteTeams returns 0 or more;
// otherwise the list and the fields stay untouched.
void CTavrixDlgTeamCfg::OnDelete() {
  const std::vector<uint32_t> selected = SelectedTeams();
  if (selected.empty()) {
    platform::ShowMessage("No Team Selected!");
    return;
  }
  const bool deleted = selected.size() == 1 ? m_editor.DeleteTeam(TTmID(selected.front())) == 1
                                            : m_editor.DeleteTeams(selected) >= 0;
  if (!deleted) return;
  ShowTeamsToListByTeamID(TTmID());
  ClearEditBoxes();
  UpdateTeamsListed();
  m_pTeams->setFocus();
}

void CTavrixDlgTeamCfg::OnSave() {
  // Raised only around this one call; left on, later changes of team or season would save without
  // asking.
  m_bUnasked = true;
  UpdateDataIn();
  m_bUnasked = false;
  ShowTeamsToListByTeamID(m_editor.GetCurrentTeam());
  UpdateTeamsListed();
  // With Disable ticked and disabled teams not shown, saving ends with no current team and empty
  // fields.
  if (m_pDisable->isChecked() && !m_pShowDisabled->isChecked()) ClearEditBoxes();
}

void CTavrixDlgTeamCfg::OnCancel() { UpdateDataOut(); }

// Calls done directly, because accept is overridden to save and would leave the window open.
void CTavrixDlgTeamCfg::OnClose() {
  UpdateDataIn();
  CTavrixTeamEditor::WriteSeasonXml();
  done(QDialog::Accepted);
}

// The chosen school only fills the controls; it reaches the database when a later UpdateDataIn
// saves the team. UpdateDataIn runs first so that earlier edits are settled before the look-up
// starts from field 6390.
void CTavrixDlgTeamCfg::OnLookUp() {
  UpdateDataIn();
  CTavrixDlgSetLeagueID lookUp(this);
  lookUp.m_strLeague = m_edits[6390]->text().toStdString();
  lookUp.m_strSeason = m_editor.GetSeason();
  if (lookUp.DoModal() != platform::IDOK) return;
  if (lookUp.m_teams.empty()) {
    platform::ShowMessage("You need to select a Team");
    return;
  }
  const CTavrixDBTeamRec& school = lookUp.m_teams.front();
  m_edits[6390]->setText(QString::fromStdString(school.m_sLeague));
  m_edits[6026]->setText(QString::fromStdString(school.m_sTeamCode));
  // Written unsigned because ReadFields uses toUInt, which gives 0 for text with a minus sign.
  m_pCollegeId->setText(QString::number(static_cast<uint32_t>(school.m_lCollegeID)));
  m_pLeagueId->setText(QString::number(static_cast<uint32_t>(school.m_lLeagueID)));
}

void CTavrixDlgTeamCfg::OnImport() {
  UpdateDataIn();
  CTavrixDlgFile dialog(1, "ros", "*.ros", platform::OFN_LONGNAMES | platform::OFN_FILEMUSTEXIST | platform::OFN_HIDEREADONLY,
                        m_editor.GetImportFilter());
  dialog.SetInitialDir(CTavrixTeamEditor::GetImportFolder());
  // A cancelled file dialog is passed on as an empty path; the list is refilled only if the import
  // returns true.
  const std::string path = dialog.DoModal() == platform::IDOK ? dialog.GetPathName() : std::string();
  if (!m_editor.ImportChosenRosterFile(path)) return;
  ShowTeamsToListByTeamID(TTmID());
  ClearEditBoxes();
  UpdateTeamsListed();
}

// Saving first lets the export work from the edited values. The format index is -1 when none is
// chosen, so it is turned into a size_t only after CheckExport has accepted it.
void CTavrixDlgTeamCfg::OnExport() {
  UpdateDataIn();
  const int chosen = m_pFormats->currentIndex();
  if (!m_editor.CheckExport(SelectedTeams(), chosen)) return;
  const size_t format = static_cast<size_t>(chosen);
  CTavrixDlgFile dialog(0, m_editor.GetFormats()[format]->GetFileExt(), m_editor.GetExportFileName(format),
                        platform::OFN_LONGNAMES | platform::OFN_HIDEREADONLY | platform::OFN_OVERWRITEPROMPT,
                        m_editor.GetExportFilter(format));
  dialog.SetInitialDir(CTavrixTeamEditor::GetExportFolder());
  if (dialog.DoModal() != platform::IDOK) return;
  m_editor.ExportChosenRosterFile(format, dialog.GetPathName());
}

// The box has already changed when clicked arrives; the answer of ConfirmFemale decides its final
// state. setChecked does not emit clicked, so the question is not asked twice.
void CTavrixDlgTeamCfg::OnFemale() { m_pFemale->setChecked(m_editor.ConfirmFemale(m_pFemale->isChecked()) != 0); }

// Only the list is filled again, at the same row; the tick itself is stored when UpdateDataIn next
// saves the team.
void CTavrixDlgTeamCfg::OnDisableTeam() { ShowTeamsToListByIndex(m_pTeams->currentRow()); }

// The current team is dealt with before the setting changes, and nothing is selected afterwards.
void CTavrixDlgTeamCfg::OnShowDisabled() {
  UpdateDataIn();
  m_editor.SetShowDisabled(m_pShowDisabled->isChecked());
  m_editor.ClearCurrent();
  ShowTeamsToListByTeamID(TTmID());
  ClearEditBoxes();
  UpdateTeamsListed();
}

void CTavrixDlgTeamCfg::OnContextMenu(const QPoint& point) {
  QListWidgetItem* item = m_pTeams->itemAt(point);
  if (!item) return;
  UpdateDataIn();
  {
    // The three calls below could each announce a change; blocked, they lead to the single
    // OnSelchangeTeam that follows.
    const QSignalBlocker blocker(m_pTeams);
    m_pTeams->clearSelection();
    m_pTeams->setCurrentItem(item);
    item->setSelected(true);
  }
  OnSelchangeTeam();
  const TTmID team(item->data(Qt::UserRole).toUInt());

  QMenu menu(this);
  menu.setObjectName("TeamMenu");
  QAction* roster = menu.addAction("Edit Team Roster...");
  QAction* conferences = nullptr;
  // Filled in the order of GetConferences, so the position of an action is the index of its
  // conference: choosing the third one toggles index 2.
  std::vector<QAction*> members;
  const std::vector<CTavrixConference>& known = m_editor.GetConferences();
  if (!known.empty()) {
    menu.addSeparator();
    conferences = menu.addAction("Conferences...");
    for (const CTavrixConference& conference : known) {
      // A name is shown as typed: "&" would mark a menu shortcut.
      QAction* member = menu.addAction(QString::fromStdString(conference.GetConfName()).replace("&", "&&"));
      member->setCheckable(true);
      member->setChecked(conference.IsConferenceTeam(team.GetValue()) != 0);
      members.push_back(member);
    }
  }
  QAction* chosen = menu.exec(m_pTeams->viewport()->mapToGlobal(point));
  // A dismissed menu gives null. Leaving here also keeps null from matching conferences, which is
  // null when no conference is known.
  if (!chosen) return;
  if (chosen == roster) {
    CTavrixTeamEditor::RunKeepingOpenSeason([&] {
      CTavrixDlgRosterCfg roster({}, this, m_editor.GetSeason(), team.GetValue(), 0);
      roster.DoModal();
    });
  } else if (chosen == conferences) {
    CTavrixTeamEditor::RunKeepingOpenSeason([] {
      CTavrixDlgConferenceCfg dialog;
      platform::RunModalDialog(dialog);
    });
  } else {
    const auto found = std::find(members.begin(), members.end(), chosen);
    if (found != members.end()) m_editor.ToggleConference(static_cast<size_t>(found - members.begin()), team);
  }
}
