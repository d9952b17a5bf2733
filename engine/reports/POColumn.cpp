/*
 * Keeps column justification within the enum's range, so that a number can index the word table: 1
 * gives CENTER, 7 gives RIGHT, and setting 7 leaves the column as it was.
 */
#include "engine/reports/POColumn.h"

#include <array>

namespace {

constexpr std::array<const char*, 3> kJustificationWords = {"LEFT", "CENTER", "RIGHT"};

bool IsJustification(int value) { return value >= POJ_LEFT && value <= POJ_RIGHT; }

}  // namespace

std::string CTavrixPOColumn::JustificationWord(int justification) {
  return kJustificationWords[static_cast<size_t>(IsJustification(justification) ? justification : POJ_RIGHT)];
}

void CTavrixPOColumn::SetJustification(int justification) {
  if (IsJustification(justification)) m_eJustification = static_cast<ePrintOutJustification>(justification);
}
