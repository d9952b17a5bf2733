// The logic of the dialog that configures one quick-display item: its
// caption, the sequence to play and how, the display port, the request
// format and the format's parameters, with the open game's teams and players
// offered as choices.
#pragma once

#include <string>

#include "engine/liveoutputs/DialogControls.h"
#include "engine/liveoutputs/QuickDisplayConfig.h"
#include "engine/liveoutputs/QuickDisplayItem.h"

class CTavrixQdItemCfgCtrl {
 public:
  enum : int {
    kName = 6546,
    kShowOnToolbar = 6634,
    kSign = 6537,
    kOffset = 6560,
    kDisplayMode = 6539,
    kTimes = 6541,
    kFrame = 6542,
    kDrive = 6543,
    kLibrary = 6544,
    kSequence = 6545,
    kPort = 6556,
    kPortLabel = 6558,
    kFormat = 6547,
    kField1 = 6549,
    kField1Label = 6548,
    kField2 = 6551,
    kField2Label = 6550,
    kField3 = 6553,
    kField3Label = 6552,
    kField4 = 6555,
    kField4Label = 6554,
  };

  // Reads the interface program's configuration.
  explicit CTavrixQdItemCfgCtrl(ITavrixDialogControls& controls);

  // New-item mode (the default) or edit mode with a copy of the item.
  void SetNewItem() { m_bNewItem = 1; }
  void SetEditItem(const CTavrixQuickDisplayItem& item);
  // Ends the dialog with Cancel when "interface.ini" is missing.
  void OnInitDialog();
  // A change of the format list: the fields its parameters use.
  void OnFormatChanged();
  // A change of Field 1: the chosen team's jerseys and names in Fields 2 and 3.
  void OnField1Changed();
  // The item the controls describe, numbered as the edited item.
  void GetItemFromDialog(CTavrixQuickDisplayItem& item) const;
  void OnOK();
  void OnCancel();
  // The edited item, valid after OK.
  CTavrixQuickDisplayItem GetItem() const { return m_item; }

 private:
  // The four fields of the parameters, in parameter order.
  struct SField {
    int m_nControl;
    int m_nLabel;
  };
  static const SField kFields[4];
  // The field of a parameter name (Nickname, Number, LastName, Message#); -1.
  static int FieldIndex(const std::string& name);
  void SetComboText(int id, const std::string& text);
  void FillTeamChoices();

  ITavrixDialogControls& m_controls;
  int m_bNewItem = 1;
  CTavrixQuickDisplayItem m_item;
  CTavrixQdReqFields m_fields;
  CTavrixQdReqFormats m_formats;
  CTavrixQdReqPorts m_ports;
  std::string m_strHome;
  std::string m_strVisitor;
};
