/*
 * Node handles wrap one raw libxml2 pointer; reads, edits and XPath selections test it first, so a
 * null handle gives an empty, null or false answer. Strings that libxml2 allocates are copied and
 * freed through Take. A new element stays with its CXmlNewElement until a placement has passed its
 * checks: Release then hands it to the tree, while an early refusal leaves it to the wrapper's
 * destructor.
 */
#include "platform/xml/XmlNode.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>

#include <climits>
#include <memory>

namespace platform {
namespace {

// The view's length is lost here, so the text must end in a null character unless the call also
// takes a length. GetAttribute and SetAttribute copy their views into strings for this reason.
const xmlChar* X(std::string_view text) { return reinterpret_cast<const xmlChar*>(text.data()); }

std::string Take(xmlChar* text) {
  std::string result = text ? reinterpret_cast<const char*>(text) : "";
  xmlFree(text);
  return result;
}

void IgnoreXPathError(void*, xmlError*) {}

struct XPathContextFree {
  void operator()(xmlXPathContext* context) const { xmlXPathFreeContext(context); }
};
struct XPathObjectFree {
  void operator()(xmlXPathObject* object) const { xmlXPathFreeObject(object); }
};

}  // namespace

std::string CXmlNode::Name() const {
  return m_node && m_node->name ? reinterpret_cast<const char*>(m_node->name) : "";
}

std::string CXmlNode::NodeName() const {
  if (!m_node) return "";
  switch (m_node->type) {
    case XML_TEXT_NODE: return "#text";
    case XML_COMMENT_NODE: return "#comment";
    case XML_CDATA_SECTION_NODE: return "#cdata-section";
    case XML_DOCUMENT_NODE: return "#document";
    default: return Name();
  }
}

std::string CXmlNode::GetText() const { return m_node ? Take(xmlNodeGetContent(m_node)) : ""; }

std::optional<std::string> CXmlNode::GetAttribute(std::string_view name) const {
  if (!m_node || m_node->type != XML_ELEMENT_NODE) return std::nullopt;
  const std::string key(name);
  // The lookup ignores namespaces: "x" also finds an attribute written "p:x".
  xmlAttr* attribute = xmlHasProp(m_node, X(key));
  if (!attribute) return std::nullopt;
  return Take(xmlNodeGetContent(reinterpret_cast<xmlNode*>(attribute)));
}

bool CXmlNode::SetAttribute(std::string_view name, std::string_view value) {
  if (!m_node || m_node->type != XML_ELEMENT_NODE) return false;
  const std::string key(name);
  if (xmlValidateName(X(key), 0) != 0) return false;
  const std::string text(value);
  return xmlSetProp(m_node, X(key), X(text)) != nullptr;
}

bool CXmlNode::SetText(std::string_view text) {
  if (!m_node || m_node->type != XML_ELEMENT_NODE || text.size() > INT_MAX) return false;
  // xmlNodeSetContent would read entity references in the text; it only
  // clears here, and the text goes in as one plain text node.
  xmlNodeSetContent(m_node, nullptr);
  // The length goes in as an int, hence the size limit above. An empty text adds nothing and
  // leaves the element without children.
  xmlNodeAddContentLen(m_node, X(text), static_cast<int>(text.size()));
  return true;
}

std::optional<std::vector<CXmlNode>> CXmlNode::SelectNodes(const std::string& xpath) const {
  if (!m_node || !m_node->doc) return std::nullopt;
  std::unique_ptr<xmlXPathContext, XPathContextFree> context(xmlXPathNewContext(m_node->doc));
  if (!context) return std::nullopt;
  // Relative paths start from this node; without it "player" would have no element to select from.
  context->node = m_node;
  context->error = IgnoreXPathError;
  std::unique_ptr<xmlXPathObject, XPathObjectFree> result(
      xmlXPathEvalExpression(X(xpath), context.get()));
  // An expression such as count(...) evaluates well but yields a number, which counts as a failure
  // here. A selection without matches passes and gives an empty list.
  if (!result || result->type != XPATH_NODESET) return std::nullopt;
  std::vector<CXmlNode> nodes;
  if (xmlNodeSet* set = result->nodesetval) {
    nodes.reserve(static_cast<size_t>(set->nodeNr));
    for (int i = 0; i < set->nodeNr; ++i) {
      // Namespace nodes are copies that go with the result; no reader asks for them.
      if (set->nodeTab[i]->type != XML_NAMESPACE_DECL) nodes.emplace_back(set->nodeTab[i]);
    }
  }
  return nodes;
}

CXmlNode CXmlNode::SelectSingleNode(const std::string& xpath) const {
  const auto nodes = SelectNodes(xpath);
  return nodes && !nodes->empty() ? nodes->front() : CXmlNode();
}

CXmlNode CXmlNode::AppendChild(CXmlNewElement child) {
  if (!m_node || child.IsNull() || child.Node().Get()->doc != m_node->doc) return CXmlNode();
  if (m_node->type != XML_ELEMENT_NODE && m_node->type != XML_DOCUMENT_NODE) return CXmlNode();
  // A document takes a single root element, so a second one is refused.
  if (m_node->type == XML_DOCUMENT_NODE && xmlDocGetRootElement(m_node->doc)) return CXmlNode();
  // Release comes last, after the checks, because from here the tree owns the element.
  return CXmlNode(xmlAddChild(m_node, child.Release()));
}

CXmlNode CXmlNode::InsertBefore(CXmlNewElement child, CXmlNode next) {
  if (!m_node || child.IsNull() || !next || next.m_node->parent != m_node) return CXmlNode();
  if (child.Node().Get()->doc != m_node->doc) return CXmlNode();
  return CXmlNode(xmlAddPrevSibling(next.m_node, child.Release()));
}

bool CXmlNode::RemoveChild(CXmlNode child) {
  if (!m_node || !child || child.m_node->parent != m_node) return false;
  // Freeing does not unlink, so without this step the siblings and the parent would keep pointers
  // to freed memory. Other handles to the child or below it are invalid afterwards.
  xmlUnlinkNode(child.m_node);
  xmlFreeNode(child.m_node);
  return true;
}

CXmlNewElement& CXmlNewElement::operator=(CXmlNewElement&& other) noexcept {
  if (this != &other) {
    if (m_node) xmlFreeNode(m_node);
    m_node = other.Release();
  }
  return *this;
}

CXmlNewElement::~CXmlNewElement() {
  if (m_node) xmlFreeNode(m_node);
}

_xmlNode* CXmlNewElement::Release() {
  _xmlNode* node = m_node;
  // Clearing the pointer keeps the destructor from freeing an element that now has another owner.
  m_node = nullptr;
  return node;
}

}  // namespace platform
