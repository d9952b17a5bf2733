/*
 * Supplies the default behaviour that views build on: empty hooks to override, the stored
 * placement and document, and the recalculation event turned into a call of OnRecalc.
 */
#include "engine/shell/views/TavrixView.h"

#include <QEvent>

#include "engine/foundation/settings/VxRegistry.h"
#include "engine/shell/viewmodels/ViewEditRule.h"
#include "engine/ui/lists/ListMessage.h"

// Unlike the constructor without a template, this one arms the first activation flag.
CTavrixView::CTavrixView(int dialogId) : m_bFirstActivation(1), m_nDialogId(dialogId) {
  GetTeamViewMode();
}

CTavrixView::CTavrixView() = default;

int CTavrixView::Create(QWidget* parent, const QRect& rect, int controlId,
                        CTavrixPbpDoc* document) {
  setParent(parent);
  setGeometry(rect);
  m_nControlId = controlId;
  m_pDocument = document;
  return 1;
}

void CTavrixView::OnKeyDown(uint32_t, uint32_t, uint32_t) {}
void CTavrixView::OnClose() {}
void CTavrixView::GetLastEdit() {}
intptr_t CTavrixView::OnRecalc(uintptr_t, intptr_t) { return 0; }
void CTavrixView::RelayEvent(const MSG*) {}
void CTavrixView::UpdateView() {}
void CTavrixView::UpdateViewTeamControls(uint32_t) {}
void CTavrixView::UpdateViewPlayerControls(uint32_t) {}
void CTavrixView::SetActiveTeam(const TTmID&) {}

eTeamViewMode CTavrixView::GetTeamViewMode() {
  // Starts at 0, so the result is a single team unless the registry call writes something else.
  int bothTeams = 0;
  CVxRegistry().GetShowBothTeams(&bothTeams);
  m_eTeamViewMode = bothTeams ? kTeamViewAll : kTeamViewSingle;
  return m_eTeamViewMode;
}

int CTavrixView::IsEditable() const { return IsViewEditable(m_eViewMode); }

bool CTavrixView::event(QEvent* event) {
  if (event->type() == static_cast<QEvent::Type>(kRecalcMessage)) {
    // The cast relies on senders using this event type for CTavrixListMessage objects alone.
    // OnRecalc's result is dropped.
    const auto* message = static_cast<CTavrixListMessage*>(event);
    OnRecalc(static_cast<uintptr_t>(message->m_wParam), message->m_lParam);
    return true;
  }
  return QWidget::event(event);
}
