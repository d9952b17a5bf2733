// An XSLT 1.0 style sheet applied to a document, over libxslt. A transform
// reads only the document it is given: it may open no file and no network
// address, and write nothing (no xsl:document, no directories).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct _xsltStylesheet;

namespace platform {

class CXmlDocument;

class CXmlTransform {
 public:
  // Parameters of the sheet by name, each value passed as a text.
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  CXmlTransform() = default;
  ~CXmlTransform();
  CXmlTransform(const CXmlTransform&) = delete;
  CXmlTransform& operator=(const CXmlTransform&) = delete;

  // Compiles the sheet from its UTF-8 text; false when it is no style sheet.
  bool LoadStyleSheet(std::string_view text);
  // The result of the sheet over the document, written by the sheet's output
  // method and encoding; nullopt without a sheet or a document, and when the
  // transform fails or is refused an access.
  std::optional<std::string> Apply(const CXmlDocument& document, const Parameters& parameters = {}) const;

 private:
  _xsltStylesheet* m_sheet = nullptr;
};

}  // namespace platform
