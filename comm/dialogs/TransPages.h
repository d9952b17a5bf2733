// The work of the transaction sheet's pages without a window: the rows of
// the sync list (texts, order, and the sync each row names), the changes the
// capture and commands pages make to the working transaction, and the
// enhanced-RTD page's list of message types.
#pragma once

#include <string>
#include <vector>

#include "comm/trans/RxTrans.h"

namespace comm_dialogs {

// One row of the sync list; m_nSync is the sync's index in the transaction.
struct SSyncRow {
  int m_nSync = -1;
  std::string m_sType;
  std::string m_sRange;
  std::string m_sBytes;
};

// By type (start, end, offset), then by offset; the range shown when both
// ends are nonzero, and each nonzero individual byte.
std::vector<SSyncRow> SyncRows(const CVxCommRxTrans& trans);
void GetStartEndConfigured(const CVxCommRxTrans& trans, int* hasStart, int* hasEnd);
// Removes the syncs (commands) of those indexes, whatever their order.
void RemoveSyncs(CVxCommRxTrans& trans, std::vector<int> indexes);
void RemoveCmds(CVxCommRxTrans& trans, std::vector<int> indexes);
// Appends the offset syncs; start and end syncs are refused, and the answer
// counts them (one message each).
int PasteSyncs(CVxCommRxTrans& trans, const std::vector<CVxCommRxSync>& syncs);
// Inserts the commands in order before the command at index, or appends
// them for an index outside the list.
void PasteCmds(CVxCommRxTrans& trans, const std::vector<CVxCommCmd>& cmds, int index);

// The enhanced-RTD page's message types, in list order.
const std::vector<std::string>& ErtdCommandItems();
// The list index of an ERTD command (-1 for one the list lacks), and back.
int ErtdCommandIndex(int command);
int ErtdCommandOfIndex(int index);
// Types whose packets carry no sign: the sign is 0 and cannot be typed.
bool IsSignless(int index);

}  // namespace comm_dialogs
