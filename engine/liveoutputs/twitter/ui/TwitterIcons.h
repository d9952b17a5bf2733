// The Twitter windows' pictures, drawn here: 5110 custom text, 5076 back to
// automatic, 5115 configure, 5153 default template, and bitmap 5154 (TWEET).
#pragma once

#include <QIcon>
#include <QPixmap>

QIcon TwitterIcon(int id);
QPixmap TwitterTweetBitmap();
