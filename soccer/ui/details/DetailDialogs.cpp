/*
 * Starts the three modal game-detail dialogs. Each entry point pairs a constant form of ids, texts
 * and sizes with a new rows object for its table and passes both to Run, which shows the dialog
 * and turns the Qt result into IDOK or IDCANCEL. The shootout entry first checks that its table
 * exists.
 */
#include "soccer/ui/details/DetailDialogs.h"

#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "soccer/ui/details/DetailDialog.h"
#include "soccer/ui/details/core/CardRows.h"
#include "soccer/ui/details/core/GoalRows.h"
#include "soccer/ui/details/core/KickRows.h"

namespace {

constexpr const char* kOKTip = "Save changes made to the database and close dialog.";
constexpr const char* kCancelTip = "Discard any changes made and close dialog.";

// The values are positional and must follow the member order of SDetailDialogForm: 1539 is the
// grid, 1016 Add, 1540 Delete, 1 OK and 2 Cancel. The null after the tips means that Delete asks
// no question.
constexpr SDetailDialogForm kCardsForm{
    140, "Add, Edit and Delete Red/Yellow Cards", 1539, 1016, "&Add", 1540, "Delete", 1, 2,
    "Cautions and Ejections",
    "Click Add to enter a new card. Then enter appropriate Type, Team, Player and Time. Click OK to save changes "
    "and exit.",
    "Add new red/yellow record.", "Delete the currently selected red/yellow record.", kOKTip, kCancelTip, nullptr,
    true, 492, 134};

// Cancel id 0 leaves that button out, so its tip is null as well.
constexpr SDetailDialogForm kScoringForm{
    141, "Scoring Summary", 1018, 1019, "&Add", 1020, "&Delete", 1, 0,
    "Enter Goals and Assists",
    "Click Add to enter a new goal. Then enter appropriate Time, Team, Scorer and Assists. Click OK to save changes "
    "and exit.",
    "Add new goal scoring record.", "Delete the currently selected goal scoring record.", kOKTip, nullptr,
    "Are you sure you want to delete this goal?", false, 492, 134};

constexpr SDetailDialogForm kShootoutForm{
    178, "Shootout", 1101, 5, "Add", 7, "Delete", 1103, 1102,
    "Shootout Entry",
    "Click Add to enter a new shot. Then enter appropriate Team, Player and Result. Click OK to save changes and "
    "exit.",
    "Add a new shot.", "Delete the currently selected shot.", kOKTip, kCancelTip, nullptr, true, 337, 142};

constexpr const char* kNoShootoutTable =
    "New database installation detected.\nPlease go to Configure | Season and System Preferences. \nChoose a season "
    "then click the Update button.";

// The dialog keeps a reference to the form, so the form must outlive it, as the constants above
// do. The rows object is moved in and belongs to the dialog. Any result but Accepted becomes
// IDCANCEL.
int Run(const SDetailDialogForm& form, std::unique_ptr<CVXSocDetailRows> rows, QWidget* parent) {
  CVXSocDetailDialog dialog(form, std::move(rows), parent);
  return platform::RunModalDialog(dialog) == QDialog::Accepted ? platform::IDOK : platform::IDCANCEL;
}

}  // namespace

int RunCardsDialog(QWidget* parent, int editable) {
  return Run(kCardsForm, std::make_unique<CVXSocCardRows>(editable), parent);
}

int RunScoringDialog(QWidget* parent, int editable) {
  return Run(kScoringForm, std::make_unique<CVXSocGoalRows>(editable), parent);
}

int RunShootoutDialog(QWidget* parent, int editable) {
  // Checked before the rows object is made, because loading its rows reads the shootout table.
  if (!CVXSocKickRows::HasShootoutTable()) {
    platform::ShowMessage(kNoShootoutTable);
    return platform::IDCANCEL;
  }
  return Run(kShootoutForm, std::make_unique<CVXSocKickRows>(editable), parent);
}
