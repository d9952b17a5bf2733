// The client address list: the addresses of the central service's parts
// that this installation uses, by key, in section "URLS" of an INI file. The
// file is the setting "Client URL List", by default "ClientUrls.ini" in the
// common data folder.
#pragma once

#include <filesystem>
#include <string>

#include "platform/settings/IniDocument.h"

class CTavrixClientUrlList {
 public:
  // GetClientUrl's kinds: 1 is the synchronisation service, key "VXSYNC".
  static constexpr int kSyncUrl = 1;

  // Reads the list afresh: 1 when the file holds any address.
  int LoadClientUrlList();
  // The address of the kind; "" for an unknown kind or a key the list lacks.
  std::string GetClientUrl(int kind) const;

  static std::filesystem::path GetListPath();

  // The address a profile's requests go to: the profile's own, or for the
  // application's built-in address (compared without case) the list's
  // synchronisation address.
  static std::string GetServiceAddress(const std::string& profileUrl);

 private:
  platform::IniDocument::Entries m_urls;
};
