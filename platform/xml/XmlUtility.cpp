/*
 * The helpers work directly on libxml2 nodes, since they need namespaces and deep copies that
 * CXmlNode does not offer. Renaming never alters the node in place: NewElement makes an element
 * with the new name, and CloneAttributes and CloneChildren fill it from the old one. Attribute
 * copies pass through SetNamedAttribute, which finds or declares the namespace on the target.
 * RemoveNamespace instead runs a built-in style sheet over a copy of the node and parses the text
 * that comes out.
 */
#include "platform/xml/XmlUtility.h"

#include <libxml/tree.h>

#include "platform/xml/XmlTransform.h"

namespace platform {

namespace {

const xmlChar* Chars(const std::string& text) { return reinterpret_cast<const xmlChar*>(text.c_str()); }

bool IsElement(CXmlNode node) { return node && node.Get()->type == XML_ELEMENT_NODE; }

// The namespace of the URI for a new name on the element: none for an empty
// URI, else one in scope or declared there with the name's prefix.
xmlNs* NamespaceFor(xmlNode* element, const std::string& name, const std::string& uri) {
  if (uri.empty()) return nullptr;
  // A declaration already in scope is reused even if its prefix differs: with xmlns:a="u" in
  // scope, the name "b:x" and the URI "u" give the namespace with prefix a.
  if (xmlNs* found = xmlSearchNsByHref(element->doc, element, Chars(uri))) return found;
  const size_t colon = name.find(':');
  const std::string prefix = colon == std::string::npos ? std::string() : name.substr(0, colon);
  // "p:x" declares xmlns:p on the element; a name without a prefix makes the URI the default
  // namespace there.
  return xmlNewNs(element, Chars(uri), prefix.empty() ? nullptr : Chars(prefix));
}

std::string LocalPart(const std::string& name) {
  const size_t colon = name.find(':');
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

// A new element of the document, its namespace declared on itself.
xmlNode* NewElement(xmlDoc* document, const std::string& name, const std::string& uri) {
  // The element must exist before its namespace, because the declaration is stored on it. With an
  // empty URI a prefix in the name is simply dropped.
  xmlNode* element = xmlNewDocNode(document, nullptr, Chars(LocalPart(name)), nullptr);
  if (element && !uri.empty()) xmlSetNs(element, NamespaceFor(element, name, uri));
  return element;
}

// Takes out an attribute of the name ("prefix:local" or plain) from the element.
void RemoveAttribute(xmlNode* element, const std::string& name) {
  for (xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
    std::string qualified = reinterpret_cast<const char*>(attribute->name);
    // The name is compared as it is written, prefix included, so "href" does not match
    // "xlink:href".
    if (attribute->ns && attribute->ns->prefix)
      qualified = reinterpret_cast<const char*>(attribute->ns->prefix) + (":" + qualified);
    if (qualified == name) {
      xmlRemoveProp(attribute);
      // The attribute is freed by now, so the loop must not go on to read its next pointer.
      return;
    }
  }
}

// Element to element; local names, attributes, child elements, then the first text.
constexpr const char* kRemoveNamespaceSheet = R"sheet(<?xml version="1.0" encoding="UTF-8"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" indent="yes" encoding="UTF-8"/>
  <xsl:template match="/"><xsl:apply-templates/></xsl:template>
  <xsl:template match="*">
    <xsl:element name="{local-name()}">
      <xsl:for-each select="@*"><xsl:attribute name="{local-name()}"><xsl:value-of select="."/></xsl:attribute></xsl:for-each>
      <xsl:apply-templates select="*"/>
      <xsl:value-of select="text()"/>
    </xsl:element>
  </xsl:template>
</xsl:stylesheet>)sheet";

}  // namespace

int CQLMSXMLUtility::CloneAttributes(CXmlNode source, CXmlNode target) {
  if (!IsElement(source)) return 0;
  for (xmlAttr* attribute = source.Get()->properties; attribute; attribute = attribute->next) {
    // The target is tested only once there is an attribute to copy, so an element without
    // attributes succeeds with any target. Attributes copied before a failure stay on the target.
    if (!IsElement(target)) return 0;
    std::string name = reinterpret_cast<const char*>(attribute->name);
    if (attribute->ns && attribute->ns->prefix) name = reinterpret_cast<const char*>(attribute->ns->prefix) + (":" + name);
    // Namespace declarations are not in the attribute list; the URI is passed along so that the
    // target can declare it when needed.
    const std::string uri = attribute->ns && attribute->ns->href ? reinterpret_cast<const char*>(attribute->ns->href) : "";
    xmlChar* value = xmlNodeGetContent(reinterpret_cast<xmlNode*>(attribute));
    const int copied = SetNamedAttribute(target, name, uri, value ? reinterpret_cast<const char*>(value) : "");
    xmlFree(value);
    if (!copied) return 0;
  }
  return 1;
}

int CQLMSXMLUtility::CloneChildren(CXmlNode source, CXmlNode target) {
  if (!source || !target) return 0;
  for (xmlNode* child = source.Get()->children; child; child = child->next) {
    // The copy is recursive and made for the target's document, so the two nodes may belong to
    // different documents.
    xmlNode* copy = xmlDocCopyNode(child, target.Get()->doc, 1);
    if (!copy) return 0;
    // Adding a text node after another text merges the two and frees the added one, so the copy
    // must not be touched after success.
    if (!xmlAddChild(target.Get(), copy)) {
      xmlFreeNode(copy);
      return 0;
    }
  }
  return 1;
}

int CQLMSXMLUtility::GetNamedAttribute(CXmlNode node, const std::string& name, CXmlNode& attribute) {
  if (!node) return 0;
  // A missing attribute still answers 1, with a null node; GetNamedAttributeValue therefore tests
  // both the answer and the node.
  attribute = CXmlNode(IsElement(node) ? reinterpret_cast<xmlNode*>(xmlHasProp(node.Get(), Chars(name))) : nullptr);
  return 1;
}

int CQLMSXMLUtility::GetNamedAttributeValue(CXmlNode node, const std::string& name, std::string& value) {
  CXmlNode attribute;
  if (!GetNamedAttribute(node, name, attribute) || !attribute) return 0;
  value = attribute.GetText();
  return 1;
}

int CQLMSXMLUtility::SetNamedAttribute(CXmlNode node, const std::string& name, const std::string& namespaceUri,
                                       const std::string& value) {
  if (!IsElement(node) || name.empty()) return 0;
  // Creating an attribute does not look for an existing one, so without this removal the element
  // would carry the name twice. A replaced attribute moves to the end of the list.
  RemoveAttribute(node.Get(), name);
  xmlNs* ns = NamespaceFor(node.Get(), name, namespaceUri);
  // With a namespace the prefix comes from the declaration and only the local part is stored;
  // without one the name is stored whole.
  return xmlNewNsProp(node.Get(), ns, Chars(ns ? LocalPart(name) : name), Chars(value)) ? 1 : 0;
}

int CQLMSXMLUtility::SetNamedAttributeValue(CXmlNode node, const std::string& name, const std::string& value) {
  return node.SetAttribute(name, value) ? 1 : 0;
}

int CQLMSXMLUtility::RenameNode(CXmlNode node, const std::string& name, const std::string& namespaceUri,
                                CXmlNewElement& renamed) {
  if (!IsElement(node)) return 0;
  CXmlNewElement made(NewElement(node.Get()->doc, name, namespaceUri));
  // On failure the half-filled element is freed with its wrapper, and the caller's `renamed` keeps
  // what it held.
  if (made.IsNull() || !CloneAttributes(node, made.Node()) || !CloneChildren(node, made.Node())) return 0;
  renamed = std::move(made);
  return 1;
}

int CQLMSXMLUtility::RenameChildren(CXmlNode node, const std::string& childName, const std::string& namespaceUri,
                                    CXmlNewElement& renamed) {
  if (!IsElement(node)) return 0;
  xmlNode* old = node.Get();
  const std::string uri = old->ns && old->ns->href ? reinterpret_cast<const char*>(old->ns->href) : "";
  const std::string prefix = old->ns && old->ns->prefix ? reinterpret_cast<const char*>(old->ns->prefix) : "";
  const std::string local = reinterpret_cast<const char*>(old->name);
  // The written name is put together again because NewElement takes the prefix from it: prefix "p"
  // and local name "team" give "p:team", declared on the new element.
  CXmlNewElement made(NewElement(old->doc, prefix.empty() ? local : prefix + ":" + local, uri));
  if (made.IsNull()) return 0;
  for (xmlNode* child = old->children; child; child = child->next) {
    // Anything but an element, comments included, becomes an empty text. With the child name "y",
    // <t a="1"><x k="2">hi</x>note</t> becomes <t><y k="2">hi</y></t>.
    xmlNode* copy = child->type == XML_ELEMENT_NODE ? NewElement(old->doc, childName, namespaceUri)
                                                    : xmlNewDocText(old->doc, Chars(""));
    if (!copy) return 0;
    // For a child that is no element this copies nothing and answers 0, which is expected here.
    CloneAttributes(CXmlNode(child), CXmlNode(copy));
    if (child->type == XML_ELEMENT_NODE) CloneChildren(CXmlNode(child), CXmlNode(copy));
    xmlAddChild(made.Node().Get(), copy);
  }
  renamed = std::move(made);
  return 1;
}

int CQLMSXMLUtility::RemoveNamespace(CXmlNode node, std::unique_ptr<CXmlDocument>& result) {
  if (!IsElement(node) || result) return 0;
  CXmlTransform sheet;
  if (!sheet.LoadStyleSheet(kRemoveNamespaceSheet)) return 0;
  // The node alone as a document of its own, its namespaces declared in it.
  CXmlDocument source;
  source.New();
  // The sheet starts at a document's root, so the node is copied into a document of its own; the
  // caller's tree stays as it is.
  xmlNode* copy = xmlDocCopyNode(node.Get(), reinterpret_cast<xmlDoc*>(source.DocumentNode().Get()), 1);
  if (!copy) return 0;
  xmlDocSetRootElement(reinterpret_cast<xmlDoc*>(source.DocumentNode().Get()), copy);
  // The node may use namespaces declared on ancestors that were not copied; this declares them
  // within the copy.
  xmlReconciliateNs(copy->doc, copy);
  // For example, <p:a k="1">one<b/>two</p:a> comes out as an element a with k="1", holding b and
  // then "one".
  const std::optional<std::string> text = sheet.Apply(source);
  auto document = std::make_unique<CXmlDocument>();
  if (!text || !document->LoadText(*text)) return 0;
  result = std::move(document);
  return 1;
}

HRESULT CQLMSXMLUtility::LoadXmlBSTR(const std::string& text, std::unique_ptr<CXmlDocument>* document) {
  if (!document) return E_INVALIDARG;
  // Released before the parse, so a failed load leaves a null pointer and not the former document.
  document->reset();
  auto loaded = std::make_unique<CXmlDocument>();
  if (!loaded->LoadText(text)) return E_FAIL;
  *document = std::move(loaded);
  return S_OK;
}

}  // namespace platform
