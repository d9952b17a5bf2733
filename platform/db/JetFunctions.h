// Registers Jet's functions on an SQLite connection under the names the Jet
// SQL translation calls (jet_nz, jet_left, ...), the operators it turns into
// functions (jet_plus, jet_concat, jet_like, ...) and the FIRST and LAST
// aggregates. An expression that fails in one row (a text that is no number,
// an overflow) gives Null there, as Jet shows #Error in that row.
#pragma once

struct sqlite3;

namespace platform {

class JetFunctions {
 public:
  static void Register(sqlite3* db);
};

}  // namespace platform
