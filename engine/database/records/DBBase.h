// The root of the record interfaces: the change broadcast that every record
// change posts to the main window, and the two switches that silence it.
#pragma once

#include <cstdint>

class ITavrixDBBase {
 public:
  // The message posted for every change: WM_APP + 0x7D0.
  static constexpr uint32_t kChangeMessage = 0x87D0;

  ITavrixDBBase();
  ITavrixDBBase(const ITavrixDBBase&);
  ITavrixDBBase& operator=(const ITavrixDBBase&) = default;
  virtual ~ITavrixDBBase() = default;

  // The change code of the record kind (ChangeCodes.h).
  virtual uint32_t GetChangeMessage() const = 0;

  // Posts the change message with the change code and `lParam`: 0 when the
  // broadcast is not enabled or there is no main window, 1 without posting
  // while rebuilding or paused, else the result of the post.
  int PostChange(uint32_t lParam) const;

  static int GetRebuildFlag() { return m_bRebuilding; }
  static void SetRebuildFlag(int rebuilding) { m_bRebuilding = rebuilding; }
  static int GetPausedFlag() { return m_bPaused; }
  static void SetPausedFlag(int paused) { m_bPaused = paused; }

  // Keeps the rebuilding switch set for its lifetime and then restores it,
  // so that rebuild scopes nest.
  class CRebuildingScope {
   public:
    CRebuildingScope() : m_bWasRebuilding(m_bRebuilding) { m_bRebuilding = 1; }
    ~CRebuildingScope() { m_bRebuilding = m_bWasRebuilding; }
    CRebuildingScope(const CRebuildingScope&) = delete;
    CRebuildingScope& operator=(const CRebuildingScope&) = delete;

   private:
    int m_bWasRebuilding;
  };

  // The number registered for "TAVRIX_UPDATE_MESSAGE"; only a switch that
  // enables the broadcast, 0 until the first record object registers it.
  static inline uint32_t m_uBroadcastMessage = 0;
  static inline int m_bRebuilding = 0;
  static inline int m_bPaused = 0;

 private:
  static void RegisterBroadcast();
};
