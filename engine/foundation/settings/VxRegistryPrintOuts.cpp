// The choices of the report collections: section "PoCollections" and one
// section "PoCollections\" + name per collection.
#include "engine/foundation/settings/VxRegistry.h"

namespace {

constexpr int kTitleCount = 3;

}  // namespace

// Kept in the shared PoCollections section, so no collection name is taken. Without a stored entry
// value stays as the caller set it; INI mode then returns 1, registry mode 0.
int CVxRegistry::PoGetCurrentCollection(std::string& value) {
  return ReadText(kSectionPoCollections, "Current", value);
}

int CVxRegistry::PoSetCurrentCollection(const std::string& value) {
  return SetRegistryString(kSectionPoCollections, "Current", value);
}

// In INI mode *value doubles as the default, so set it before the call: a missing entry leaves it
// as it was and the result is still 1. In registry mode a missing entry gives 0, and a stored
// number other than 0 arrives as 1. The other flag getters of this group behave alike.
int CVxRegistry::PoGetCombinedOutputOption(int* value, const std::string& collection) {
  return ReadFlag(POBuildSubKey(collection), "Combined Output", value);
}

// The address of the by-value parameter is enough, because SetRegistryBool reads it before
// returning. A value of 1 is stored as the text 1.000000.
int CVxRegistry::PoSetCombinedOutputOption(int value, const std::string& collection) {
  return SetRegistryBool(POBuildSubKey(collection), "Combined Output", &value);
}

int CVxRegistry::PoGetForcePageBreakOption(int* value, const std::string& collection) {
  return ReadFlag(POBuildSubKey(collection), "Force PageBreaks", value);
}

int CVxRegistry::PoSetForcePageBreakOption(int value, const std::string& collection) {
  return SetRegistryBool(POBuildSubKey(collection), "Force PageBreaks", &value);
}

int CVxRegistry::PoGetShowReportName(int* value, const std::string& collection) {
  return ReadFlag(POBuildSubKey(collection), "Show Report Name", value);
}

int CVxRegistry::PoSetShowReportName(int value, const std::string& collection) {
  return SetRegistryBool(POBuildSubKey(collection), "Show Report Name", &value);
}

int CVxRegistry::PoGetImageEnabled(int& value, const std::string& collection) {
  return ReadFlag(POBuildSubKey(collection), "Image Enabled", &value);
}

int CVxRegistry::PoSetImageEnabled(const int& value, const std::string& collection) {
  return SetRegistryBool(POBuildSubKey(collection), "Image Enabled", &value);
}

int CVxRegistry::PoGetImageFilePath(std::string& value, const std::string& collection) {
  return ReadText(POBuildSubKey(collection), "Image File Path", value);
}

int CVxRegistry::PoSetImageFilePath(const std::string& value, const std::string& collection) {
  return SetRegistryString(POBuildSubKey(collection), "Image File Path", value);
}

int CVxRegistry::PoGetTargetFolder(std::string& value, const std::string& collection) {
  return ReadText(POBuildSubKey(collection), "Target Folder", value);
}

int CVxRegistry::PoSetTargetFolder(const std::string& value, const std::string& collection) {
  return SetRegistryString(POBuildSubKey(collection), "Target Folder", value);
}

int CVxRegistry::PoGetWebLogo(std::string& value, const std::string& collection) {
  return ReadText(POBuildSubKey(collection), "Web Logo", value);
}

int CVxRegistry::PoSetWebLogo(const std::string& value, const std::string& collection) {
  return SetRegistryString(POBuildSubKey(collection), "Web Logo", value);
}

int CVxRegistry::PoGetSelSeason(std::string& value, const std::string& collection) {
  return ReadText(POBuildSubKey(collection), "Season", value);
}

int CVxRegistry::PoSetSelSeason(const std::string& value, const std::string& collection) {
  return SetRegistryString(POBuildSubKey(collection), "Season", value);
}

// The text is neither split nor checked here. Its key, Selected Periods, is close to the Select
// Periods of PoGetPeriodSelect; swapping them would mix up two settings.
int CVxRegistry::PoGetSelPeriodsArray(std::string& value, const std::string& collection) {
  return ReadText(POBuildSubKey(collection), "Selected Periods", value);
}

