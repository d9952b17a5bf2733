// The least one play can cost on a disk: one atomic rewrite of a file of a
// play-by-play file's size (temporary file, fsync, rename, folder fsync) and
// one commit of one row in WAL mode with synchronous=FULL, each the median
// of its repeats, measured in the given folder.
#pragma once

#include <filesystem>

namespace bench_support {

struct SDiskFloor {
  double m_saveMs = 0;    // one atomic file rewrite
  double m_commitMs = 0;  // one durable one-row commit
  double TotalMs() const { return m_saveMs + m_commitMs; }
};

SDiskFloor MeasureDiskFloor(const std::filesystem::path& folder, int repeats = 200, size_t fileBytes = 20 * 1024);

}  // namespace bench_support
