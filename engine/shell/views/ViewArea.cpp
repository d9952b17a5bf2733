/*
 * Keeps one view per entry mode in an array of slots and stacks the views as child widgets, so
 * that a switch back finds the same view again. SwitchToView makes a missing view through the
 * factory, which has to be set first, brings it to the front, lays it out and reloads it where
 * needed. The slots and the front pointer refer to the same objects, so code that destroys a view
 * must clear both.
 */
#include "engine/shell/views/ViewArea.h"

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/shell/views/TavrixView.h"
#include "engine/shell/views/TavrixViewFactory.h"
#include "engine/shell/views/TavrixViewWelcome.h"
#include "platform/ui/WaitCursor.h"

namespace {

bool IsSlot(int mode) { return mode >= 0 && mode < CTavrixViewArea::kSlotCount; }

// The welcome page made for the welcome slot. A factory may make a welcome
// page for a game mode too; that one stays in its own slot, which the next
// opening empties.
bool IsSlotWelcomePage(const CTavrixView* view) {
  return dynamic_cast<const CTavrixViewWelcome*>(view) && view->GetViewMode() == CTavrixViewArea::kWelcomeSlot;
}

}  // namespace

CTavrixViewArea::CTavrixViewArea(QWidget* parent) : QStackedWidget(parent) {}

void CTavrixViewArea::SwitchToView(int mode) {
  if (!IsSlot(mode) || !m_pFactory) return;
  platform::CWaitCursor wait;
  CTavrixView*& slot = m_views[mode];
  const bool isNew = slot == nullptr;
  if (isNew) {
    slot = m_pFactory->CreateView(static_cast<eEntryMode>(mode), this);
    // After a failed creation the slot is still null, so the next switch to this mode tries again.
    if (!slot) return;
    addWidget(slot);
  }
  CTavrixView* view = slot;
  if (IsSlotWelcomePage(m_pActive)) m_views[kWelcomeSlot] = m_pActive;
  setCurrentWidget(view);
  m_pActive = view;
  if (isNew) view->OnInitialUpdate();
  RecalcActiveView();
  repaint();
  // An existing view of the open game's own mode comes back to the front without a reload.
  if (isNew || view->GetViewMode() != GTavrixActiveCompClient::GetEntryMode()) view->UpdateView();
}

eEntryMode CTavrixViewArea::GetViewMode() const {
  return m_pActive ? m_pActive->GetViewMode() : EM_BOX_GAME_TOTALS;
}

int CTavrixViewArea::IsViewEntryMode() const {
  return m_pActive && m_pActive->GetViewMode() == GTavrixActiveCompClient::GetEntryMode();
}

void CTavrixViewArea::SetViewWelcome(CTavrixView* view) {
  if (view && !IsSlotWelcomePage(view)) return;
  m_views[kWelcomeSlot] = view;
  // A page that is already in the stack must not be added twice.
  if (view && indexOf(view) < 0) addWidget(view);
}

CTavrixView* CTavrixViewArea::GetSlotView(int mode) const {
  return IsSlot(mode) ? m_views[mode] : nullptr;
}

void CTavrixViewArea::DestroyGameViews() {
  for (int mode = 0; mode < kWelcomeSlot; ++mode) {
    CTavrixView*& view = m_views[mode];
    if (!view) continue;
    // Cleared before the delete, so that RecalcActiveView cannot reach a view that is being
    // destroyed.
    if (view == m_pActive) m_pActive = nullptr;
    delete view;
    view = nullptr;
  }
}

void CTavrixViewArea::RecalcActiveView() {
  if (m_pActive) m_pActive->OnRecalc(kRecalcWParam, kRecalcLParam);
}

void CTavrixViewArea::resizeEvent(QResizeEvent* event) {
  QStackedWidget::resizeEvent(event);
  RecalcActiveView();
}
