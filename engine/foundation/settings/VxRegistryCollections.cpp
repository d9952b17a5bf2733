// The report collections: the list of names in section "PoCollections" and
// the rules for a collection's name.
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/settings/AppProfile.h"
#include "platform/ui/Prompt.h"

using platform::StringArray;

// Appends to names without clearing it, and returns 0 when no list is stored.
int CVxRegistry::PoGetCollectionNamesIni(StringArray& names) {
  std::string text =
      platform::AppProfile::GetString(kSectionPoCollections, kSectionPoCollections, "");
  if (text.empty()) return 0;
  // Without this, a list starting with a comma would give an empty first name.
  if (text[0] == ',') text.erase(0, 1);
  // Each ",," becomes ",", in one pass: ",,," leaves ",," and so an empty name.
  std::string single;
  for (size_t i = 0; i < text.size(); ++i) {
    single += text[i];
    if (text[i] == ',' && i + 1 < text.size() && text[i + 1] == ',') ++i;
  }
  StringArray parts = platform::Split(single, ',');
  for (size_t i = 0; i + 1 < parts.size(); ++i) names.push_back(parts[i]);
  // A trailing comma adds no name: "A,B," gives A and B. Empty parts before the last one are kept.
  if (!parts.back().empty()) names.push_back(parts.back());
  return 1;
}

// Joins the names with single commas and no escaping, so a comma inside a name would split it at
// the next read; PoCheckCollectionName refuses such names.
int CVxRegistry::PoSetCollectionNamesIni(const StringArray& names) {
  std::string text;
  for (const std::string& name : names) {
    if (!text.empty()) text += ",";
    text += name;
  }
  return SetRegistryString(kSectionPoCollections, kSectionPoCollections, text);
}

// Ignores case, so "Home" and "HOME" count as one collection, whereas RemoveCollectionName needs
// the exact spelling.
int CVxRegistry::PoDoesCollectionExist(const std::string& name) {
  StringArray names;
  PoGetCollectionNamesIni(names);
  for (const std::string& stored : names)
    if (platform::EqualsNoCase(stored, name)) return 1;
  return 0;
}

int CVxRegistry::PoCheckCollectionName(const std::string& name) {
  // The trimmed copy serves this test only; the caller's name keeps its spaces.
  std::string trimmed = platform::Trim(name);
  if (trimmed.empty() || trimmed.find(',') != std::string::npos) {
    platform::ShowMessage(
        "A collection's name cannot be empty,\n contian only spaces, or have any commas!", "",
        platform::MB_OK);
    return 0;
  }
  // The name becomes part of a section name of the profile.
  if (name.find_first_of("[]\\\r\n") != std::string::npos) {
    platform::ShowMessage(
        "A collection's name cannot contain the characters [ ] or \\, or a line break!", "",
        platform::MB_OK);
    return 0;
  }
  return 1;
}

int CVxRegistry::POAddNewCollection(const std::string& name) {
  if (!PoCheckCollectionName(name)) return 0;
  // Checked before the list is changed, so a refused name leaves the stored list as it was.
  if (PoDoesCollectionExist(name)) {
    platform::ShowMessage(
        "A report collection with this name already exists.\nPlease choose a unique "
        "name.\nAdd New Collection Failed!!!",
        "", platform::MB_OK);
    return 0;
  }
  StringArray names;
  PoGetCollectionNamesIni(names);
  names.push_back(name);
  PoSetCollectionNamesIni(names);
  return 1;
}

int CVxRegistry::PODeleteCollection(const std::string& name) { return RemoveCollectionName(name); }

// Rewrites the list without the first exact match; a name that is not there leaves the same names
// and still gives 1. The collection's own section is not touched.
int CVxRegistry::RemoveCollectionName(const std::string& name) {
  StringArray names;
  PoGetCollectionNamesIni(names);
  for (auto stored = names.begin(); stored != names.end(); ++stored) {
    if (*stored == name) {
      names.erase(stored);
      // The erase invalidates the iterator, so the loop must end here.
      break;
    }
  }
  PoSetCollectionNamesIni(names);
  return 1;
}

// "Home" gives "PoCollections\Home". As PoCheckCollectionName refuses backslashes, a checked name
// adds exactly one level.
std::string CVxRegistry::POBuildSubKey(const std::string& name) {
  if (name.empty()) return kSectionPoCollections;
  return std::string(kSectionPoCollections) + "\\" + name;
}

// Takes the names from the sub-keys in the registry, not from the stored list that
// PoGetCollectionNamesIni reads.
int CVxRegistry::PoGetAllCollectionNames(StringArray& names) {
  return EnumerateKeysWithAppName(kSectionPoCollections, &names, nullptr);
}

// Each call adds an entry, even for a group number already present.
void CVxRegistry::SetPoCollectionsReportTypes(const StringArray& names, int group) {
  m_arrReportTypes.push_back({names, group});
}
