/*
 * Fills an About dialog with the program's title and version and runs it modally, so the dialog
 * can live on the stack.
 */
#include "engine/foundation/ui/AboutBox.h"

#include <QApplication>

#include "engine/foundation/ui/AboutDlg.h"
#include "engine/foundation/app/ProgramVersion.h"
#include "platform/ui/qt/ModalDialog.h"

void TavrixShowAboutBox(const std::string& title) {
  CQelAboutDlg about(QApplication::activeWindow());
  about.FillForProgram(title, kTavrixProgramVersion);
  platform::RunModalDialog(about);
}
