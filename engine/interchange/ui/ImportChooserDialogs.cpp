/*
 * Answers the importer's and the reports' questions by showing modal dialogs over the active
 * window. Each call builds its own dialog, runs it and copies the answer out before the dialog is
 * destroyed, so no type, report mode or earlier choice carries over.
 */
#include "engine/interchange/ui/ImportChooserDialogs.h"

#include <QApplication>

#include "engine/interchange/ui/DlgImportInto.h"
#include "engine/interchange/ui/DlgResolveImport.h"

namespace {

// Read after the dialog has closed; a cancelled one gives the cancelled choice with id 0.
STavrixResolveAnswer Answer(const CTavrixDlgResolveImport& dialog, int result) {
  return {result, dialog.GetResolveChoice(), dialog.GetSelected().GetValue()};
}

}  // namespace

STavrixResolveAnswer CTavrixImportChooserDialogs::ResolveTeam(const std::vector<CTavrixDBTeamRec>& candidates,
                                                              const std::string& item, int type) {
  CTavrixDlgResolveImport dialog(QApplication::activeWindow());
  const int result = dialog.ResolveTeam(candidates, item, type);
  return Answer(dialog, result);
}

STavrixResolveAnswer CTavrixImportChooserDialogs::ResolvePlayer(const std::vector<CTavrixDBPlayerRec>& candidates,
                                                                const std::string& item) {
  CTavrixDlgResolveImport dialog(QApplication::activeWindow());
  const int result = dialog.ResolvePlayer(candidates, item);
  return Answer(dialog, result);
}

uint32_t CTavrixImportChooserDialogs::ChooseImportInto(const CTavrixDBCompRec& imported,
                                                       const std::vector<CTavrixDBCompRec>& candidates) {
  CTavrixDlgImportInto dialog(QApplication::activeWindow());
  dialog.SetCompetitions(imported, candidates);
  // The return value is dropped because it is the same for both buttons; the choice is in the
  // result read next.
  dialog.DoModal();
  return dialog.GetResultAddNewImportInto();
}

TPlrID CTavrixImportChooserDialogs::SelectPlayer(const std::vector<CTavrixDBPlayerRec>& players,
                                                 const std::string& title) {
  CTavrixDlgResolveImport dialog(QApplication::activeWindow());
  return dialog.SelectPlayerForReport(players, title);
}

// One static object serves both interfaces. It lives until the program ends, so the addresses
// handed over stay valid, and a repeated call installs the same object.
void CTavrixImportChooserDialogs::Install() {
  static CTavrixImportChooserDialogs s_dialogs;
  ITavrixImportChooser::Install(&s_dialogs);
  ITavrixReportPlayerChooser::Install(&s_dialogs);
}
