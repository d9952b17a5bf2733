// The program's picture on the welcome page, drawn in code since no picture
// files ship: the soccer picture (6104) is a field seen from above with a
// ball on its centre spot; the other sports' pictures draw nothing.
#pragma once

#include <QPixmap>
#include <QSize>

QPixmap DrawWelcomePicture(int pictureId, QSize size);
