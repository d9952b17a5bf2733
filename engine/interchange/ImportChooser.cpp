/*
 * Forwards an import's questions to the one chooser held in a process-wide pointer, so importing
 * code needs no reference to the dialogs.
 */
#include "engine/interchange/ImportChooser.h"

namespace {
// Nothing here deletes the chooser, so it must outlive its installation; passing the pointer
// Install returned back to Install restores the earlier one.
ITavrixImportChooser* g_pChooser = nullptr;
}

std::string JoinResolveItem(const std::string& first, const std::string& second, const std::string& third) {
  // An empty part still keeps its line: "12", "" and "Smith" give "12\n\nSmith", so the last name
  // stays third.
  return first + "\n" + second + "\n" + third;
}

ITavrixImportChooser* ITavrixImportChooser::Install(ITavrixImportChooser* chooser) {
  ITavrixImportChooser* previous = g_pChooser;
  g_pChooser = chooser;
  return previous;
}

STavrixResolveAnswer ITavrixImportChooser::AskResolveTeam(const std::vector<CTavrixDBTeamRec>& candidates,
                                                          const std::string& item, int type) {
  // A default answer carries modal result 2, the cancelled choice and id 0.
  return g_pChooser ? g_pChooser->ResolveTeam(candidates, item, type) : STavrixResolveAnswer();
}

STavrixResolveAnswer ITavrixImportChooser::AskResolvePlayer(const std::vector<CTavrixDBPlayerRec>& candidates,
                                                            const std::string& item) {
  return g_pChooser ? g_pChooser->ResolvePlayer(candidates, item) : STavrixResolveAnswer();
}

uint32_t ITavrixImportChooser::AskImportInto(const CTavrixDBCompRec& imported,
                                             const std::vector<CTavrixDBCompRec>& candidates) {
  return g_pChooser ? g_pChooser->ChooseImportInto(imported, candidates) : 0;
}
