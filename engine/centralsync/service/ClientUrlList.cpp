/*
 * Turns a profile's address into the one its requests go to. GetServiceAddress swaps only the
 * built-in address for an entry of the INI list, which it reads afresh on each such call.
 * LoadClientUrlList has to run before GetClientUrl, which answers from the loaded entries.
 */
#include "engine/centralsync/service/ClientUrlList.h"

#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/settings/IniFile.h"
#include "platform/text/Text.h"

namespace {

constexpr char kSection[] = "URLS";

const char* KeyOfKind(int kind) { return kind == CTavrixClientUrlList::kSyncUrl ? "VXSYNC" : nullptr; }

}  // namespace

std::filesystem::path CTavrixClientUrlList::GetListPath() {
  std::string path = (GTavrixNameGenerator::GetCommonTavrixAppPath() / "ClientUrls.ini").string();
  // The default goes in first, so it stands when no list file is set.
  CVxRegistry().GetClientUrlListPath(path);
  return path;
}

int CTavrixClientUrlList::LoadClientUrlList() {
  m_urls = platform::IniFile(GetListPath()).GetSection(kSection);
  return m_urls.empty() ? 0 : 1;
}

std::string CTavrixClientUrlList::GetClientUrl(int kind) const {
  const char* key = KeyOfKind(kind);
  if (!key) return {};
  for (const auto& [name, url] : m_urls)
    if (platform::CompareNoCase(name, key) == 0) return url;
  return {};
}

std::string CTavrixClientUrlList::GetServiceAddress(const std::string& profileUrl) {
  if (platform::CompareNoCase(profileUrl, CTavrixApp::kBuiltInSyncUrl) != 0) return profileUrl;
  CTavrixClientUrlList list;
  // The result can be ignored: an empty list makes GetClientUrl answer "".
  list.LoadClientUrlList();
  return list.GetClientUrl(kSyncUrl);
}
