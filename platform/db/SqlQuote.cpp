/*
 * Builds SQL text by plain concatenation, keeping no state between calls.
 */
#include "platform/db/SqlQuote.h"

#include "platform/db/DaoError.h"

namespace platform {

std::string QuoteSqlText(std::string_view text) {
  std::string quoted = "'";
  for (char c : text) {
    quoted += c;
    // O'Neil becomes 'O''Neil', and an empty text becomes two quotes, an empty literal.
    if (c == '\'') quoted += '\'';
  }
  return quoted + "'";
}

std::string JetExternalTable(const std::string& databasePath, const std::string& table) {
  if (databasePath.find(']') != std::string::npos) ThrowDaoError(kDaoSyntaxInFrom, databasePath);
  return "[; database=" + databasePath + "]." + table;
}

}  // namespace platform
