// Static helpers over the DOM: copying attributes and children between
// nodes, attributes by name, renaming a node or its children, stripping
// namespaces, and loading text into a new document. Each answers 1 on
// success and 0 on failure (a null node among them); LoadXmlBSTR answers an
// HRESULT. Values are texts, as an attribute's value is.
#pragma once

#include <memory>
#include <string>

#include "platform/sys/HResult.h"
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlNode.h"

namespace platform {

class CQLMSXMLUtility {
 public:
  CQLMSXMLUtility() = delete;

  // Adds a deep copy of each of the source's attributes to the target, in
  // order, replacing one of the same name. 0 for a source that is no
  // element, or a target that is none when there is an attribute to copy.
  static int CloneAttributes(CXmlNode source, CXmlNode target);
  // Appends a deep copy of each child of the source to the target, in order.
  static int CloneChildren(CXmlNode source, CXmlNode target);
  // The attribute node of that name (a null node when missing): 1, or 0 for a null node.
  static int GetNamedAttribute(CXmlNode node, const std::string& name, CXmlNode& attribute);
  // 0, the value untouched, for a null node or a missing attribute.
  static int GetNamedAttributeValue(CXmlNode node, const std::string& name, std::string& value);
  // A new attribute with the name ("prefix:local" with a namespace) and
  // namespace URI, replacing one of the same name.
  static int SetNamedAttribute(CXmlNode node, const std::string& name, const std::string& namespaceUri,
                               const std::string& value);
  // Sets the value of the attribute of that name, adding it (without
  // namespace) when missing.
  static int SetNamedAttributeValue(CXmlNode node, const std::string& name, const std::string& value);
  // A new element of the node's document with the name and namespace URI,
  // the node's attributes and deep copies of its children; placed nowhere,
  // the node unchanged. 0 for a node that is no element.
  static int RenameNode(CXmlNode node, const std::string& name, const std::string& namespaceUri,
                        CXmlNewElement& renamed);
  // A new element of the node's local name and namespace, without its
  // attributes, whose children all take the child name and keep their
  // attributes and children; text children lose their text.
  static int RenameChildren(CXmlNode node, const std::string& childName, const std::string& namespaceUri,
                            CXmlNewElement& renamed);
  // A namespace-free copy of the node's element tree in a new document:
  // names by their local names, of each element's text only the first
  // piece, placed behind its child elements; comments and processing
  // instructions dropped. 0 when `result` already holds a document.
  static int RemoveNamespace(CXmlNode node, std::unique_ptr<CXmlDocument>& result);
  // The text as a new document in *document (the one held released first):
  // S_OK; E_INVALIDARG without a pointer; E_FAIL, *document empty, when the
  // text is no document.
  static HRESULT LoadXmlBSTR(const std::string& text, std::unique_ptr<CXmlDocument>* document);
};

}  // namespace platform
