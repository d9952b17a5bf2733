/*
 * Builds each dialog on the stack, runs it modally over m_pParent and turns its outcome into the
 * codes the mediator's interface expects.
 */
#include "soccer/ui/dialogs/SocLineupDialogsQt.h"

#include "engine/foundation/tree/EditorClient.h"
#include "engine/foundation/tree/PbpEditor.h"
#include "engine/playbyplay/Period.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "soccer/ui/dialogs/SocDlgDelPeriod.h"
#include "soccer/ui/dialogs/SocDlgSubstitution.h"

int CVXSocLineupDialogs::RunSubstitutionDialog(CTavrixPeriod* period, const TTmID& team, CVXSocSegment* play) {
  CVXSocDlgSubstitution dialog(m_mediator, period, team, play, m_pParent);
  const int result = platform::RunModalDialog(dialog);
  // Read on Cancel too, so that the flag of an earlier run does not linger.
  m_bLineupChanged = dialog.GetChanged();
  return result == QDialog::Accepted ? platform::IDOK : platform::IDCANCEL;
}

int CVXSocLineupDialogs::RunInsertSubstitutionDialog(CTavrixPeriod* period, CVXSocSegment* placeholder) {
  return RunSubstitutionDialog(period, TTmID(), placeholder);
}

IVXSocLineupDialogs::eDeletePeriodChoice CVXSocLineupDialogs::AskDeletePeriod() {
  ITavrixPbpEditor* editor = GTavrixEditorClient::GetEditor();
  // No editor, or a selected object that is not a period, gives null, and the dialog then opens
  // with its choices disabled.
  CVXSocDlgDelPeriod dialog(editor ? dynamic_cast<CTavrixPeriod*>(editor->GetSelectedObject()) : nullptr, m_pParent);
  if (platform::RunModalDialog(dialog) != QDialog::Accepted) return kCancel;
  switch (dialog.GetChoice()) {
    case CVXSocDlgDelPeriod::kMoveToPrevious:
      return kMoveToPrevious;
    case CVXSocDlgDelPeriod::kMoveToNext:
      return kMoveToNext;
    case CVXSocDlgDelPeriod::kDeletePlays:
      return kDeletePlays;
    // kNone, left when there was no period, counts as a cancel even after OK.
    default:
      return kCancel;
  }
}
