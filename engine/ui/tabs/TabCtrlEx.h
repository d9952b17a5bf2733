// A tab bar whose items can be disabled: a disabled tab is drawn grey, cannot
// be selected by a click and is skipped by the arrow keys. Inside a page sheet
// the selection leaves a page only when the page lets it go.
#pragma once

#include <QIcon>
#include <QTabBar>
#include <map>

#include "engine/ui/controls/TabItemRules.h"

class CTavrixPageSheet;

class CTabCtrlEx : public QTabBar {
 public:
  explicit CTabCtrlEx(QWidget* parent = nullptr);

  // Takes over the sheet's tabs, keeping their texts, images and selection;
  // TRUE also when they are this control's already.
  int Install(CTavrixPageSheet* sheet);

  // FALSE for an item out of range, or disabled (with its place in the
  // disabled list when asked).
  int IsItemEnabled(int item, int* position = nullptr) const;
  // Enables or disables an item. Disabling the selected item with
  // moveSelection selects the next enabled one; FALSE when there is none, or
  // for an item out of range.
  int EnableItem(int item, int enable, int moveSelection);
  // Gives the item the image; the image's index (images are appended), -1 for
  // an item out of range or an empty icon.
  int SetItemImage(int item, const QIcon& icon);

  // A request to select an item: a disabled item met by a move between
  // neighbours passes the selection on to the next enabled item in that
  // direction. The previous selection, or -1 when refused.
  int SetCurSel(int item);

 protected:
  int FindNextEnabled(int start, int forward) const;
  // Selects the item when the page sheet's page lets the selection go.
  void SetCurrentTab(int item);
  int SendKillActive();

  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void ShowItemState(int item);

  CTavrixTabItemRules m_disabled;
  std::map<int, QIcon> m_images;  // the images as given, drawn dimmed while disabled
  int m_nImages = 0;              // images given so far: each is appended
};
