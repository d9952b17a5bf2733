/*
 * Creates a view through the two virtual choices, NewView and GetWndResource, and hands it over
 * once Create has succeeded.
 */
#include "engine/shell/views/TavrixViewFactory.h"

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/shell/views/TavrixViewWelcome.h"

std::unique_ptr<CTavrixView> CTavrixViewFactory::NewView(eEntryMode) {
  return std::make_unique<CTavrixViewWelcome>();
}

int CTavrixViewFactory::GetWndResource(eEntryMode) { return CTavrixViewWelcome::IDD; }

CTavrixView* CTavrixViewFactory::CreateView(eEntryMode mode, QWidget* frame) {
  m_bCreated = 0;
  CTavrixPbpDoc* document = GTavrixActiveCompClient::GetActiveComp()->GetDocument();
  std::unique_ptr<CTavrixView> view = NewView(mode);
  if (!view) return nullptr;
  m_bCreated = view->Create(frame, GetFrameRect(), GetWndResource(mode), document);
  // Set after Create, so an override of Create still sees the default mode.
  view->SetViewMode(mode);
  // The unique_ptr deletes the view here, which also detaches it from the frame.
  if (!m_bCreated) return nullptr;
  return view.release();  // owned by the frame as its child from here on
}
