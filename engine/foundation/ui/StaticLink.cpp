/*
 * Makes a label's text work as a hyperlink. A left-button release inside it leads to OpenLink,
 * which picks the target and hands it to one process-wide opener; success marks the link visited
 * and recolours it, failure only beeps. Replacing the opener therefore affects each link in the
 * program.
 */
#include "engine/foundation/ui/StaticLink.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

#include "platform/ui/WaitCursor.h"

namespace {

bool OpenWithDesktop(const QUrl& url) { return QDesktopServices::openUrl(url); }

CStaticLink::UrlOpener& Opener() {
  static CStaticLink::UrlOpener opener = OpenWithDesktop;
  return opener;
}

}  // namespace

CStaticLink::UrlOpener CStaticLink::SetUrlOpener(UrlOpener opener) {
  if (!opener) opener = OpenWithDesktop;
  // After the swap the parameter holds the former opener, which the caller can pass back later to
  // restore it.
  std::swap(Opener(), opener);
  return opener;
}

CStaticLink::CStaticLink(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  ShowVisitedColor();
}

void CStaticLink::SetLink(const std::string& target) {
  m_sLink = target;
  setToolTip(QString::fromStdString(target));
}

void CStaticLink::OpenLink() {
  const QString target = m_sLink.empty() ? text() : QString::fromStdString(m_sLink);
  bool opened = false;
  {
    const platform::CWaitCursor wait;
    // As the shell's "open": a web address, a mailto: target or a file path.
    opened = !target.isEmpty() && Opener()(QUrl::fromUserInput(target));
  }
  if (!opened) {
    QApplication::beep();
    return;
  }
  m_bVisited = 1;
  ShowVisitedColor();
}

void CStaticLink::mouseReleaseEvent(QMouseEvent* event) {
  // Releasing the button outside the label abandons the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    OpenLink();
  QLabel::mouseReleaseEvent(event);
}

void CStaticLink::ShowVisitedColor() {
  QPalette colors = palette();
  colors.setColor(QPalette::WindowText, m_bVisited ? kVisitedColor : kUnvisitedColor);
  setPalette(colors);
}
