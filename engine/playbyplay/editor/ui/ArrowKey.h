// The virtual key the play-by-play editor moves with for a Qt arrow key.
#pragma once

#include <Qt>
#include <cstdint>

#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"

// 0 for a key that is no arrow.
inline uint32_t ArrowVirtualKey(int key) {
  switch (key) {
    case Qt::Key_Left:
      return CTavrixPlaybyPlayMediator::kKeyLeft;
    case Qt::Key_Up:
      return CTavrixPlaybyPlayMediator::kKeyUp;
    case Qt::Key_Right:
      return CTavrixPlaybyPlayMediator::kKeyRight;
    case Qt::Key_Down:
      return CTavrixPlaybyPlayMediator::kKeyDown;
    default:
      return 0;
  }
}
