/*
 * Chooses the folder for the local webcast, renders the game document and puts the result on disk.
 * PublishLocalWebCast builds the whole text before it touches the disk, so a failed rendering
 * leaves an earlier file in place. Failures come back as an empty path, an empty string or false.
 */
#include "webcast/component/WebCastPublish.h"

#include <exception>

#include "platform/archive/AtomicFile.h"
#include "platform/settings/AppProfile.h"
#include "platform/settings/DataRoot.h"
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlTransform.h"

namespace {

// The "//Item" step flattens nested lines into one list in document order, each parent before its
// children. Lists outside PlayByPlay do not reach the page.
constexpr const char kPageSheet[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>
  <xsl:template match="/">
    <html>
      <head><meta charset="UTF-8"/><title>Webcast</title></head>
      <body>
        <h1>Play-by-play</h1>
        <ul>
          <xsl:for-each select="/WebCast/PlayByPlay//Item">
            <li><xsl:value-of select="@Text"/></li>
          </xsl:for-each>
        </ul>
      </body>
    </html>
  </xsl:template>
</xsl:stylesheet>
)";

}  // namespace

std::filesystem::path LocalUploadFolder(const std::string& uploadUrl) {
  const std::string scheme = "file://";
  std::string path = uploadUrl.rfind(scheme, 0) == 0 ? uploadUrl.substr(scheme.size()) : uploadUrl;
  if (path.empty() || path.front() != '/') return {};
  return std::filesystem::path(path);
}

std::filesystem::path CommonDataFolder() { return platform::GetDataRoot() / platform::AppProfile::GetAppName(); }

std::string RenderWebCastPage(const platform::CXmlDocument& document) {
  platform::CXmlTransform sheet;
  if (!sheet.LoadStyleSheet(kPageSheet)) return {};
  return sheet.Apply(document).value_or(std::string());
}

bool PublishLocalWebCast(const platform::CXmlDocument& document, bool asXml, const std::filesystem::path& folder,
                         const std::string& fileName) {
  const std::string text = asXml ? document.Serialise("UTF-8") : RenderWebCastPage(document);
  // RenderWebCastPage returns an empty string when the sheet cannot be loaded or applied, so this
  // covers that failure as well.
  if (text.empty()) return false;
  const std::string name = fileName.empty() ? (asXml ? "webcast.xml" : "webcast.html") : fileName;
  // The automatic name is a file name; anything with a folder in it is refused.
  if (std::filesystem::path(name).filename() != name) return false;
  try {
    std::error_code error;
    // The error code form does not throw for a folder that cannot be created; the write below then
    // decides the outcome.
    std::filesystem::create_directories(folder, error);
    platform::ReplaceFileBytes(folder / name, std::vector<uint8_t>(text.begin(), text.end()));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
