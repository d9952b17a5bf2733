/*
 * Converts between the message list and its XML document in both directions. Parsing checks the
 * root and then reads each message's attributes and child elements; rendering builds the same
 * structure from the same name constants, so a change to a constant affects both and files already
 * written would no longer match.
 */
#include "engine/centralsync/QelSyncMessageXml.h"

#include "platform/xml/XmlDocument.h"

namespace {

using platform::CXmlDocument;
using platform::CXmlNode;

constexpr const char kRoot[] = "MESSAGES";
constexpr const char kMessage[] = "MESSAGE";
constexpr const char kId[] = "ID";
constexpr const char kDate[] = "DATE";
constexpr const char kFrom[] = "FROM";
constexpr const char kHidden[] = "HIDDEN";
constexpr const char kSubject[] = "SUBJECT";
constexpr const char kText[] = "TEXT";

// Child elements are matched by local name, as a namespaced reply names them too.
std::string ChildPath(const char* name) { return "*[local-name()='" + std::string(name) + "']"; }

std::string Attribute(const CXmlNode& node, const char* name) {
  return node.GetAttribute(name).value_or("");
}

std::string ChildText(const CXmlNode& node, const char* name) {
  return node.SelectSingleNode(ChildPath(name)).GetText();
}

void AppendTextChild(CXmlDocument& document, CXmlNode& parent, const char* name, const std::string& text) {
  parent.AppendChild(document.CreateElement(name)).SetText(text);
}

}  // namespace

int ParseQelSyncMessages(const std::string& text, QelSyncMessages& messages) {
  // Cleared first, so that both early returns leave the caller with an empty list instead of old
  // messages.
  messages.clear();
  CXmlDocument document;
  if (text.empty() || !document.LoadText(text)) return 0;
  const CXmlNode root = document.Root();
  if (root.Name() != kRoot) return 0;
  // A selection that yields no value counts as no messages, and the document still parses with
  // result 1.
  for (const CXmlNode& node : root.SelectNodes(ChildPath(kMessage)).value_or(std::vector<CXmlNode>())) {
    SQelSyncMessage message;
    message.m_strId = Attribute(node, kId);
    message.m_strDate = Attribute(node, kDate);
    message.m_strFrom = Attribute(node, kFrom);
    // Only the exact text "1" hides a message; a missing attribute or "true" leaves it visible.
    message.m_bHidden = Attribute(node, kHidden) == "1" ? 1 : 0;
    message.m_strSubject = ChildText(node, kSubject);
    message.m_strText = ChildText(node, kText);
    messages.push_back(std::move(message));
  }
  return 1;
}

std::string RenderQelSyncMessages(const QelSyncMessages& messages) {
  CXmlDocument document;
  document.New();
  CXmlNode root = document.DocumentNode().AppendChild(document.CreateElement(kRoot));
  for (const SQelSyncMessage& message : messages) {
    CXmlNode node = root.AppendChild(document.CreateElement(kMessage));
    node.SetAttribute(kId, message.m_strId);
    node.SetAttribute(kDate, message.m_strDate);
    node.SetAttribute(kFrom, message.m_strFrom);
    // Writes the form the parser compares with, so a flag of 5 is read back as 1.
    node.SetAttribute(kHidden, message.m_bHidden ? "1" : "0");
    AppendTextChild(document, node, kSubject, message.m_strSubject);
    AppendTextChild(document, node, kText, message.m_strText);
  }
  return document.Serialise("UTF-8");
}
