// What an import asks the user: which season team or player an item of the
// file is (the Resolve dialog), and whether an imported game goes into one the
// season already holds (the Import Into dialog). The program installs the
// dialogs; roster, competition and format imports all ask through here.
// Without a chooser installed, an unmatched item is cancelled and no game is
// imported into another.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/database/competitions/CompRec.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/database/teams/TeamRec.h"

// The choice the Resolve dialog returns.
enum eResolveImport : int {
  eResolveImportCancelled = 0,
  eResolveImportAddNew = 1,
  eResolveImportSelect = 2,
  eResolveImportSelectAndUpdate = 3,
};

// One run of the Resolve dialog: its modal result (IDOK after Select, Select
// and Update or Add New; IDCANCEL otherwise), the choice and the chosen
// record's id (0 for none).
struct STavrixResolveAnswer {
  int m_nModalResult = 2;
  eResolveImport m_eChoice = eResolveImportCancelled;
  uint32_t m_ulSelected = 0;
};

// The three lines of a Resolve item: "first\nsecond\nthird".
std::string JoinResolveItem(const std::string& first, const std::string& second, const std::string& third);

class ITavrixImportChooser {
 public:
  virtual ~ITavrixImportChooser() = default;

  // The item is the file's LOCATION, NICKNAME and ABBREV joined by "\n"; the
  // type 0 offers every choice, 2 only Select.
  virtual STavrixResolveAnswer ResolveTeam(const std::vector<CTavrixDBTeamRec>& candidates, const std::string& item,
                                           int type) = 0;
  // The item is the file's NUMBER, FIRSTNAME and LASTNAME joined by "\n".
  virtual STavrixResolveAnswer ResolvePlayer(const std::vector<CTavrixDBPlayerRec>& candidates,
                                             const std::string& item) = 0;
  // The COMPID of the candidate the imported game goes into; 0 keeps it new.
  virtual uint32_t ChooseImportInto(const CTavrixDBCompRec& imported, const std::vector<CTavrixDBCompRec>& candidates) = 0;

  // Installs the process-wide chooser (not owned; null for none) and returns
  // the one it replaces.
  static ITavrixImportChooser* Install(ITavrixImportChooser* chooser);

  // Ask the installed chooser, or answer as a cancelled dialog without one.
  static STavrixResolveAnswer AskResolveTeam(const std::vector<CTavrixDBTeamRec>& candidates, const std::string& item,
                                             int type);
  static STavrixResolveAnswer AskResolvePlayer(const std::vector<CTavrixDBPlayerRec>& candidates,
                                               const std::string& item);
  static uint32_t AskImportInto(const CTavrixDBCompRec& imported, const std::vector<CTavrixDBCompRec>& candidates);
};
