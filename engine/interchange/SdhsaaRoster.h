// The state association's roster page: the request for a team's roster and
// the page's rows as the record lines of a native roster file.
#pragma once

#include <string>

#include "platform/text/Text.h"

namespace sdhsaa {

// The setting of "Preferences" that holds the association server's address
// (scheme and host, e.g. "https://rosters.example.org"); none is built in.
inline constexpr char kAddressSetting[] = "SDHSAA Roster Address";
inline constexpr char kRosterPagePath[] = "/SchoolZone/Athletics/Tavrix/Roster.aspx";
// The highest school id the page takes.
inline constexpr long long kMaxSchoolId = 32767;

// The team code without its first three characters, read as a number.
long long SchoolId(const std::string& teamCode);
// The page's sport parameter for the sport code and the season's gender
// (1 the girls' form); "" for a sport the association does not offer.
std::string SportParameter(const std::string& sportCode, int gender);
// The ROSTERS columns of the generated file, for the sport code.
platform::StringArray RosterColumns(const std::string& sportCode);
// The page's address for the sport and school, below the server's address.
std::string RosterPageAddress(const std::string& serverAddress, const std::string& sport, long long schoolId);

// The player lines of the page's data part, which begins with the title
// line: one record line per line with a TAB (numbered by its place after the
// title line), each field's text through `valueText`, which keeps it one
// value of its record. Lines end at "<br>"; an empty line, or a last line
// without "<br>", ends the list.
std::string BuildRecords(const std::string& data, unsigned long teamId,
                         std::string (*valueText)(const std::string&));
// The text of field `index` of a player line as the roster file carries it.
std::string FieldText(size_t index, const std::string& field);

}  // namespace sdhsaa
