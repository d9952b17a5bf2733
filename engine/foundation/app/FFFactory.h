// The sport's file-format factory, which the application owns from the
// start-up on; the data-interchange dialogs ask it for their formats.
#pragma once

class CTavrixFFFactory {
 public:
  virtual ~CTavrixFFFactory() = default;
};
