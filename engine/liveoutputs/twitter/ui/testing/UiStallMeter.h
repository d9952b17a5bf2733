// The longest time the user-interface thread went without running its
// timers, measured from the holder's making while the event loop runs.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

namespace twitter_testing {

class UiStallMeter {
 public:
  explicit UiStallMeter(int tickMs = 1) {
    QObject::connect(&m_ticker, &QTimer::timeout, [this] {
      m_nLongest = std::max(m_nLongest, m_clock.elapsed() - m_nLast);
      m_nLast = m_clock.elapsed();
    });
    m_clock.start();
    m_ticker.start(tickMs);
  }
  qint64 LongestMs() const { return m_nLongest; }
  qint64 ElapsedMs() const { return m_clock.elapsed(); }

 private:
  QElapsedTimer m_clock;
  QTimer m_ticker;
  qint64 m_nLast = 0;
  qint64 m_nLongest = 0;
};

}  // namespace twitter_testing
