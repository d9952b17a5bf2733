// Makes the view of an entry mode the first time the frame shows that mode.
// The engine's factory makes the welcome page for every mode; a sport's
// factory makes its game views and leaves every other mode to this one.
#pragma once

#include <QRect>
#include <memory>

#include "engine/foundation/types/EntryMode.h"
#include "engine/shell/views/TavrixView.h"

class QWidget;

class CTavrixViewFactory {
 public:
  // A new view of the mode, not yet created.
  virtual std::unique_ptr<CTavrixView> NewView(eEntryMode mode);
  // The dialog template of the mode's view, its control id.
  virtual int GetWndResource(eEntryMode mode);
  virtual ~CTavrixViewFactory() = default;
  // The mode's view, created as a child of `frame` on the open game's
  // document with the frame's view rectangle; null (nothing kept) when it
  // cannot be created.
  virtual CTavrixView* CreateView(eEntryMode mode, QWidget* frame);

  // The rectangle every view is created with: (0, 0)-(640, 480).
  static QRect GetFrameRect() { return QRect(0, 0, 640, 480); }

  // The result of the last creation of CreateView.
  int m_bCreated = 0;
};
