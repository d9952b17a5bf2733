// The one place that writes texts into SQL, for the rare SQL that must carry
// a value rather than bind it: a literal 'O''Neil', a table of another
// database file [; database=path].TABLE.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The text in single quotes with each single quote doubled.
std::string QuoteSqlText(std::string_view text);

// "[; database=path].table". The path is written as it is, since the bracket
// ends only at "]"; a path holding "]" raises 3131, as it would end the
// reference early.
std::string JetExternalTable(const std::string& databasePath, const std::string& table);

}  // namespace platform
