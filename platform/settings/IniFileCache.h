// The process-wide cache of parsed INI files. A read costs one stat of the
// file: the parsed document is kept with the file's identity (device, inode,
// size, modification and change times in nanoseconds) and parsed again only
// when one of them changed, so a write by another process is seen at once.
// A file changed less than a second before it was read is compared byte for
// byte on each read instead, since a file system with coarse time stamps may
// show a second change of the same size with the same times.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/settings/IniDocument.h"

namespace platform {

class IniFileCache {
 public:
  // The document of the file; an empty document when the file is missing or
  // cannot be read. Never null.
  static std::shared_ptr<const IniDocument> Read(const std::filesystem::path& file);

  // Reads the file afresh, lets `change` edit the document and, when it
  // returns true, replaces the file atomically, all under an exclusive lock
  // of the lock file ".<name>.lock" beside it, so that updates by several
  // processes at once all take effect. False when the file exists but
  // cannot be read (its content would be lost) or is read-only
  // (IsReadOnlyFile: its bytes and mode stay as they are), or when it cannot
  // be locked or written.
  static bool Update(const std::filesystem::path& file,
                     const std::function<bool(IniDocument&)>& change);

  // While a pin of a file lives, reads of that file are served from the one
  // parse taken when the first pin was made, without looking at the file
  // again: a reader that takes hundreds of keys of a file at once (a format
  // definition) reads it once. An update through this cache replaces the
  // pinned parse with what it wrote.
  class Pin {
   public:
    explicit Pin(const std::filesystem::path& file);
    ~Pin();
    Pin(const Pin&) = delete;
    Pin& operator=(const Pin&) = delete;

   private:
    std::string m_key;
  };
};

}  // namespace platform
