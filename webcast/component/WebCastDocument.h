// The webcast component's game document: a root "WebCast" holding the
// native play-by-play ("PlayByPlay", one "Item" per line, nested as the
// program's tree) and the XML play-by-play lists the program builds itself
// (one element per list name, its nodes copied in). Not thread-safe: the
// component guards it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlNode.h"

class CWebCastDocument {
 public:
  // Parent and index of a native line as the program sends them.
  enum : int32_t { kAppended = -1, kRootParent = -2, kTextChanged = -3, kDeleteAll = -2 };

  CWebCastDocument();

  bool Add(int32_t parentId, int32_t childIndex, int32_t id, int32_t teamId, const std::string& text,
           const std::string& shotText);
  // kDeleteAll removes the whole play-by-play, native and XML.
  bool Delete(int32_t id);
  void ClearPlayByPlay();
  // The "PlayByPlay" element as XML text.
  std::string PlayByPlayXml() const;
  // Replaces the play-by-play from XML text whose root is "PlayByPlay".
  bool SetPlayByPlayXml(const std::string& xml);
  // Inserts a copy of the node below the list, in the period element with
  // ID parentId (the list itself when none), before the element with ID
  // siblingId (0 or not found: at the end).
  bool AddXml(const std::string& rootName, int32_t parentId, int32_t siblingId, platform::CXmlNode node);
  // Removes the list's elements with that ID.
  bool DeleteXml(int32_t id, const std::string& rootName);

  // A copy of the whole document, the caller's own.
  std::unique_ptr<platform::CXmlDocument> Copy() const;
  std::string Serialise() const { return m_document.Serialise("UTF-8"); }
  const platform::CXmlDocument& Document() const { return m_document; }

 private:
  platform::CXmlNode Root() const { return m_document.Root(); }
  platform::CXmlNode PlayByPlay() const;
  platform::CXmlNode FindById(platform::CXmlNode below, int32_t id) const;

  platform::CXmlDocument m_document;
};
