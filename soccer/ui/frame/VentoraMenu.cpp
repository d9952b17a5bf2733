/*
 * Builds the menu from one table, in which the order of the rows is the order of the items and a
 * command's row carries both the handler that runs it and the function that updates its state.
 * AddVentoraMenu walks the table once, sets the first check mark and greyed items, and then lets
 * the engine set up the season entry, which has no row here.
 */
#include "soccer/ui/frame/VentoraMenu.h"

#include <QAction>
#include <cstdint>

#include "engine/shell/ventora/ui/VentoraMenu.h"

namespace {

using Commands = CTavrixVentoraCommands;

struct SVentoraItem {
  uint32_t id;  // 0: a separator
  const char* text;
  CTavrixVentoraMenu::Handler handler;
  CTavrixVentoraMenu::Update update;
};

// Rows with id 0 become separators before their other fields are read, so these may be null.
const SVentoraItem kVentoraMenu[] = {
    {32841, "Setup...", &Commands::OnVentoraConfigure, &Commands::OnUpdateVentoraConfigure},
    {0, nullptr, nullptr, nullptr},
    {32837, "Ventora Game...", &Commands::OnVentoraSyncGame, &Commands::OnUpdateVentoraSyncGame},
    {32846, "Publisher-Ready Reports...", &Commands::OnVentoraReports, &Commands::OnUpdateVentoraReports},
    {0, nullptr, nullptr, nullptr},
    {32849, "Retrieve rosters on open", &Commands::OnVentoraAutoDownloadRoster,
     &Commands::OnUpdateVentoraAutoDownloadRoster},
    {32839, "Download Visitor Roster...", &Commands::OnVentoraDownloadVisRoster,
     &Commands::OnUpdateVentoraDownloadVisRoster},
    {32840, "Download Home Roster...", &Commands::OnVentoraDownloadHomeRoster,
     &Commands::OnUpdateVentoraDownloadHomeRoster},
    {0, nullptr, nullptr, nullptr},
    {32845, "Show/Hide Message Center", &Commands::OnVentoraShowMessageCenter,
     &Commands::OnUpdateVentoraShowMessageCenter},
    {0, nullptr, nullptr, nullptr},
    {32843, "Submit game file", &Commands::OnVentoraSubmitGameFile, &Commands::OnUpdateVentoraSubmitGameFile},
    {32844, "Retrieve game file", &Commands::OnVentoraRetrieveGameFile, &Commands::OnUpdateVentoraRetrieveGameFile},
    {0, nullptr, nullptr, nullptr},
    {32860, "Submit report", &Commands::OnVentoraSubmitReport, &Commands::OnUpdateVentoraSubmitReport},
    {32861, "Retrieve report", &Commands::OnVentoraRetrieveReport, &Commands::OnUpdateVentoraRetrieveReport},
};

// As the menu resource has them until the menu first opens.
constexpr uint32_t kCheckedAtFirst = 32849;
// These rows start disabled; the loop below never enables an item, so the others keep the state
// AddCommand gave them.
constexpr uint32_t kGreyedAtFirst[] = {32860, 32861};

}  // namespace

void AddVentoraMenu(CTavrixMainFrame& frame) {
  auto* menu = new CTavrixVentoraMenu(frame);
  for (const SVentoraItem& item : kVentoraMenu) {
    if (!item.id) {
      menu->AddSeparator();
      continue;
    }
    QAction* action = menu->AddCommand(item.id, item.text, item.handler, item.update);
    // Checkable comes first because a check mark needs a checkable action. Item 32849 alone gets
    // both.
    action->setCheckable(item.id == kCheckedAtFirst);
    action->setChecked(item.id == kCheckedAtFirst);
    for (const uint32_t greyed : kGreyedAtFirst)
      if (item.id == greyed) action->setEnabled(false);
  }
  // Called after the loop, when the table's items are already in the menu.
  menu->ConfigureVentoraSeasonMenuItem();
}
