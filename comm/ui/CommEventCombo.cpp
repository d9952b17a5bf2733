/*
 * Opens the event list only when it holds at least two entries; otherwise a message appears
 * instead.
 */
#include "comm/ui/CommEventCombo.h"

#include "platform/ui/Prompt.h"

void CVxCommEventCombo::showPopup() {
  if (count() < 2) {
    platform::ShowMessage("Need to configure transmissions before comm event can be configured.");
    return;
  }
  QComboBox::showPopup();
}
