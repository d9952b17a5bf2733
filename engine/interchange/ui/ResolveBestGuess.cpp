/*
 * Splits the item at its first and last line feed and compares the parts with the rows in one
 * pass. A full match returns at once, while weaker matches are tallied and judged after the loop,
 * strongest first.
 */
#include "engine/interchange/ui/ResolveBestGuess.h"

#include "platform/text/Text.h"

namespace {

// A shorter text comes back whole, so "Lee" does not match "Leeds".
std::string_view FirstFive(std::string_view text) { return text.substr(0, 5); }

}  // namespace

int FindResolveBestGuess(const std::string& item, const std::vector<TResolveRowCells>& rows) {
  const size_t first = item.find('\n');
  if (first == std::string::npos) return -1;
  const size_t last = item.rfind('\n');
  const std::string_view text(item);
  const std::string_view firstLine = text.substr(0, first);
  // With a single line feed both positions coincide and the middle is empty: "A\nB" gives "A", ""
  // and "B".
  const std::string_view middleLine = first == last ? std::string_view() : text.substr(first + 1, last - first - 1);
  const std::string_view lastLine = text.substr(last + 1);

  // Each set counts its rows and keeps the first; only a single row is a guess.
  struct SGuessSet {
    int m_nCount = 0;
    int m_nRow = -1;
    void Add(int row) {
      if (m_nCount++ == 0) m_nRow = row;
    }
    bool IsSingle() const { return m_nCount == 1; }
  };
  SGuessSet sameLastTwo, sameLast, sameStart;
  for (size_t i = 0; i < rows.size(); ++i) {
    const TResolveRowCells& cells = rows[i];
    const bool lastEqual = platform::EqualsNoCase(cells[2], lastLine);
    const bool middleEqual = platform::EqualsNoCase(cells[1], middleLine);
    if (lastEqual && middleEqual && platform::EqualsNoCase(cells[0], firstLine)) return static_cast<int>(i);
    if (lastEqual && middleEqual) sameLastTwo.Add(static_cast<int>(i));
    if (lastEqual) sameLast.Add(static_cast<int>(i));
    if (platform::EqualsNoCase(FirstFive(cells[2]), FirstFive(lastLine))) sameStart.Add(static_cast<int>(i));
  }
  // A row in a stronger set is also in the weaker ones. With rows Ann Lee and Bob Lee, sameLast
  // holds two and gives no guess, but sameLastTwo can still single out Ann.
  for (const SGuessSet* set : {&sameLastTwo, &sameLast, &sameStart})
    if (set->IsSingle()) return set->m_nRow;
  return -1;
}
