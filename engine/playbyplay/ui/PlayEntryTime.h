// The time cell: a clock time as minutes:seconds, "+" and "-" step it by a
// second, and leaving the cell writes the typed text in its formatted form.
// The bar's clock is shown in the active time cell.
#pragma once

#include <string>

#include "engine/playbyplay/ui/PlayEntryEdit.h"

class CTavrixPlayEntryTime : public CTavrixPlayEntryEdit {
 public:
  using CTavrixPlayEntryEdit::CTavrixPlayEntryEdit;

  virtual void AddTime(int seconds) { SetTime(GetTime() + seconds); }
  QWidget* SetItemFocus() override;
  void EmptyItem() override { SetTime(0); }

  // The time in seconds; -1 when the cell is not enabled.
  int GetTime() const;
  void SetTime(int seconds);
  void SetTime(const std::string& text);
  void IncrementTime() { SetTime(GetTime() + 1); }
  void DecrementTime();
  void FormatTime();

  int m_bFormatAllowed = 1;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void OnEditChanged() override;
};
