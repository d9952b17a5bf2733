// The soccer toolbar's button pictures (29 x 17), drawn in code: a short
// label on a framed face, so each button says what it does.
#pragma once

#include <QIcon>
#include <QSize>
#include <cstdint>

inline constexpr QSize kSocToolbarButtonSize{29, 17};

QIcon SocToolbarIcon(uint32_t id);
