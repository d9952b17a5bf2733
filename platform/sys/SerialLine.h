// A serial line over termios: the device opened without blocking and held
// exclusively, its raw line settings, and the modem lines read through a
// replaceable line source (a pseudo-terminal has none, so tests put their own).
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>

namespace platform {

// The line settings in the serial driver's own codes.
struct SerialSettings {
  int m_nBaud = 9600;
  int m_nDataBits = 8;
  char m_cParity = 'N';   // N, E, O (M and S as E and O: termios has no mark or space)
  int m_nStopBits = 0;    // 0 one, 1 one and a half (two here), 2 two
  int m_bCtsFlow = 0;     // output waits for CTS
  int m_bDsrFlow = 0;     // output waits for DSR (done by the writer)
  uint32_t m_dwDtr = 1;   // 0 disable, 1 enable, 2 handshake (held raised)
  uint32_t m_dwRts = 1;   // 0 disable, 1 enable, 2 handshake, 3 toggle (raised around each block)
};

// Modem-line bits (as TIOCM_*) and the driver's event counters.
struct SerialLineState {
  uint32_t m_dwLines = 0;
  bool m_bCounters = false;  // the driver keeps the counters below
  uint32_t m_nRing = 0;
  uint32_t m_nBreak = 0;
  uint32_t m_nErrors = 0;  // framing, overrun, parity and buffer overruns
};

inline constexpr uint32_t kLineCts = 0x020;   // TIOCM_CTS
inline constexpr uint32_t kLineDsr = 0x100;   // TIOCM_DSR
inline constexpr uint32_t kLineRing = 0x080;  // TIOCM_RNG
inline constexpr uint32_t kLineCarrier = 0x040;  // TIOCM_CAR

// Where the modem lines come from; false when the device has none.
class ISerialLineSource {
 public:
  virtual ~ISerialLineSource() = default;
  virtual bool ReadLines(int fd, SerialLineState& state) = 0;
  // Raises or lowers RTS or DTR (TIOCM_RTS 0x004, TIOCM_DTR 0x002).
  virtual bool SetLine(int fd, uint32_t line, bool raised) = 0;
};

// The process's line source (the device's own by default); null restores it.
void SetSerialLineSource(ISerialLineSource* source);
ISerialLineSource& GetSerialLineSource();

class SerialLine {
 public:
  SerialLine() = default;
  ~SerialLine() { Close(); }
  SerialLine(const SerialLine&) = delete;
  SerialLine& operator=(const SerialLine&) = delete;

  // Fails unless the path is a character device nobody else holds.
  bool Open(const std::filesystem::path& path);
  void Close();
  bool IsOpen() const { return m_fd >= 0; }
  int Fd() const { return m_fd; }

  // Raw line from the settings. Line requests the device refuses (a
  // pseudo-terminal has no modem lines) are left out; false only when the
  // line settings themselves cannot be written.
  bool Apply(const SerialSettings& settings);
  SerialSettings Settings() const {
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_settings;
  }
  // The bytes waiting (at most size); 0 when none, -1 when the line failed.
  int Read(char* buffer, int size);
  // Bytes written without waiting (maybe 0); -1 when the line failed.
  int WriteSome(const char* bytes, int size);
  // Discards pending input, output or both.
  void PurgeInput();
  void PurgeOutput();
  void Drain();
  bool ReadLines(SerialLineState& state) const;
  void SetRts(bool raised);

 private:
  int m_fd = -1;
  mutable std::mutex m_mutex;  // the settings change while the writer reads them
  SerialSettings m_settings;
};

// The read interval of a block in milliseconds: the time of ten bits, rounded
// up, at least 1; a baud of 0 counts as 9600.
uint32_t SerialReadIntervalMs(int baud);

}  // namespace platform