int CVxRegistry::PoSetSelPeriodsArray(const std::string& value, const std::string& collection) {
  return SetRegistryString(POBuildSubKey(collection), "Selected Periods", value);
}

int CVxRegistry::PoGetPeriodSelect(std::string& value, const std::string& collection) {
  return ReadText(POBuildSubKey(collection), "Select Periods", value);
}

int CVxRegistry::PoSetPeriodSelect(const std::string& value, const std::string& collection) {
  return SetRegistryString(POBuildSubKey(collection), "Select Periods", value);
}

// Unlike the flags, a missing number is reported in both modes: ReadNumber returns 0 and *value
// stays as the caller left it. In INI mode a stored 32222.000000 is read back as 32222.
int CVxRegistry::PoGetWebLinkLevel(uint32_t* value, const std::string& collection) {
  return ReadNumber(POBuildSubKey(collection), "Web Link Level", value);
}

int CVxRegistry::PoSetWebLinkLevel(const uint32_t* value, const std::string& collection) {
  return SetRegistryDword(POBuildSubKey(collection), "Web Link Level", value);
}

int CVxRegistry::PoGetSelComp(uint32_t* value, const std::string& collection) {
  return ReadNumber(POBuildSubKey(collection), "Competition", value);
}

int CVxRegistry::PoSetSelComp(const uint32_t* value, const std::string& collection) {
  return SetRegistryDword(POBuildSubKey(collection), "Competition", value);
}

int CVxRegistry::PoGetSelCompType(uint32_t* value, const std::string& collection) {
  return ReadNumber(POBuildSubKey(collection), "Competition Type", value);
}

int CVxRegistry::PoSetSelCompType(const uint32_t* value, const std::string& collection) {
  return SetRegistryDword(POBuildSubKey(collection), "Competition Type", value);
}

int CVxRegistry::PoGetSelConf(uint32_t* value, const std::string& collection) {
  return ReadNumber(POBuildSubKey(collection), "Conference", value);
}

int CVxRegistry::PoSetSelConf(const uint32_t* value, const std::string& collection) {
  return SetRegistryDword(POBuildSubKey(collection), "Conference", value);
}

int CVxRegistry::PoGetSelTeam(uint32_t* value, const std::string& collection) {
  return ReadNumber(POBuildSubKey(collection), "Team", value);
}

int CVxRegistry::PoSetSelTeam(const uint32_t* value, const std::string& collection) {
  return SetRegistryDword(POBuildSubKey(collection), "Team", value);
}

int CVxRegistry::PoGetConfMinPitched(uint32_t* value, const std::string& collection) {
  return ReadNumber(POBuildSubKey(collection), "Min Inn Pitched", value);
}

int CVxRegistry::PoSetConfMinPitched(const uint32_t* value, const std::string& collection) {
  return SetRegistryDword(POBuildSubKey(collection), "Min Inn Pitched", value);
}

int CVxRegistry::PoGetConfMinPlayed(uint32_t* value, const std::string& collection) {
  return ReadNumber(POBuildSubKey(collection), "Min % Played", value);
}

int CVxRegistry::PoSetConfMinPlayed(const uint32_t* value, const std::string& collection) {
  return SetRegistryDword(POBuildSubKey(collection), "Min % Played", value);
}

int CVxRegistry::PoGetConfSortByTotal(uint32_t* value, const std::string& collection) {
  return ReadNumber(POBuildSubKey(collection), "Sort By", value);
}

int CVxRegistry::PoSetConfSortByTotal(const uint32_t* value, const std::string& collection) {
  return SetRegistryDword(POBuildSubKey(collection), "Sort By", value);
}

// ids is emptied first, so earlier contents are not merged in. A stored 5,6 gives the ids 5 and 6;
// a missing entry gives an empty list, with result 1 in INI mode and 0 in registry mode.
int CVxRegistry::PoGetRepIdArray(IdArray& ids, const std::string& collection) {
  return ReadIdList(POBuildSubKey(collection), "Selected Report IDs", ids);
}

