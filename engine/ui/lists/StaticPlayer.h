// The label that names the player of a statistics list's current row.
#pragma once

#include <QLabel>

#include "engine/foundation/types/PlrID.h"

class CTavrixStaticPlayer : public QLabel {
 public:
  explicit CTavrixStaticPlayer(QWidget* parent = nullptr) : QLabel(parent) {}
  // "#<jersey> <first> <last>" for a valid player (jersey trimmed), else empty.
  void UpdateSelectedPlr(const TPlrID& player);
};
