// A node of an XML document, as the DOM gives it to the readers and writers:
// a handle that the document owns (it is valid while the document lives and
// the node is in it), with XPath selection, attributes by name, text and
// the element edits the writers need.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct _xmlNode;

namespace platform {

class CXmlNewElement;

class CXmlNode {
 public:
  CXmlNode() = default;
  explicit CXmlNode(_xmlNode* node) : m_node(node) {}

  bool IsNull() const { return m_node == nullptr; }
  explicit operator bool() const { return m_node != nullptr; }
  bool operator==(const CXmlNode& other) const { return m_node == other.m_node; }
  _xmlNode* Get() const { return m_node; }

  // The element's or attribute's name; empty for a null node.
  std::string Name() const;
  // The name as the DOM gives it: "#text", "#comment", "#cdata-section" and
  // "#document" for those kinds, else Name().
  std::string NodeName() const;
  // All text below the node (an attribute's value), as the DOM's text gives it.
  std::string GetText() const;

  // The attribute of that name; absent (nullopt) and empty are told apart.
  std::optional<std::string> GetAttribute(std::string_view name) const;
  // Sets the attribute, adding it when missing; false for a node that is no element.
  bool SetAttribute(std::string_view name, std::string_view value);
  // Replaces everything below the element by the text, taken as it is (it is
  // escaped when written); false for a node that is no element.
  bool SetText(std::string_view text);

  // XPath 1.0 from this node ("/..." from the document's root): the first
  // node selected, or a null node.
  CXmlNode SelectSingleNode(const std::string& xpath) const;
  // Every node selected, in document order; nullopt when the expression
  // cannot be evaluated here (a null node, a malformed expression).
  std::optional<std::vector<CXmlNode>> SelectNodes(const std::string& xpath) const;

  // Takes the new element into the tree as the last child, or before `next`
  // (a child of this node); returns it, or a null node when it cannot be
  // placed (the element is then freed).
  CXmlNode AppendChild(CXmlNewElement child);
  CXmlNode InsertBefore(CXmlNewElement child, CXmlNode next);
  // Takes a child out of the tree and frees it with everything below it.
  bool RemoveChild(CXmlNode child);

 private:
  _xmlNode* m_node = nullptr;
};

// An element made by a document and not yet placed in its tree; freed when
// it is never placed.
class CXmlNewElement {
 public:
  CXmlNewElement() = default;
  explicit CXmlNewElement(_xmlNode* node) : m_node(node) {}
  CXmlNewElement(CXmlNewElement&& other) noexcept : m_node(other.Release()) {}
  CXmlNewElement& operator=(CXmlNewElement&& other) noexcept;
  CXmlNewElement(const CXmlNewElement&) = delete;
  CXmlNewElement& operator=(const CXmlNewElement&) = delete;
  ~CXmlNewElement();

  bool IsNull() const { return m_node == nullptr; }
  CXmlNode Node() const { return CXmlNode(m_node); }
  _xmlNode* Release();

 private:
  _xmlNode* m_node = nullptr;
};

}  // namespace platform
