/*
 * Saves the window's placement and bar layout to the profile and puts them back. The first
 * activation reads both, restores the bars, then sets the geometry and the show state; a later one
 * only applies the caller's command. Destruction takes the opposite path: the placement is
 * computed from the live window and written with the saved bar state. Two flags, one for each
 * direction, keep the read and the write to one run per window.
 */
#include "engine/shell/frame/PersistentFrame.h"

#include <QByteArray>
#include <vector>

#include "platform/app/MainWindow.h"
#include "platform/settings/AppProfile.h"

using platform::AppProfile;

namespace {

// Where the bars' layout is kept: under the application's profile name.
std::string BarStateSection() { return AppProfile::GetAppName() + "-Summary"; }
constexpr const char* kBarStateEntry = "Bars";

}  // namespace

CPersistentFrame::CPersistentFrame() = default;

CPersistentFrame::~CPersistentFrame() { OnDestroy(); }

void CPersistentFrame::ActivateFrame(int showCommand) {
  if (!m_bFirstTime) {
    Show(showCommand, false);
    return;
  }
  m_bFirstTime = 0;
  const STavrixWindowPlacement placement = UTavrixWindowPlacement::Read();
  // The bars go back before ApplyPlacement shows the window, so it first appears with its stored
  // layout.
  LoadBarState();
  ApplyPlacement(placement);
}

void CPersistentFrame::LoadBarState() {
  std::vector<uint8_t> state;
  if (AppProfile::GetBinary(BarStateSection(), kBarStateEntry, state))
    restoreState(QByteArray(reinterpret_cast<const char*>(state.data()), static_cast<qsizetype>(state.size())));
}

void CPersistentFrame::ApplyPlacement(const STavrixWindowPlacement& placement) {
  // The right and bottom edges lie one past the last pixel: left 100 and right 900 give a width of
  // 800.
  setGeometry(placement.left, placement.top, placement.right - placement.left, placement.bottom - placement.top);
  Show(placement.showCommand, placement.restoreToMaximized);
}

void CPersistentFrame::Show(int showCommand, bool restoreToMaximized) {
  switch (showCommand) {
    case platform::SW_HIDE:
      hide();
      break;
    case platform::SW_SHOWMINIMIZED:
    case platform::SW_SHOWMINNOACTIVE:
      setWindowState(restoreToMaximized ? Qt::WindowMinimized | Qt::WindowMaximized : Qt::WindowMinimized);
      show();
      break;
    case platform::SW_SHOWMAXIMIZED:
      showMaximized();
      break;
    case platform::SW_SHOWNORMAL:
      showNormal();
      break;
    default:
      show();
      break;
  }
}

STavrixWindowPlacement CPersistentFrame::GetWindowPlacement() const {
  STavrixWindowPlacement placement;
  // A maximised or minimised window must store the rectangle it returns to, not the one it fills
  // now; geometry() serves when Qt has no valid normal rectangle.
  const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
  placement.left = normal.left();
  placement.top = normal.top();
  // Left plus width, because QRect::right() is one less; ApplyPlacement's subtraction then gives
  // the same width back.
  placement.right = normal.left() + normal.width();
  placement.bottom = normal.top() + normal.height();
  const Qt::WindowStates state = windowState();
  if (state & Qt::WindowMinimized) {
    placement.showCommand = platform::SW_SHOWMINIMIZED;
    placement.restoreToMaximized = (state & Qt::WindowMaximized) != 0;
  } else if (state & Qt::WindowMaximized) {
    placement.showCommand = platform::SW_SHOWMAXIMIZED;
  } else {
    placement.showCommand = platform::SW_SHOWNORMAL;
  }
  return placement;
}

void CPersistentFrame::OnDestroy() {
  // The destructor calls this again after an explicit call, and the flag makes that second call do
  // nothing.
  if (m_bDestroyed) return;
  m_bDestroyed = true;
  UTavrixWindowPlacement::Write(GetWindowPlacement());
  const QByteArray state = saveState();
  AppProfile::WriteBinary(BarStateSection(), kBarStateEntry, reinterpret_cast<const uint8_t*>(state.constData()),
                          static_cast<size_t>(state.size()));
}
