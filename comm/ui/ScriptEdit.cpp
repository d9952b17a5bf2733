/*
 * Colours and respells script text from the scan of a single line at a time. A change in the
 * document reaches both the highlighter, which formats the changed lines, and Respell, which
 * replaces words that have a listed spelling. Both read the one scanner held by the editor, so it
 * has to be set up before text is loaded for its words to be recognised.
 */
#include "comm/ui/ScriptEdit.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <array>

using Kind = comm_dialogs::CScriptScanner::Kind;

// Colours one line at a time, the lines the document changed.
class CTWScriptHighlighter : public QSyntaxHighlighter {
 public:
  CTWScriptHighlighter(QTextDocument* document, const comm_dialogs::CScriptScanner& scanner)
      : QSyntaxHighlighter(document), m_scanner(scanner) {
    // Indexed by the numeric value of Kind, so the order here has to follow that enumeration.
    const std::array<std::pair<QColor, bool>, 5> defaults = {
        {{QColor(0, 128, 0), false}, {Qt::black, false}, {Qt::black, false}, {QColor(0, 0, 255), false}, {Qt::black, true}}};
    for (size_t i = 0; i < defaults.size(); ++i) Set(static_cast<Kind>(i), defaults[i].first, defaults[i].second);
  }
  // Changes only the stored format; lines already coloured keep the old one until rehighlighted,
  // as SetColour does.
  void Set(Kind kind, const QColor& colour, bool bold) {
    QTextCharFormat& format = m_formats[static_cast<size_t>(kind)];
    format.setForeground(colour);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  }
  int m_nColoured = 0;

 protected:
  void highlightBlock(const QString& text) override {
    ++m_nColoured;
    const std::string line = text.toStdString();
    for (const auto& element : m_scanner.Scan(line)) {
      // Byte offsets of the UTF-8 line back to the editor's characters.
      const int start = QString::fromUtf8(line.data(), static_cast<qsizetype>(element.m_nStart)).size();
      const int length = QString::fromUtf8(line.data() + element.m_nStart, static_cast<qsizetype>(element.m_nLength)).size();
      setFormat(start, length, m_formats[static_cast<size_t>(element.m_kind)]);
    }
  }

 private:
  // The editor's scanner by reference, so words added through Scanner() count from the next
  // colouring on.
  const comm_dialogs::CScriptScanner& m_scanner;
  std::array<QTextCharFormat, 5> m_formats;
};

CTWScriptEdit::CTWScriptEdit(QWidget* parent) : QPlainTextEdit(parent) {
  QFont font = QFontDatabase::families().contains(QStringLiteral("Courier New")) ? QFont(QStringLiteral("Courier New"))
                                                                                 : QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(9);
  setFont(font);
  // A fifth of an inch: 19.2 pixels at 96 dpi.
  setTabStopDistance(logicalDpiX() / 5.0);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  m_highlighter = new CTWScriptHighlighter(document(), m_scanner);
  connect(document(), &QTextDocument::contentsChange, this,
          [this](int position, int, int added) { Respell(position, added); });
}

void CTWScriptEdit::SetColour(Kind kind, const QColor& colour, bool bold) {
  m_highlighter->Set(kind, colour, bold);
  m_highlighter->rehighlight();
}

void CTWScriptEdit::SetScriptText(const std::string& text) {
  setPlainText(QString::fromStdString(text));
  m_highlighter->rehighlight();
}

int CTWScriptEdit::GetColouredLineCount() const { return m_highlighter->m_nColoured; }

// Rewrites the keywords and constants of the changed lines in their list's
// spelling, joined to the edit that brought them.
void CTWScriptEdit::Respell(int position, int added) {
  // insertText below changes the document and so signals contentsChange again; the flag ends that
  // nested call at once.
  if (m_bRespelling) return;
  m_bRespelling = true;
  QTextBlock block = document()->findBlock(position);
  // An invalid block if position + added lies past the end; the loop then runs to the document's
  // last block.
  const QTextBlock last = document()->findBlock(position + added);
  QTextCursor cursor(document());
  // One undo then takes back the typed text and its respelling together.
  cursor.joinPreviousEditBlock();
  for (; block.isValid(); block = block.next()) {
    const std::string line = block.text().toStdString();
    for (const auto& element : m_scanner.Scan(line)) {
      if (element.m_sRespelt.empty()) continue;
      const int start = block.position() + QString::fromUtf8(line.data(), static_cast<qsizetype>(element.m_nStart)).size();
      cursor.setPosition(start);
      // The selection is as long as the new spelling, so a respelling must have the length of the
      // word it replaces. The offsets of later words in the line, scanned before any replacement,
      // also depend on that.
      cursor.setPosition(start + static_cast<int>(QString::fromStdString(element.m_sRespelt).size()), QTextCursor::KeepAnchor);
      cursor.insertText(QString::fromStdString(element.m_sRespelt));
    }
    if (block == last) break;
  }
  cursor.endEditBlock();
  m_bRespelling = false;
}

void CTWScriptEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ControlModifier)) {
    textCursor().insertText(QStringLiteral("\t"));
    return;
  }
  if (event->key() == Qt::Key_Tab) {
    event->ignore();  // Ctrl+Tab is the window's
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

// Tab never moves the focus out of the editor.
bool CTWScriptEdit::focusNextPrevChild(bool) { return false; }
