/*
 * Edits the XML tree of one game and hands out text or copies of it. Changes start at a node found
 * by path or by ID below the root, then insert, replace or remove elements there. Native lines
 * live below PlayByPlay, while each XML list is a sibling element made when first needed. Nodes
 * coming from outside are rebuilt as elements of this document before they are inserted. A parent
 * or sibling that cannot be found does not make an insertion fail: the element goes to a default
 * place instead.
 */
#include "webcast/component/WebCastDocument.h"

#include <cctype>

#include "platform/xml/XmlUtility.h"

using platform::CXmlNode;

namespace {

// List names go straight into XPath expressions and element names, so just ASCII letters, digits,
// '_', '-' and '.' pass, starting with a letter or '_'. "CstvPbp" passes; "not a name" fails at
// its first space.
bool IsXmlName(const std::string& name) {
  if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_')) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
  return true;
}

// The element's place among its parent's children: before the index-th
// child element, at the end for an index past them (or kAppended).
CXmlNode NthChild(CXmlNode parent, int32_t index) {
  // A null node tells Add to append, which is how kAppended (-1) and an index past the last child
  // end up at the end.
  if (index < 0) return {};
  auto children = parent.SelectNodes("*");
  if (!children || static_cast<size_t>(index) >= children->size()) return {};
  return (*children)[static_cast<size_t>(index)];
}

}  // namespace

CWebCastDocument::CWebCastDocument() {
  m_document.LoadText("<WebCast><PlayByPlay/></WebCast>");
}

CXmlNode CWebCastDocument::PlayByPlay() const { return Root().SelectSingleNode("PlayByPlay"); }

// Searches descendants at any depth, not the starting node itself, and gives the first match in
// document order.
CXmlNode CWebCastDocument::FindById(CXmlNode below, int32_t id) const {
  return below.SelectSingleNode(".//*[@ID='" + std::to_string(id) + "']");
}

bool CWebCastDocument::Add(int32_t parentId, int32_t childIndex, int32_t id, int32_t teamId,
                           const std::string& text, const std::string& shotText) {
  // With both values at kTextChanged the call edits a line in place, keeping its position, team
  // and children; an unknown ID gives false.
  if (parentId == kTextChanged && childIndex == kTextChanged) {
    CXmlNode item = FindById(PlayByPlay(), id);
    return item && item.SetAttribute("Text", text) && item.SetAttribute("Shot", shotText);
  }
  CXmlNode parent = parentId == kRootParent ? PlayByPlay() : FindById(PlayByPlay(), parentId);
  if (!parent) parent = PlayByPlay();
  // Sending an ID again moves its line rather than doubling it; the old item goes together with
  // its children, and the new one starts without any.
  if (CXmlNode old = FindById(PlayByPlay(), id)) old.SelectSingleNode("..").RemoveChild(old);
  platform::CXmlNewElement item = m_document.CreateElement("Item");
  item.Node().SetAttribute("ID", std::to_string(id));
  item.Node().SetAttribute("Team", std::to_string(teamId));
  item.Node().SetAttribute("Text", text);
  item.Node().SetAttribute("Shot", shotText);
  // The index is applied after the removal above, so it counts the siblings that remain. With
  // children 5, 6, 7, adding 5 again at index 1 sees 6, 7 and inserts before 7.
  CXmlNode next = NthChild(parent, childIndex);
  return next ? !parent.InsertBefore(std::move(item), next).IsNull() : !parent.AppendChild(std::move(item)).IsNull();
}

bool CWebCastDocument::Delete(int32_t id) {
  if (id == kDeleteAll) {
    ClearPlayByPlay();
    return true;
  }
  CXmlNode item = FindById(PlayByPlay(), id);
  return item && item.SelectSingleNode("..").RemoveChild(item);
}

// Reloading the skeleton replaces the root too, so the lists made by AddXml vanish along with the
// native lines.
void CWebCastDocument::ClearPlayByPlay() { m_document.LoadText("<WebCast><PlayByPlay/></WebCast>"); }

// Copies the lines into a scratch document so that the other lists stay out of the text, then cuts
// the XML declaration by starting at the first '<' after "?>".
std::string CWebCastDocument::PlayByPlayXml() const {
  platform::CXmlDocument part;
  part.LoadText("<PlayByPlay/>");
  platform::CQLMSXMLUtility::CloneChildren(PlayByPlay(), part.Root());
  const std::string text = part.Serialise("UTF-8");
  const size_t end = text.find("?>");
  return end == std::string::npos ? text : text.substr(text.find('<', end));
}

bool CWebCastDocument::SetPlayByPlayXml(const std::string& xml) {
  platform::CXmlDocument part;
  // Checked before anything is removed, so text that does not parse or has another root leaves the
  // document as it was.
  if (!part.LoadText(xml) || part.Root().Name() != "PlayByPlay") return false;
  CXmlNode old = PlayByPlay();
  Root().RemoveChild(old);
  platform::CXmlNewElement fresh = m_document.CreateElement("PlayByPlay");
  CXmlNode placed = Root().InsertBefore(std::move(fresh), Root().SelectSingleNode("*"));
  // The new element is meant to come first, ahead of any XML lists. If that insertion placed
  // nothing, a second element is created, because the first has already been moved from.
  if (!placed) placed = Root().AppendChild(m_document.CreateElement("PlayByPlay"));
  return platform::CQLMSXMLUtility::CloneChildren(part.Root(), placed) != 0;
}

bool CWebCastDocument::AddXml(const std::string& rootName, int32_t parentId, int32_t siblingId, CXmlNode node) {
  if (!node || !IsXmlName(rootName) || !IsXmlName(node.Name())) return false;
  CXmlNode list = Root().SelectSingleNode(rootName);
  if (!list) list = Root().AppendChild(m_document.CreateElement(rootName));
  CXmlNode parent = parentId ? FindById(list, parentId) : CXmlNode();
  if (!parent) parent = list;
  // The copy is completed before it is inserted, so a failed clone never leaves half an element in
  // the list.
  platform::CXmlNewElement copy = m_document.CreateElement(node.Name());
  if (copy.IsNull() || !platform::CQLMSXMLUtility::CloneAttributes(node, copy.Node()) ||
      !platform::CQLMSXMLUtility::CloneChildren(node, copy.Node()))
    return false;
  CXmlNode next = siblingId ? FindById(parent, siblingId) : CXmlNode();
  // FindById also matches deeper descendants, but insertion needs a direct child of the parent; a
  // deeper match is treated as not found and the copy is appended.
  if (next && !(next.SelectSingleNode("..") == parent)) next = {};
  return next ? !parent.InsertBefore(std::move(copy), next).IsNull() : !parent.AppendChild(std::move(copy)).IsNull();
}

bool CWebCastDocument::DeleteXml(int32_t id, const std::string& rootName) {
  if (!IsXmlName(rootName)) return false;
  CXmlNode list = Root().SelectSingleNode(rootName);
  if (!list) return false;
  bool removed = false;
  // AddXml does not look for an existing ID, so a list may hold several elements with the same
  // one. The loop removes them one by one and stops if a removal fails, which would otherwise
  // repeat forever.
  while (CXmlNode node = FindById(list, id)) {
    if (!node.SelectSingleNode("..").RemoveChild(node)) break;
    removed = true;
  }
  return removed;
}

// Goes through text and a new parse, so the result shares no nodes with this document; null when
// the text does not load.
std::unique_ptr<platform::CXmlDocument> CWebCastDocument::Copy() const {
  auto copy = std::make_unique<platform::CXmlDocument>();
  if (!copy->LoadText(Serialise())) return nullptr;
  return copy;
}
