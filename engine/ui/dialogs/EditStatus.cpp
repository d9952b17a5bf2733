/*
 * Appends log text at the end and scrolls to it, after PrepareAppend has applied the limit.
 */
#include "engine/ui/dialogs/EditStatus.h"

#include <QTextCursor>

#include "engine/ui/controls/StatusText.h"

CTavrixEditStatus::CTavrixEditStatus(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setUndoRedoEnabled(false);
}

void CTavrixEditStatus::ShowString(const std::string& text) {
  std::u16string added = QString::fromStdString(text).toStdU16String();
  // On true, `added` already holds the old text worth keeping plus the new, so the box is emptied
  // before the insert.
  if (status_text::PrepareAppend(toPlainText().toStdU16String(), added, m_nLimit)) clear();
  moveCursor(QTextCursor::End);
  ensureCursorVisible();
  textCursor().insertText(QString::fromStdU16String(added));
  moveCursor(QTextCursor::End);
  ensureCursorVisible();
}

void CTavrixEditStatus::ShowString(const char* text, int length) {
  // A negative length counts as 0.
  ShowString(std::string(text, length > 0 ? static_cast<size_t>(length) : 0));
}
