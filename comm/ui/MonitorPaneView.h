// A monitor pane: read-only text in a fixed-pitch font, wrapped at any
// character to the pane's width. Only the rows in view are laid out, so a
// full pane takes a block as fast as an empty one.
#pragma once

#include <QAbstractScrollArea>
#include <QString>

class CVxCommMonitorPaneView : public QAbstractScrollArea {
 public:
  explicit CVxCommMonitorPaneView(QWidget* parent);

  void SetText(const QString& text);
  // Drops characters from the front, appends at the end and scrolls the
  // end into view.
  void Append(qsizetype dropped, const QString& text);
  const QString& Text() const { return m_text; }
  // The characters a row holds at the pane's width.
  int Columns() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void UpdateScrollRange(bool toEnd);

  QString m_text;
};
