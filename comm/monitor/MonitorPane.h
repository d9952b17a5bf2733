// One pane of the port monitor without a window: the bytes it shows (its
// history, bounded by the pane's text limit), how a received or sent block
// is taken in, and what the window has still to draw since it last drew.
#pragma once

#include <string>
#include <string_view>

class CVxCommMonitorPane {
 public:
  // The characters a pane holds; a hex byte takes three.
  static constexpr int kTextLimit = 30000;

  // The bytes as the pane shows them (UTF-8): in hex mode " %2.2x" each;
  // as text each byte's character in the terminal's code page 437, except
  // 0x00 and 0xFF, shown as ".", and the blank, shown as the code page's
  // 0xFF (a no-break space).
  static std::string FormatText(std::string_view bytes, bool hex);

  // The history's limit and what it keeps of a long block, in bytes.
  static int Limit(bool hex) { return hex ? kTextLimit / 3 : kTextLimit; }
  static int Keep(bool hex) { return Limit(hex) / 2; }

  // Takes the newest bytes of the block (at most Keep); once the history
  // reaches the limit it keeps its last (limit - keep) bytes and the pane
  // is drawn again whole.
  void Append(const char* bytes, int length, bool hex);
  void Clear();
  const std::string& GetHistory() const { return m_history; }

  // What the window draws next: the whole history again (reset), or the
  // bytes dropped from the front of what it shows and those added since
  // the last draw.
  struct SDraw {
    bool m_bReset = false;
    size_t m_nDropped = 0;
    std::string m_added;
  };
  SDraw TakeDraw();
  // The next draw shows the whole history (after a hex toggle).
  void Redraw() {
    m_bReset = true;
    m_pending.clear();
    m_nDropped = 0;
  }

 private:
  std::string m_history;
  std::string m_pending;
  bool m_bReset = false;
  size_t m_nShown = 0;    // bytes the window shows of the history
  size_t m_nDropped = 0;  // bytes to drop from the front of those
};
