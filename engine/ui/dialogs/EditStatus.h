// A read-only running log: text is appended at the end, and when the box
// fills up to its own text limit it keeps only the newest three quarters.
#pragma once

#include <QPlainTextEdit>
#include <cstdint>
#include <string>

class CTavrixEditStatus : public QPlainTextEdit {
 public:
  explicit CTavrixEditStatus(QWidget* parent = nullptr);

  void SetLimitText(uint32_t limit) { m_nLimit = limit; }
  uint32_t GetLimitText() const { return m_nLimit; }

  // Appends the text; the caller supplies the line breaks.
  void ShowString(const std::string& text);
  void ShowString(const char* text, int length);

 private:
  uint32_t m_nLimit = 32767;  // an edit control's limit until one is set
};
