// A line's state as a coloured field: below 0 amber, 0 red, above 0 green.
#pragma once

#include <QColor>
#include <QWidget>

class CVxCommStaticIndicator : public QWidget {
 public:
  explicit CVxCommStaticIndicator(QWidget* parent = nullptr) : QWidget(parent) {}
  // Stores the status and repaints.
  void SetStatus(int status);
  int GetStatus() const { return m_nStatus; }
  static QColor StatusColor(int status);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int m_nStatus = 0;
};
