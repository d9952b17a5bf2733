// The checks of the season XML import before it runs, in their order.
#pragma once

#include <string>

// The message that refuses the choice, or "" when the import may run: a
// season chosen, a home or guest file named, two different files, and each
// named file readable.
std::string CheckSeasonXmlImport(const std::string& season, const std::string& homePath, const std::string& guestPath);
