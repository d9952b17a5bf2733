// The career report pages: the index page and the style sheets written
// beside the career file, and the reports rendered from the career document
// with those sheets. A browser lets no page opened from the disk read other
// files, so every report is rendered here and the index links the pages:
// "<sheet>.html" per style sheet, "SO_CareerBySeason_<n>.html" for the
// player at position n, and the index with the roster filled in.
#include <vector>

#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/interchange/XmlProgramResources.h"
#include "platform/archive/AtomicFile.h"
#include "platform/error/Exception.h"
#include "platform/text/Text.h"
#include "platform/xml/XmlTransform.h"
#include "soccer/interchange/SocImportExportFile.h"
#include "soccer/resources/career/CareerResources.h"

namespace {

// Where the index page takes the rendered index.
constexpr const char kIndexMark[] = "<!--CareerReportIndex-->";
constexpr const char kBySeasonSheet[] = "SO_CareerBySeason.xsl";

// The page rendered with the sheet: its name with ".html" for ".xsl", and
// the player's position before it for a single player.
std::string RenderedPageName(const std::string& sheet, int singlePlayer = 0) {
  std::string page = sheet.substr(0, sheet.rfind('.'));
  if (singlePlayer > 0) page += "_" + std::to_string(singlePlayer);
  return page + ".html";
}

// Writes the page in place of the file; a page that cannot be written is left out.
void WritePage(const std::filesystem::path& path, const std::string& text) {
  try {
    platform::ReplaceFileBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
  } catch (const platform::CException&) {
  }
}

// The sheet of the resource compiled; false when the program lacks it.
bool LoadSheet(const SVXSocCareerResource& resource, platform::CXmlTransform& transform) {
  std::string text;
  return GTavrixProgramResources::Find(resource.id, resource.type, text) && transform.LoadStyleSheet(text);
}

}  // namespace

void CVXSocImportExportFile::OpenWithShell(const std::filesystem::path& file) {
  CTavrixApp* app = GTavrixAppClient::GetApp();
  if (platform::IMainWindow* window = app ? app->GetMainWnd() : nullptr) window->OpenWithShell(file);
}

void CVXSocImportExportFile::WriteCareerReportPages(const std::filesystem::path& folder) {
  for (const SVXSocCareerResource& resource : kVXSocCareerResources)
    CreateFileFromResource(folder / resource.fileName, resource.id, resource.type);
  if (m_pXmlDoc) RenderCareerReportPages(folder);
}

void CVXSocImportExportFile::RenderCareerReportPages(const std::filesystem::path& folder) {
  const SVXSocCareerResource& indexPage = kVXSocCareerResources[0];
  std::string index;
  platform::CXmlTransform indexSheet;
  if (GTavrixProgramResources::Find(indexPage.id, indexPage.type, index) && index.find(kIndexMark) != std::string::npos &&
      LoadSheet(kVXSocCareerResources[1], indexSheet)) {
    if (const auto rendered = indexSheet.Apply(*m_pXmlDoc)) {
      platform::ReplaceAll(index, kIndexMark, *rendered);
      WritePage(folder / indexPage.fileName, index);
    }
  }

  for (size_t i = 2; i < std::size(kVXSocCareerResources); ++i) {
    const SVXSocCareerResource& report = kVXSocCareerResources[i];
    platform::CXmlTransform sheet;
    if (!LoadSheet(report, sheet)) continue;
    if (const auto page = sheet.Apply(*m_pXmlDoc)) WritePage(folder / RenderedPageName(report.fileName), *page);
    if (report.fileName != std::string(kBySeasonSheet)) continue;
    const auto players = m_pXmlDoc->SelectNodes(GetNcaaSeasonXmlRootText() + "/player");
    for (size_t position = 1; players && position <= players->size(); ++position) {
      const std::string jersey = platform::Trim((*players)[position - 1].GetAttribute("NUMBER").value_or(""));
      if (jersey == "TM") continue;
      const auto single = sheet.Apply(*m_pXmlDoc, {{"SinglePlayerIndex", std::to_string(position)}});
      if (single) WritePage(folder / RenderedPageName(report.fileName, static_cast<int>(position)), *single);
    }
  }
}
