/*
 * Draws the freeze button and switches live output through it. InitButtons must run before
 * ToggleFreeze, because ShowState uses the action it creates without a check. The state is read
 * from ITavrixDBBase each time and not kept here.
 */
#include "engine/liveoutputs/ui/RTDFreezeToolbar.h"

#include <QAction>
#include <QPainter>
#include <QToolButton>

#include "engine/database/records/DBBase.h"
#include "engine/liveoutputs/LiveOutputFrame.h"
#include "platform/ui/qt/SlotGuard.h"

CTavrixRTDFreezeToolbar::CTavrixRTDFreezeToolbar(QWidget* parent) : QToolBar("Freeze", parent) {
  setObjectName(QString::number(kToolbarId));
  setMovable(true);
}

// An index other than 1 gives the running image.
QPixmap CTavrixRTDFreezeToolbar::ButtonImage(int index) {
  QPixmap image(kImageWidth, kImageHeight);
  const bool frozen = index == 1;
  image.fill(frozen ? QColor(200, 30, 30) : QColor(40, 140, 60));
  QPainter painter(&image);
  painter.setPen(Qt::white);
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(11);
  painter.setFont(font);
  painter.drawText(image.rect(), Qt::AlignCenter, frozen ? "OUTPUT FROZEN" : "Live Output On");
  return image;
}

void CTavrixRTDFreezeToolbar::InitButtons() {
  setIconSize(QSize(kImageWidth, kImageHeight));
  m_pFreeze = addAction("Freeze");
  m_pFreeze->setObjectName(QString::number(kFreezeCommand));
  m_pFreeze->setData(kFreezeCommand);
  m_pFreeze->setToolTip("Freeze or release the output to VXTI and the chart generator");
  // The toolbar makes the button widget itself, so its size can be fixed only after addAction.
  if (QWidget* button = widgetForAction(m_pFreeze)) button->setFixedSize(kButtonWidth, kButtonHeight);
  ShowState();
}

void CTavrixRTDFreezeToolbar::ToggleFreeze() {
  ToggleLiveOutputFreeze();
  // Reads the flag again after the switch, so the button shows the state actually in force.
  ShowState();
}

void CTavrixRTDFreezeToolbar::ShowState() {
  const int frozen = ITavrixDBBase::GetPausedFlag() ? 1 : 0;
  m_pFreeze->setIcon(QIcon(ButtonImage(frozen)));
  m_pFreeze->setCheckable(false);
  // Records which image is shown, as an icon is hard to compare; the window test reads it.
  m_pFreeze->setProperty("image", frozen);
}
