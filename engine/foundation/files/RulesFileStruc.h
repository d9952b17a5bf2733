// One rules file found for a new season: the name a list shows, the file's
// name and the folder holding it.
#pragma once

#include <filesystem>
#include <string>

class CTavrixRulesFileStruc {
 public:
  CTavrixRulesFileStruc() = default;
  // The display name is the folder's own name for a season's rules file,
  // otherwise the file name without its extension.
  CTavrixRulesFileStruc(const std::filesystem::path& folder, const std::string& fileName,
                        int fromSeasonFolder);
  CTavrixRulesFileStruc(const CTavrixRulesFileStruc&) = default;
  CTavrixRulesFileStruc& operator=(const CTavrixRulesFileStruc&) = default;
  virtual ~CTavrixRulesFileStruc() = default;

  std::string GetDisplayName() const { return m_sDisplayName; }
  std::string GetFileName() const { return m_sFileName; }
  // The folder, ending with a separator.
  std::filesystem::path GetFilePath() const { return m_path; }
  // The file name less its last four characters ("Rules.ini" gives "Rules").
  std::string GetFileNameNoExtension() const;
  std::filesystem::path GetPathAndFile() const { return m_path / m_sFileName; }

 private:
  std::string m_sDisplayName;
  std::string m_sFileName;
  std::filesystem::path m_path;
};
