// The tweet text of the engine's Twitter bar: the field where the proposed
// tweet is shown for the scorer to edit and send.
#pragma once

#include <QLineEdit>
#include <string>

#include "engine/liveoutputs/twitter/TavrixTwitter.h"

class CVXSocTwitterBarText : public QLineEdit, public ITavrixTwitterBar {
 public:
  explicit CVXSocTwitterBarText(QWidget* parent) : QLineEdit(parent) { setObjectName("TwitterText"); }
  void SetTwitterText(const std::string& text) override { setText(QString::fromStdString(text)); }
};
