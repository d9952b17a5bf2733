// The picture of the engine dialogs' banner, 138 x 51 pixels: the
// white-branding "rb.bmp" beside the program when it runs white-branded,
// else a plain picture drawn here.
#pragma once

#include <QPixmap>

constexpr int kBannerImageWidth = 138;
constexpr int kBannerImageHeight = 51;

QPixmap EngineBannerImage();
