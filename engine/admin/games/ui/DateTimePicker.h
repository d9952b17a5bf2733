// A date or time picker that takes what is typed. Digits fill the current
// section, which moves on once it is full or a separator is typed; "A" or
// "P" sets the half of the day; a value typed over the whole text starts at
// the first section. The typed value is taken when its last section is
// filled, on Enter, another key, a click or when the focus leaves; one that
// is no valid date or time leaves the value from before the typing. The
// arrows, spin buttons and calendar pop-up work as in any picker.
#pragma once

#include <QDateTime>
#include <QDateTimeEdit>
#include <QString>
#include <map>
#include <optional>

class CTavrixDateTimePicker : public QDateTimeEdit {
 public:
  explicit CTavrixDateTimePicker(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct SRange {
    int m_nLow;
    int m_nHigh;
    int m_nDigits;
  };
  SRange RangeOf(Section section) const;
  bool IsTwelveHour() const;

  void BeginTyping();
  void TypeDigit(int digit);
  void TypeHalfOfDay(bool afternoon);
  // Keeps the digits typed in the current section.
  void CloseSection();
  void NextSection();
  // Takes the typed value, or puts back the one from before when it is none.
  void FinishTyping();
  // The value typed over the one from before; none when it is no valid value.
  std::optional<QDateTime> Typed() const;

  bool m_bTyping = false;
  bool m_bRefused = false;  // a section got a number outside its range
  QDateTime m_before;
  int m_nSection = 0;
  QString m_sDigits;  // of the current section
  std::map<Section, int> m_typed;
  std::optional<bool> m_afternoon;
};
