// An XML document (the DOM document of the readers and writers), over
// libxml2. Every document read is read as one from outside: no network, no
// entity substitution, no DTD loading or default attributes, no XInclude, no
// huge mode, and external entities are refused; a document type declaration
// stops the parse and fails the load. A file declared ISO-8859-1 is read as
// Windows-1252, as the programs that write such files mean it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/xml/XmlNode.h"

struct _xmlDoc;

namespace platform {

class CXmlDocument {
 public:
  // Files larger than this are refused unread.
  static constexpr uintmax_t kMaxFileBytes = 16u * 1024 * 1024;

  CXmlDocument() = default;
  ~CXmlDocument();
  CXmlDocument(const CXmlDocument&) = delete;
  CXmlDocument& operator=(const CXmlDocument&) = delete;

  // Text nodes of white space alone between elements: kept, or dropped as
  // the DOM readers that do not preserve white space drop them.
  enum class BlankText { kKeep, kDrop };

  // Replace the document by the one read; on failure the document is empty
  // and the result false.
  bool LoadFile(const std::filesystem::path& path, BlankText blankText = BlankText::kKeep);
  // A UTF-8 text (its encoding declaration is not read).
  bool LoadText(std::string_view text);
  // Starts an empty document (version 1.0, no root yet).
  void New();

  bool IsEmpty() const { return m_document == nullptr; }
  // The document itself, the context of absolute selections; a null node
  // when there is no document.
  CXmlNode DocumentNode() const;
  CXmlNode Root() const;
  CXmlNode SelectSingleNode(const std::string& xpath) const;
  std::optional<std::vector<CXmlNode>> SelectNodes(const std::string& xpath) const;

  // A new element of this document, to be placed with AppendChild or
  // InsertBefore; null when there is no document or the name is no XML name.
  CXmlNewElement CreateElement(std::string_view name);

  // The whole document as text in the encoding (declaration included);
  // characters the encoding lacks become character references.
  std::string Serialise(const std::string& encoding) const;

 private:
  void Replace(_xmlDoc* document);

  _xmlDoc* m_document = nullptr;
};

// How many times, since the process started, an external entity or DTD was
// asked for while a document was read, and refused.
uint32_t RefusedXmlEntityRequests();

}  // namespace platform
