/*
 * Keeps where a rules file lies and settles, once at construction, the name a list shows for it.
 */
#include "engine/foundation/files/RulesFileStruc.h"

CTavrixRulesFileStruc::CTavrixRulesFileStruc(const std::filesystem::path& folder,
                                             const std::string& fileName, int fromSeasonFolder)
    : m_sFileName(fileName), m_path(folder / "") {
  // m_path ends with a separator, so parent_path() drops only that and filename() is the folder's
  // name: "/data/Fall 2012/" gives "Fall 2012".
  m_sDisplayName =
      fromSeasonFolder ? m_path.parent_path().filename().string() : GetFileNameNoExtension();
}

std::string CTavrixRulesFileStruc::GetFileNameNoExtension() const {
  return m_sFileName.substr(0, m_sFileName.size() < 4 ? 0 : m_sFileName.size() - 4);
}
