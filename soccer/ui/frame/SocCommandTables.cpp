/*
 * Holds the soccer window's command data as constant tables: menus, toolbar order, keys and prompt
 * texts, joined by numeric command ids. The accessors at the end lend the main frame views of
 * these arrays, and the frame builds its actions from them. Nothing here runs a command; an id
 * gets its meaning from the handlers in the frame, the view, the engine or the application. The
 * same number may stand in several tables, so changing one means changing it in each of them and
 * in the handlers' enums.
 */
#include "soccer/ui/frame/SocCommandTables.h"

#include <algorithm>
#include <iterator>

namespace soccer_commands {

namespace {

// Each row is an id and a text; id 0 with a null text is a separator. The ampersand marks the
// mnemonic letter. The part after the tab is just a label: Ctrl+N works because kAccelerators
// binds it to 57600, so a changed key has to be edited in both places.
const SMenuItem kFile[] = {{57600, "&New Game...\tCtrl+N"},
                           {57601, "&Open Game...\tCtrl+O"},
                           {32787, "Close Game"},
                           {0, nullptr},
                           {57607, "Print &In Game...\tCtrl+I"},
                           {32808, "Print &Shot Chart...\tCtrl+S"},
                           {32775, "Print &Season...\tCtrl+P"},
                           {32806, "Print &Career Reports"},
                           {0, nullptr},
                           {32783, "&Import Game..."},
                           {32784, "&Export Game..."},
                           {32802, "Export &Season To Date..."},
                           {0, nullptr},
                           {57665, "E&xit"}};

// The optional third field makes an item checkable and ticked from the start, as for 32856, whose
// state the frame then reports from the stored setting. Auto Timing and Auto Start Interface leave
// it out, because the frame sets their ticks from the settings once the menus exist.
const SMenuItem kConfigure[] = {{32771, "&Season and System Preferences..."},
                                {12, "Rules &Configuration..."},
                                {0, nullptr},
                                {32772, "&Teams..."},
                                {32773, "&Rosters..."},
                                {32774, "&Games..."},
                                {32786, "C&onferences..."},
                                {0, nullptr},
                                {32785, "&Configurations..."},
                                {32829, "Play &Entry Button Colors..."},
                                {32788, "A&uto Timing"},
                                {32789, "&Auto Start Interface"},
                                {32856, "Output Season Xml", true},
                                {32807, "&Messaging..."},
                                {32834, "Quick Display..."}};

// These act on plays and periods and are not the clipboard commands that IsEditCommand names. None
// of the ids is in CMainFrame's own enum.
const SMenuItem kEdit[] = {{32813, "&Insert Play"},   {32850, "In&sert Sub"},        {32814, "&Add Play"},
                           {32815, "&Delete Play"},   {0, nullptr},                  {32835, "De&lete Event"},
                           {32817, "I&nsert Period"}, {32818, "D&elete Period"},     {32819, "&Rebuild Stats\tF3"}};

// 32776 must equal CMainFrame::kGameFinishedCommand, which the frame sends to the view when it
// ends a game itself. It starts ticked through its third field.
const SMenuItem kGameControl[] = {{32820, "Start &Next Period"},
                                  {0, nullptr},
                                  {32776, "Game &Finished", true},
                                  {32847, "Win/Loss/Tie..."},
                                  {0, nullptr},
                                  {32777, "&Balance\tF4"},
                                  {32809, "&Swap Teams\tF5"},
                                  {32836, "&Shootout Entry"},
                                  {0, nullptr},
                                  {32824, "Toggle Active Team\tX"},
                                  {0, nullptr},
                                  {32831, "Use Previous Period's Starting Players"},
                                  {0, nullptr},
                                  {32823, "Export game as &XML file"}};

// 59392 and 32833 show or hide bars and are answered by the frame. The three team list items,
// 32780 to 32782, also stand on the toolbar and share their actions with it.
const SMenuItem kView[] = {{59392, "&Toolbar"},
                           {32864, "Twitter"},
                           {32833, "&Quick Display Toolbar"},
                           {0, nullptr},
                           {32825, "&Play by Play"},
                           {32778, "B&ox Score by Period"},
                           {32779, "Bo&x Score by Game"},
                           {0, nullptr},
                           {32812, "Game &In Progress\tF7"},
                           {32826, "&Field"},
                           {32828, "Field &Refresh"},
                           {0, nullptr},
                           {32780, "&Home Team Only\tF10"},
                           {32781, "&Visiting Team Only\tF11"},
                           {32782, "&Both Teams\tF12"}};

// Here the text after the tab names the kind of document and is not a key.
const SMenuItem kHelp[] = {{32801, "View Users Manual\tPDF File"},
                           {32805, "View Quick Start Guide\tPDF File"},
                           {0, nullptr},
                           {57664, "&About VXSoc..."}};

// The split in two lists leaves a place for the Ventora menu, which the frame builds by other
// means. The order here is the order on the menu bar, and the item arrays have to be defined
// above.
const SMenu kBeforeVentora[] = {
    {"&File", kFile}, {"&Configure", kConfigure}, {"&Edit", kEdit}, {"&Game Control", kGameControl}, {"&View", kView}};
// The engine frame looks for "Help" among the menus when it is created, so the title is more than
// a label.
const SMenu kAfterVentora[] = {{"&Help", kHelp}};

// Left to right, with 0 as a separator, which gives groups of four, three and five buttons. Each
// nonzero id also has a row in a menu table above; keep it so, because the frame reuses the menu's
// action and does not test whether it was found.
const uint32_t kToolbar[] = {57600, 57601, 57607, 32808, 0,     32780, 32781,
                             32782, 0,     32809, 32826, 32828, 32812, 32777};

// Of the 22 rows, seven belong to copy, cut, paste and undo, and the frame skips those, so it
// binds 15 keys. Copy, cut and undo have two keys each, while the other commands have one. A
// second key for a skipped-free command would give two actions the same object name in the frame.
const SAccelerator kAccelerators[] = {
    {QKeySequence(Qt::CTRL | Qt::Key_C), 57634},         {QKeySequence(Qt::CTRL | Qt::Key_I), 57607},
    {QKeySequence(Qt::CTRL | Qt::Key_N), 57600},         {QKeySequence(Qt::CTRL | Qt::Key_O), 57601},
    {QKeySequence(Qt::CTRL | Qt::Key_P), 32775},         {QKeySequence(Qt::CTRL | Qt::Key_S), 32808},
    {QKeySequence(Qt::ALT | Qt::Key_Backspace), 57643},  {QKeySequence(Qt::SHIFT | Qt::Key_Delete), 57635},
    {QKeySequence(Qt::Key_F1), 57670},                   {QKeySequence(Qt::Key_F10), 32780},
    {QKeySequence(Qt::Key_F11), 32781},                  {QKeySequence(Qt::Key_F12), 32782},
    {QKeySequence(Qt::Key_F3), 32819},                   {QKeySequence(Qt::Key_F4), 32777},
    {QKeySequence(Qt::Key_F5), 32809},                   {QKeySequence(Qt::Key_F6), 57680},
    {QKeySequence(Qt::SHIFT | Qt::Key_F6), 57681},       {QKeySequence(Qt::Key_F7), 32812},
    {QKeySequence(Qt::CTRL | Qt::Key_Insert), 57634},    {QKeySequence(Qt::SHIFT | Qt::Key_Insert), 57637},
    {QKeySequence(Qt::CTRL | Qt::Key_X), 57635},         {QKeySequence(Qt::CTRL | Qt::Key_Z), 57643}};

struct SPrompt {
  uint32_t id;
  // Status bar text, then a newline, then the tool tip. The newline and the second part may be
  // missing, as for 32785 and 32847, and then no tool tip is set.
  const char* text;
};

// Found by id through a linear search, so the order of rows is free, but a second row for the same
// id would never be reached. An id may do without a row: Close Game, 32787, has none.
const SPrompt kPrompts[] = {
    {12, "Edit Rule Settings\nRules Configuration"},
    {32771, "Configure Season and System Preferences\nSeason and System Preferences"},
    {32772, "Add or Edit Teams in the Database\nConfigure Teams in Database"},
    {32773, "Add or Edit Players in the Database\nConfigure Players in Database"},
    {32774, "Add or Edit Games in the Database\nConfigure Games in Database"},
    {32775, "Print Group of Favorite Reports\nPrint Group of Favorite Reports for the season"},
    {32776, "End the Current Game\nEnd Game"},
    {32777, "Check Statistics for Inconsistencies\nBalance Stats for Inconsistencies"},
    {32778, "View Box Score by Period\nView Box Score by Period"},
    {32779, "View Box Score by Game Totals\nView Box Score by Game Totals"},
    {32780, "View only Home Team's Stats List\nMaximize Home Team's Stats List"},
    {32781, "View only Guest Team's Stats List\nMaximize Guest Team's Stats List"},
    {32782, "View Both Team's Stats List\nView Both Team's Stats List"},
    {32783, "Import a Game file from another computer\nLoad data from external source"},
    {32784, "Export Game File\nCreates a Game file to be sent to Conference Headquarters"},
    {32785, "In Play by Play mode do you wish to show Game Totals or Period Totals in the stats lists"},
    {32786, "Add or Edit Conferences\nConfigure Conferences"},
    {32788, "Manual/Auto Timing\nManual/Auto Timing"},
    {32789, "Automatically Starts the Interface Program when you start or open a game.\n"
            "Start Interface Program Automatically"},
    {32802, "Export Season-To-Date File\nCreates a Season-To-Date file to be sent to Conference Headquarters"},
    {32803, "Synchronize Stats with the ZOVAZ central database\nSynchronize Stats with the ZOVAZ central database"},
    {32804, "Synchronize Stats with the central league database\nSynchronize Stats with the central league database"},
    {32805, "Need a PDF viewer installed like Acrobat Reader\nNeed a PDF viewer installed like Acrobat Reader"},
    {32806, "Career Reports\nCareer Reports"},
    {32807, "Configure how Tavrix and VXTI will communicate\nConfigure Tavrix and VXTI will communicate"},
    {32808, "Print Shot Chart for current game\nPrint Shot Chart for current game"},
    {32809, "Swap Sides of Field\nSwap Sides of Field"},
    {32812, "Show or hide the Game In Progress\nShow Game In Progress"},
    {32813, "Insert a Play into the Game\nInsert Play"},
    {32815, "Delete the Selected Play from the Game\nDelete Play"},
    {32820, "Start Next Period\nStart Period"},
    {32823, "Export Game in XML file format.\nExport Game in XML file format"},
    {32824, "Toggle Team in Possession of the Ball.\nToggle Active Team."},
    {32825, "Play by Play View Mode\nPlay by Play View Mode"},
    {32829, "Sets the Colors on the Play Entry Buttons\nSets the Colors on the Play Entry Buttons of Play by Play Entry."},
    {32834, "Quick Display\nQuick Display"},
    {32836, "Shootout Entry\nShootout Entry"},
    {32847, "Assign goalie decision Win/Loss/Tie"},
    {32850, "Insert a Substitution into the Game\nInsert Substitution"},
    {32864, "Show or hide the Twitter toolbar\nToggle Twitter toolbar"},
    // The framework's standard prompts.
    {57600, "Create a new document\nNew"},
    {57601, "Open an existing document\nOpen"},
    {57607, "Print the active document\nPrint"},
    {57634, "Copy the selection and put it on the Clipboard\nCopy"},
    {57635, "Cut the selection and put it on the Clipboard\nCut"},
    {57637, "Insert Clipboard contents\nPaste"},
    {57643, "Undo the last action\nUndo"},
    {57664, "Display program information, version number and copyright\nAbout"},
    {57665, "Quit the application; prompts to save documents\nExit"},
    {57670, "List Help topics\nHelp Topics"},
    {57680, "Switch to the next window pane\nNext Pane"},
    {57681, "Switch back to the previous window pane\nPrevious Pane"},
    {59392, "Show or hide the toolbar\nToggle ToolBar"},
};

}  // namespace

// The spans point into arrays with static storage, so they stay valid for the whole run and the
// caller owns nothing.
std::span<const SMenu> MenusBeforeVentora() { return kBeforeVentora; }
std::span<const SMenu> MenusAfterVentora() { return kAfterVentora; }
// Zeros are part of the data, so callers must test for a separator before looking up a command.
std::span<const uint32_t> Toolbar() { return kToolbar; }
std::span<const SAccelerator> Accelerators() { return kAccelerators; }

// Copy, cut, paste and undo, in that order. The frame creates no shortcut for these, which leaves
// the keys to the widget with the focus; a new edit command in kAccelerators has to be added here
// to get the same treatment.
bool IsEditCommand(uint32_t id) { return id == 57634 || id == 57635 || id == 57637 || id == 57643; }

// Returns a pointer to a string literal, which must not be freed, or null when the id has no row.
// For 32787 the search reaches the end and gives null, and AddSocCommand then sets no tips.
const char* Prompt(uint32_t id) {
  const auto* found =
      std::find_if(std::begin(kPrompts), std::end(kPrompts), [id](const SPrompt& prompt) { return prompt.id == id; });
  return found == std::end(kPrompts) ? nullptr : found->text;
}

}  // namespace soccer_commands
