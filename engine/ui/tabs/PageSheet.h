// A sheet of pages behind tabs whose tabs a tab control may take over; a page
// that implements ITavrixSheetPage may refuse to be left.
#pragma once

#include <QTabWidget>

class ITavrixSheetPage {
 public:
  virtual ~ITavrixSheetPage() = default;
  // TRUE lets the user leave the page (its values are acceptable).
  virtual int OnKillActive() = 0;
};

class CTavrixPageSheet : public QTabWidget {
 public:
  using QTabWidget::QTabWidget;
  using QTabWidget::setTabBar;
};
