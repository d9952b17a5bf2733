// What "Select Report(s)" does without its window: the open game's in-game
// reports as its sorted list shows them, the last choice and options from the
// settings, and "&View": the chosen reports written in list order into the
// program's folder, then one combined page or the style sheet and index page,
// which the engine opens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SVXSocListItem {
  std::string text;
  uint32_t data = 0;
  bool operator==(const SVXSocListItem&) const = default;
};

class CVXSocInGameReportSelection {
 public:
  // The box scores and, in play-by-play entry (mode above 1), the
  // play-by-play report, by title as a sorted list shows them.
  static std::vector<SVXSocListItem> Reports(int entryMode);
  // The ids of "InGame PO Selections" (blanks around it trimmed; "" none).
  static std::vector<uint32_t> StoredChoice();
  static int StoredCombined();
  static int StoredPageBreaks();

  // "&View" over the chosen ids in list order: "No Report Selected" and 0
  // (the dialog stays) for none; else the reports, their page, the options
  // and the choice stored, and 1 (the dialog closes).
  static int View(const std::vector<uint32_t>& ids, int combined, int pageBreaks);
  // Cancel: the two options alone.
  static void StoreOptions(int combined, int pageBreaks);
};
