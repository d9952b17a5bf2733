// The text limits of the game dialog's edits, from the declared sizes of the
// open season's COMPETITIONS columns; fixed limits when the table cannot be
// read.
#pragma once

#include <cstdint>
#include <map>
#include <string>

struct STavrixGameTextLimits {
  int m_nCity = 25;
  int m_nHomeRecord = 25;
  int m_nPeriods = 1;
  int m_nState = 2;
  int m_nVisitorRecord = 25;
  int m_nTicketsSold = 10;
  int m_nAttendance = 10;
};

// The declared size of each column of the open season's COMPETITIONS, by
// name in upper case; empty when the table cannot be read.
std::map<std::string, int32_t> GetCompetitionColumnSizes();
// The characters a number of a column of that many bytes needs: 2, 5 or 9
// for 1, 2 or 4 bytes, else 10.
int NumberTextLimit(int32_t bytes);
// The column's size in `sizes`, else the fallback.
int ColumnTextLimit(const std::map<std::string, int32_t>& sizes, const std::string& column, int fallback);
// The engine's edits; the periods field takes 2 for "VXBA".
STavrixGameTextLimits GetGameTextLimits();
