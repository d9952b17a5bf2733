// The logic of the Quick Display dialog: the two teams of the open game with
// their players (those in the game first), the entry fields a sent item's
// format asks for, and sending an item's request through the main frame to
// the interface program. Made without controls it only sends (the quick
// display toolbar's use).
#pragma once

#include <cstdint>
#include <string>

#include "engine/liveoutputs/DialogControls.h"
#include "engine/liveoutputs/QuickDisplayConfig.h"
#include "engine/liveoutputs/QuickDisplayItem.h"

class CTavrixQuickDisplayGridCtrl;

class CTavrixQuickDisplayCtrl {
 public:
  enum : int {
    kVisitorLabel = 6535,
    kVisitorList = 6534,
    kHomeLabel = 6536,
    kHomeList = 6533,
    kTeamLabel = 6526,
    kTeamEdit = 6525,
    kNumberLabel = 6528,
    kNumberEdit = 6527,
    kLastNameLabel = 6529,
    kLastNameEdit = 6530,
    kMessageLabel = 6538,
    kMessageEdit = 6540,
    kAccept = 6531,
    kGrid = 6532,
    kRequestConfig = 6557,
    kStatus = 6559,
  };

  // Registers TAVRIX_801 and TAVRIX_802 once for the process, then asks the
  // main frame to ask the interface program for its configuration.
  explicit CTavrixQuickDisplayCtrl(ITavrixDialogControls* controls = nullptr);

  // Fills the team lists and hides the entry fields; the grid, when given,
  // reads the configuration and its items, and its status is shown.
  void OnInitDialog(CTavrixQuickDisplayGridCtrl* grid = nullptr);
  // Sends an item; from the dialog a "%Select" parameter is asked for first.
  void SendItem(const CTavrixQuickDisplayItem& item, int fromToolbar);
  // Hands the working item's request to the main frame; closes the dialog
  // unless sent from the toolbar.
  void PostRequest(int fromToolbar);
  // Shows the entry fields of the working item's format.
  void PrepareSelection();
  // Stores the four fields as the item's last-dynamic values and sends it.
  void OnAccept();
  // A player chosen in the home or visitor list fills the three fields.
  void OnSelectPlayer(int listId);
  // Asks the interface program for its configuration again and reads it.
  void RequestConfig(CTavrixQuickDisplayGridCtrl& grid);
  const CTavrixQuickDisplayItem& GetWorkingItem() const { return m_item; }

  static uint32_t GetMessage801() { return s_n801; }
  static uint32_t GetMessage802() { return s_n802; }
  // One line of a team list: "%s\t%s, %s" of jersey, last and first name.
  static std::string PlayerLine(const std::string& number, const std::string& last, const std::string& first);

 private:
  void FillTeamList(bool home);
  // The field control and its label for a parameter name; 0 for other names.
  static int FieldFor(const std::string& name, int* label);

  ITavrixDialogControls* m_pControls;
  CTavrixQuickDisplayItem m_item;
  CTavrixQdReqFields m_fields;
  CTavrixQdReqFormats m_formats;
  static inline uint32_t s_n801 = 0;
  static inline uint32_t s_n802 = 0;
};
