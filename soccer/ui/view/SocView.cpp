/*
 * Answers the two shared commands by running modal dialogs: OnCommand returns true once the dialog
 * has closed, whatever its outcome, since neither handler passes a result on.
 */
#include "soccer/ui/view/SocView.h"

#include "platform/ui/qt/ModalDialog.h"
#include "soccer/ui/balance/SocPPBalance.h"
#include "soccer/ui/reportselect/SocDlgPrintSelect.h"

CVXSocView::CVXSocView(int dialogId) : CTavrixView(dialogId) { setObjectName(QString::number(dialogId)); }

bool CVXSocView::OnCommand(uint32_t id) {
  switch (id) {
    case ID_FILE_PRINT_IN_GAME:
      OnFilePrintInGame();
      return true;
    case ID_GAME_BALANCE:
      OnGameBalance();
      return true;
    default:
      return false;
  }
}

std::optional<STavrixCommandState> CVXSocView::GetCommandState(uint32_t id) const {
  // The same two ids as in OnCommand; a command added there needs its state here too.
  if (id == ID_FILE_PRINT_IN_GAME || id == ID_GAME_BALANCE) return STavrixCommandState::Enabled(true);
  return std::nullopt;
}

void CVXSocView::OnFilePrintInGame() {
  CVXSocDlgPrintSelect dialog;
  platform::RunModalDialog(dialog);
}

void CVXSocView::OnGameBalance() { RunBalanceDialog(nullptr); }
