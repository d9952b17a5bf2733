// The frame's client area: one view slot per entry mode (0-10 game views,
// 11 the welcome page), each view made by the view factory when its mode is
// first shown, and one view in front at a time. A resize lays out the view
// in front again.
#pragma once

#include <QStackedWidget>
#include <array>

#include "engine/foundation/types/EntryMode.h"

class CTavrixView;
class CTavrixViewFactory;

class CTavrixViewArea : public QStackedWidget {
 public:
  static constexpr int kWelcomeSlot = 11;
  static constexpr int kSlotCount = 12;
  // The arguments of the view's layout after each layout of the frame.
  static constexpr uintptr_t kRecalcWParam = 0;
  static constexpr intptr_t kRecalcLParam = 330;

  explicit CTavrixViewArea(QWidget* parent = nullptr);

  // The sport frame's factory; not owned.
  void SetViewFactory(CTavrixViewFactory* factory) { m_pFactory = factory; }
  CTavrixViewFactory* GetViewFactory() const { return m_pFactory; }

  // Brings the mode's view to the front (slot 11: the welcome page), making
  // it first; a new view gets its initial update. A new view, or one whose
  // mode differs from the open game's, then reloads. Nothing changes when the
  // view cannot be made. The welcome page made for slot 11 goes back into
  // slot 11 when another view takes the front.
  void SwitchToView(int mode);

  // The view in front; null before the first switch.
  CTavrixView* GetView() const { return m_pActive; }
  // The entry mode of the view in front (0 without one).
  eEntryMode GetViewMode() const;
  // 1 when the view in front is of the open game's entry mode.
  int IsViewEntryMode() const;
  CTavrixView* GetViewWelcome() const { return m_views[kWelcomeSlot]; }
  // Only the welcome page made for slot 11 (or null) takes slot 11.
  void SetViewWelcome(CTavrixView* view);
  // The view of a slot; null when empty or out of range.
  CTavrixView* GetSlotView(int mode) const;
  // Destroys the game views (slots 0-10); the welcome page stays.
  void DestroyGameViews();

  // The view in front lays itself out again (OnRecalc(0, 330)).
  void RecalcActiveView();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CTavrixViewFactory* m_pFactory = nullptr;
  std::array<CTavrixView*, kSlotCount> m_views{};  // children of the area
  CTavrixView* m_pActive = nullptr;
};
