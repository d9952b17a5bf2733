/*
 * Formats a socket error as one line and inserts it at the end of a log pane, wherever the cursor
 * stood before the call.
 */
#include "comm/ui/LogSocketError.h"

#include <QPlainTextEdit>

#include "comm/socket/SocketErrorLine.h"

void LogSocketError(QPlainTextEdit* edit, const std::string& prefix, const CVxCommBlockSockException& error,
                    std::chrono::system_clock::time_point now) {
  if (!edit) return;
  QTextCursor end = edit->textCursor();
  end.movePosition(QTextCursor::End);
  edit->setTextCursor(end);
  edit->insertPlainText(QString::fromStdString(FormatSocketErrorLine(prefix, error, now)));
}
