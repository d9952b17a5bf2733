/*
 * Builds the texts of the sync list and makes the list changes of the capture and commands pages
 * on a transaction, then maps message types between list index and command number. Rows are sorted
 * for display but carry the sync's index in the transaction, and those indexes are what
 * RemoveSyncs takes. Any change to the transaction makes earlier rows stale.
 */
#include "comm/dialogs/TransPages.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace comm_dialogs {

namespace {

constexpr int kTsdCommand = 101;
constexpr int kTsdIndex = 12;

std::string ByteWithText(int value, const char* format) {
  char text[64];
  // The format must take an int and then a string; a longer result is cut at 63 characters.
  std::snprintf(text, sizeof text, format, value, CVxCommRxSync::FormatByteText(value).c_str());
  return text;
}

// Removes the elements of those indexes, from the last on.
void RemoveEach(std::vector<int> indexes, const std::function<void(int)>& remove) {
  std::sort(indexes.begin(), indexes.end());
  // A repeated index would remove a second element that has moved into the place of the first. {3,
  // 1, 3} becomes {1, 3}, and 3 goes before 1 so that 1 still names the same element.
  indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
  for (auto it = indexes.rbegin(); it != indexes.rend(); ++it) remove(*it);
}

}  // namespace

std::vector<SSyncRow> SyncRows(const CVxCommRxTrans& trans) {
  std::vector<int> order;
  for (int i = 0; i < trans.GetSyncCount(); ++i) order.push_back(i);
  // Indexes are sorted instead of syncs, so the transaction keeps its own order; syncs of equal
  // type and offset stay in that order.
  std::stable_sort(order.begin(), order.end(), [&trans](int a, int b) {
    const CVxCommRxSync& x = *trans.GetSyncPtr(a);
    const CVxCommRxSync& y = *trans.GetSyncPtr(b);
    return x.GetType() != y.GetType() ? x.GetType() < y.GetType() : x.GetOffset() < y.GetOffset();
  });
  std::vector<SSyncRow> rows;
  for (const int index : order) {
    const CVxCommRxSync& sync = *trans.GetSyncPtr(index);
    SSyncRow row;
    row.m_nSync = index;
    row.m_sType = sync.GetDescription();
    if (sync.GetRangeFirst() != 0 && sync.GetRangeLast() != 0) {
      row.m_sRange = ByteWithText(sync.GetRangeFirst(), "%3d (%s)") + ByteWithText(sync.GetRangeLast(), "  to  %3d (%s)");
    }
    for (int i = 0; i < sync.GetIndivByteCount(); ++i) {
      unsigned short value = 0;
      sync.GetIndivByte(value, i);
      if (value != 0) row.m_sBytes += ByteWithText(value, "%3d (%s)   ");
    }
    rows.push_back(row);
  }
  return rows;
}

void GetStartEndConfigured(const CVxCommRxTrans& trans, int* hasStart, int* hasEnd) {
  *hasStart = 0;
  *hasEnd = 0;
  for (int i = 0; i < trans.GetSyncCount(); ++i) {
    const int type = trans.GetSyncPtr(i)->GetType();
    if (type == CVxCommRxSync::kStartChar) *hasStart = 1;
    if (type == CVxCommRxSync::kEndChar) *hasEnd = 1;
  }
}

void RemoveSyncs(CVxCommRxTrans& trans, std::vector<int> indexes) {
  RemoveEach(std::move(indexes), [&trans](int index) { trans.RemoveSync(index); });
}

void RemoveCmds(CVxCommRxTrans& trans, std::vector<int> indexes) {
  RemoveEach(std::move(indexes), [&trans](int index) { trans.RemoveCmd(index); });
}

int PasteSyncs(CVxCommRxTrans& trans, const std::vector<CVxCommRxSync>& syncs) {
  int refused = 0;
  for (const CVxCommRxSync& sync : syncs) {
    // Start and end syncs are refused even if the transaction has none yet, so pasting can't
    // create a second one.
    if (sync.GetType() == CVxCommRxSync::kStartChar || sync.GetType() == CVxCommRxSync::kEndChar) {
      ++refused;
    } else {
      trans.AddSync(-1, &sync);
    }
  }
  return refused;
}

void PasteCmds(CVxCommRxTrans& trans, const std::vector<CVxCommCmd>& cmds, int index) {
  // Decided once, because the count grows with each command. With 3 commands and index 4, two
  // appends make the count 5, and a fresh test would then start inserting in the middle.
  const bool append = index < 0 || index >= trans.GetCmdCount();
  for (const CVxCommCmd& cmd : cmds) {
    if (append) {
      trans.AddCmd(-1, &cmd);
    } else {
      // Stepping on the index puts each command behind the one just inserted, which keeps their
      // order.
      trans.AddCmd(index++, &cmd);
    }
  }
}

const std::vector<std::string>& ErtdCommandItems() {
  // The position in this list is the index used below: the first twelve equal their command
  // numbers, and 101 sits at 12.
  static const std::vector<std::string> items = {
      "0 - Blank Sign",         "1 - Dimming",           "2 - Start Sequence",     "3 - Select Frame",
      "4 - Send RTD Data",      "5 - Capture RTD",       "6 - Start Schedule",     "7 - End Schedule",
      "8 - Blank RTD Data",     "9 - Start Long Sequence", "10 - Start Long Schedule", "11 - Capture Long Seq RTD",
      "101 - Tab Separated Data"};
  return items;
}

int ErtdCommandIndex(int command) {
  if (command == kTsdCommand) return kTsdIndex;
  return command >= 0 && command < kTsdIndex ? command : -1;
}

// Does no range check: -1 comes back as -1.
int ErtdCommandOfIndex(int index) { return index == kTsdIndex ? kTsdCommand : index; }

// Takes a list index, not a command number, so 101 has to be mapped to 12 first.
bool IsSignless(int index) { return index == 4 || index == 8 || index == kTsdIndex; }

}  // namespace comm_dialogs
