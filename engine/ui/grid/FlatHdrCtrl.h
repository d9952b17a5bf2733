// The flat heading of the grid list: each heading drawn flat in its colours,
// darker while pressed. Pressing and releasing the mouse on a heading reports
// one column click to the grid's handler; a heading cut by its column shows
// its whole text (up to 80 characters) as a tip.
#pragma once

#include <QColor>
#include <QHeaderView>
#include <functional>
#include <set>

class CFlatHdrCtrl : public QHeaderView {
 public:
  explicit CFlatHdrCtrl(QWidget* parent = nullptr);

  // Receives the column of each click on a heading.
  void SetColumnClickHandler(std::function<void(int column)> handler) { m_onColumnClick = std::move(handler); }

  // A tip shows at most the first 80 characters of a cut text (headings and cells alike).
  static QString TipOf(const QString& text) { return text.left(80); }

  // The tip over the heading of the column: its text when the column cuts it.
  QString TipText(int column) const;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  QColor m_crText;
  QColor m_crBackground;
  QColor m_crPressedText;
  QColor m_crPressedBackground{60, 60, 60};
  std::set<int> m_pressed;
  std::function<void(int)> m_onColumnClick;
};
