// The entries of an FTP folder listing (the LIST command's answer), in the
// two forms servers give: the Unix one ("drwxr-xr-x 2 owner group 4096 Jan 01
// 12:00 name") and the Windows one ("01-31-13  10:00AM  <DIR>  name").
#pragma once

#include <string>
#include <vector>

namespace platform {

struct SFtpEntry {
  std::string m_sName;
  bool m_bFolder = false;
};

// Folders and plain files; other kinds (links, devices) and lines of neither
// form are left out.
std::vector<SFtpEntry> ParseFtpListing(const std::string& listing);

// True when a listed name names one entry inside the folder: not empty, not
// "." or "..", without a separator ("/" or "\") or a control character.
bool IsPlainFtpName(const std::string& name);

}  // namespace platform
