// The engine's short About box: the product name, "Version " and the
// version, the machine's physical memory and the disk space free in the
// current folder, with the program's picture and an OK button. Each text's
// objectName is its control id ("1" for OK).
#pragma once

#include <string>

#include "engine/foundation/ui/AboutDialogBase.h"

class QLabel;

class CTavrixAbout : public CQelAboutDialogBase {
 public:
  enum EControlId {
    IDOK = 1,
    IDC_PHYSICAL_MEMORY = 6065,
    IDC_FREE_DISK_SPACE = 6066,
    IDC_PRODUCT_NAME = 6067,
    IDC_VERSION = 6068,
  };

  // The figures are read here; the caption is "About " + the product name.
  CTavrixAbout(const std::string& productName, const std::string& version, QWidget* parent = nullptr);

 protected:
  void InitDialog() override {}

 private:
  QLabel* AddText(int id, const std::string& text, int x, int y, int width);
};
