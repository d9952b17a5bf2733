// The output script editor: a plain-text editor that colours each line it
// changes by the scan of comm/dialogs (comments, strings, numbers, keywords,
// constants) and rewrites keywords and constants in their list spelling, in
// the edit itself (no undo step of its own). Setting the text colours it all.
#pragma once

#include <QColor>
#include <QPlainTextEdit>
#include <string>

#include "comm/dialogs/ScriptScanner.h"

class CTWScriptHighlighter;

class CTWScriptEdit : public QPlainTextEdit {
 public:
  explicit CTWScriptEdit(QWidget* parent = nullptr);

  comm_dialogs::CScriptScanner& Scanner() { return m_scanner; }
  void SetCommentColour(const QColor& colour, bool bold) { SetColour(comm_dialogs::CScriptScanner::Kind::kComment, colour, bold); }
  void SetNumberColour(const QColor& colour, bool bold) { SetColour(comm_dialogs::CScriptScanner::Kind::kNumber, colour, bold); }
  void SetStringColour(const QColor& colour, bool bold) { SetColour(comm_dialogs::CScriptScanner::Kind::kString, colour, bold); }
  void SetKeywordColour(const QColor& colour, bool bold) { SetColour(comm_dialogs::CScriptScanner::Kind::kKeyword, colour, bold); }
  void SetConstantColour(const QColor& colour, bool bold) { SetColour(comm_dialogs::CScriptScanner::Kind::kConstant, colour, bold); }

  void SetScriptText(const std::string& text);
  std::string GetScriptText() const { return toPlainText().toStdString(); }
  // Lines coloured so far, for tests and benchmarks.
  int GetColouredLineCount() const;

 protected:
  // Tab without Ctrl types a tab; with Ctrl it is the window's.
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void SetColour(comm_dialogs::CScriptScanner::Kind kind, const QColor& colour, bool bold);
  void Respell(int position, int added);

  comm_dialogs::CScriptScanner m_scanner;
  CTWScriptHighlighter* m_highlighter;
  bool m_bRespelling = false;
};
