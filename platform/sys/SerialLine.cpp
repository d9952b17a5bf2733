/*
 * Drives a serial port through termios: Open takes the device exclusively, Apply then puts it in
 * raw mode with the requested speed and framing, and the read, write and purge calls work on the
 * one descriptor m_fd. Modem lines go through the process-wide g_source, looked up again by each
 * method that needs it. The mutex covers only m_settings; m_fd has no lock, so Open and Close must
 * not overlap calls from another thread.
 */
#include "platform/sys/SerialLine.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#include <linux/serial.h>

#include <atomic>
#include <cerrno>

namespace platform {
namespace {

class DeviceLineSource : public ISerialLineSource {
 public:
  bool ReadLines(int fd, SerialLineState& state) override {
    int lines = 0;
    if (ioctl(fd, TIOCMGET, &lines) != 0) return false;
    state.m_dwLines = static_cast<uint32_t>(lines);
    serial_icounter_struct counts{};
    // A driver may keep no counters, so a failure here still returns true; the counts then keep
    // their earlier values and mean nothing while m_bCounters is false.
    state.m_bCounters = ioctl(fd, TIOCGICOUNT, &counts) == 0;
    if (state.m_bCounters) {
      state.m_nRing = static_cast<uint32_t>(counts.rng);
      state.m_nBreak = static_cast<uint32_t>(counts.brk);
      state.m_nErrors = static_cast<uint32_t>(counts.frame + counts.overrun + counts.parity +
                                              counts.buf_overrun);
    }
    return true;
  }
  bool SetLine(int fd, uint32_t line, bool raised) override {
    const int bits = static_cast<int>(line);
    return ioctl(fd, raised ? TIOCMBIS : TIOCMBIC, &bits) == 0;
  }
};

DeviceLineSource g_deviceSource;
// Not owned: a source set here must outlive its use.
std::atomic<ISerialLineSource*> g_source{&g_deviceSource};

speed_t SpeedCode(int baud) {
  switch (baud) {
    case 50: return B50;
    case 75: return B75;
    case 110: return B110;
    case 134: return B134;
    case 150: return B150;
    case 200: return B200;
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 1800: return B1800;
    case 2400: return B2400;
    case 4800: return B4800;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    case 460800: return B460800;
    case 921600: return B921600;
    // 9600 itself lands here, as does a rate missing from the table, such as 14400.
    default: return B9600;
  }
}

tcflag_t SizeFlag(int dataBits) {
  switch (dataBits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    default: return CS8;
  }
}

}  // namespace

void SetSerialLineSource(ISerialLineSource* source) { g_source = source ? source : &g_deviceSource; }
ISerialLineSource& GetSerialLineSource() { return *g_source.load(); }

uint32_t SerialReadIntervalMs(int baud) {
  if (baud <= 0) baud = 9600;
  // Ten bits last 10000 / baud ms, and adding baud - 1 before dividing rounds up: 300 baud gives
  // 10299 / 300 = 34, 9600 gives 2, 115200 gives 1.
  const int ms = (baud + 9999) / baud;
  return static_cast<uint32_t>(ms < 1 ? 1 : ms);
}

bool SerialLine::Open(const std::filesystem::path& path) {
  Close();
  // O_NONBLOCK also keeps open itself from waiting for carrier; O_NOCTTY keeps the device from
  // becoming the controlling terminal.
  const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  // Exclusive as a line must be: TIOCEXCL keeps others from opening it, the
  // lock refuses a second open by anyone who checks (root passes TIOCEXCL).
  if (fstat(fd, &info) != 0 || !S_ISCHR(info.st_mode) || flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return false;
  }
  ioctl(fd, TIOCEXCL);
  m_fd = fd;
  return true;
}

void SerialLine::Close() {
  if (m_fd < 0) return;
  // Unsent output is dropped, since close could otherwise wait for it to go out.
  tcflush(m_fd, TCIOFLUSH);
  ioctl(m_fd, TIOCNXCL);
  close(m_fd);  // the lock goes with the descriptor
  m_fd = -1;
}

bool SerialLine::Apply(const SerialSettings& settings) {
  if (m_fd < 0) return false;
  termios line{};
  if (tcgetattr(m_fd, &line) != 0) return false;
  cfmakeraw(&line);
  line.c_cflag |= CLOCAL | CREAD;
  // The old framing bits are cleared first, because the lines below only add flags: 7 data bits
  // with 'E' and stop code 0 end as CS7 | PARENB.
  line.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
  line.c_cflag |= SizeFlag(settings.m_nDataBits);
  const char parity = settings.m_cParity;
  if (parity == 'E' || parity == 'e' || parity == 'S' || parity == 's') line.c_cflag |= PARENB;
  if (parity == 'O' || parity == 'o' || parity == 'M' || parity == 'm') line.c_cflag |= PARENB | PARODD;
  if (settings.m_nStopBits != 0) line.c_cflag |= CSTOPB;
  // One termios flag covers both directions, so either request turns on RTS and CTS handshaking
  // together.
  if (settings.m_bCtsFlow || settings.m_dwRts == 2) line.c_cflag |= CRTSCTS;
  line.c_cc[VMIN] = 0;
  line.c_cc[VTIME] = 0;
  const speed_t speed = SpeedCode(settings.m_nBaud);
  cfsetispeed(&line, speed);
  cfsetospeed(&line, speed);
  if (tcsetattr(m_fd, TCSANOW, &line) != 0) return false;
  {
    std::lock_guard<std::mutex> hold(m_mutex);
    m_settings = settings;
  }
  // DTR and RTS: refused on a device without modem lines, which is no failure.
  ISerialLineSource& source = GetSerialLineSource();
  source.SetLine(m_fd, TIOCM_DTR, settings.m_dwDtr != 0);
  // Code 3 leaves RTS low here, to be raised through SetRts.
  source.SetLine(m_fd, TIOCM_RTS, settings.m_dwRts == 1 || settings.m_dwRts == 2);
  return true;
}

int SerialLine::Read(char* buffer, int size) {
  const ssize_t got = read(m_fd, buffer, static_cast<size_t>(size));
  if (got > 0) return static_cast<int>(got);
  if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return 0;
  return -1;  // end of file (the other end went away) or an error
}

// A short count is normal when the output queue fills; the caller must offer the remaining bytes
// again.
int SerialLine::WriteSome(const char* bytes, int size) {
  const ssize_t put = write(m_fd, bytes, static_cast<size_t>(size));
  if (put >= 0) return static_cast<int>(put);
  return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? 0 : -1;
}

void SerialLine::PurgeInput() {
  if (m_fd >= 0) tcflush(m_fd, TCIFLUSH);
}
void SerialLine::PurgeOutput() {
  if (m_fd >= 0) tcflush(m_fd, TCOFLUSH);
}
void SerialLine::Drain() {
  // Blocks until the queued output has been sent, even though the descriptor is non-blocking.
  if (m_fd >= 0) tcdrain(m_fd);
}

bool SerialLine::ReadLines(SerialLineState& state) const {
  return m_fd >= 0 && GetSerialLineSource().ReadLines(m_fd, state);
}

void SerialLine::SetRts(bool raised) {
  if (m_fd >= 0) GetSerialLineSource().SetLine(m_fd, TIOCM_RTS, raised);
}

}  // namespace platform