int CVxRegistry::PoSetRepIdArray(const IdArray& ids, const std::string& collection) {
  return WriteIdList(POBuildSubKey(collection), "Selected Report IDs", ids);
}

int CVxRegistry::PoGetConfRepIdArray(IdArray& ids, const std::string& collection) {
  return ReadIdList(POBuildSubKey(collection), "Selected Conference Report IDs", ids);
}

int CVxRegistry::PoSetConfRepIdArray(const IdArray& ids, const std::string& collection) {
  return WriteIdList(POBuildSubKey(collection), "Selected Conference Report IDs", ids);
}

// Reads the same entry as the IdArray overload but does not split it: where this one returns the
// text 12,34 the other gives the two ids 12 and 34.
int CVxRegistry::PoGetSelCompIdArray(std::string& ids, const std::string& collection) {
  return ReadText(POBuildSubKey(collection), "Selected Competition IDs", ids);
}

int CVxRegistry::PoGetSelCompIdArray(IdArray& ids, const std::string& collection) {
  return ReadIdList(POBuildSubKey(collection), "Selected Competition IDs", ids);
}

int CVxRegistry::PoSetSelCompIdArray(const IdArray& ids, const std::string& collection) {
  return WriteIdList(POBuildSubKey(collection), "Selected Competition IDs", ids);
}

// *group is input as well as output: on entry it must already be 1, 2 or 3, or nothing is read and
// it stays as it was. With nothing stored, an entry value of 2 comes back as 1 with result 0.
int CVxRegistry::PoGetSelReportGroup(uint32_t* group, const std::string& collection) {
  if (*group < 1 || *group > 3) return 0;
  if (ReadNumber(POBuildSubKey(collection), "Report Group", group)) return 1;
  *group = 1;
  return 0;
}

// Groups out of range are turned away before anything is written: 7 returns 0 and leaves an
// earlier stored group in place.
int CVxRegistry::PoSetSelReportGroup(const uint32_t* group, const std::string& collection) {
  if (*group < 1 || *group > 3) return 0;
  return SetRegistryDword(POBuildSubKey(collection), "Report Group", group);
}

// Appends three entries to titles without clearing it, so a list that already holds one text ends
// with four. One failed read makes the result 0 but does not stop the loop.
int CVxRegistry::PoGetTitles(platform::StringArray& titles, const std::string& collection) {
  int all = 1;
  for (int i = 1; i <= kTitleCount; ++i) {
    std::string title;
    // In INI mode ReadText succeeds even for a missing title and leaves the fresh string empty, so
    // an empty text is appended. The blank of the else branch is what registry mode gives for a
    // missing title.
    if (ReadText(POBuildSubKey(collection), platform::Format("Title%d", i), title)) {
      titles.push_back(title);
    } else {
      titles.push_back(" ");
      all = 0;
    }
  }
  return all;
}

// Writes all three slots on each call, so titles left from a longer earlier list are overwritten.
// A list of one text puts a single blank into Title2 and Title3; a fourth text is ignored.
int CVxRegistry::PoSetTitles(const platform::StringArray& titles, const std::string& collection) {
  int all = 1;
  for (int i = 0; i < kTitleCount; ++i) {
    std::string title = static_cast<size_t>(i) < titles.size() ? titles[i] : " ";
    // The loop counts from 0 but the keys from 1, hence i + 1, which must match the numbering in
    // PoGetTitles. After a failed write the remaining slots are still written.
    if (!SetRegistryString(POBuildSubKey(collection), platform::Format("Title%d", i + 1), title))
      all = 0;
  }
  return all;
}

// name is the key itself, in the same section as the fixed keys above. A name such as Season would
// address that setting, so sub-report names must differ from them.
int CVxRegistry::PoGetConfSubReport(std::string& value, const std::string& name,
                                    const std::string& collection) {
  return ReadText(POBuildSubKey(collection), name, value);
}

int CVxRegistry::PoSetConfSubReport(const std::string& value, const std::string& name,
                                    const std::string& collection) {
  return SetRegistryString(POBuildSubKey(collection), name, value);
}

int CVxRegistry::PoDeleteConfSubReport(const std::string&, const std::string&) { return 0; }
