#include "engine/centralsync/QelSyncMessageXml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <climits>
#include <memory>

namespace {

constexpr const char kRoot[] = "MESSAGES";
constexpr const char kMessage[] = "MESSAGE";
constexpr const char kId[] = "ID";
constexpr const char kDate[] = "DATE";
constexpr const char kFrom[] = "FROM";
constexpr const char kHidden[] = "HIDDEN";
constexpr const char kSubject[] = "SUBJECT";
constexpr const char kText[] = "TEXT";

struct DocFree {
  void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
using DocPtr = std::unique_ptr<xmlDoc, DocFree>;

// libxml2 must be initialised once before threads use it.
void InitialiseParser() {
  static const bool initialised = (xmlInitParser(), true);
  (void)initialised;
}

const xmlChar* X(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

bool IsElement(const xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, X(name)) == 0;
}

// Takes over a libxml2 string.
std::string Take(xmlChar* text) {
  std::string result = text ? reinterpret_cast<const char*>(text) : "";
  xmlFree(text);
  return result;
}

std::string Attribute(xmlNode* node, const char* name) { return Take(xmlGetProp(node, X(name))); }

std::string ChildText(xmlNode* node, const char* name) {
  for (xmlNode* child = node->children; child; child = child->next) {
    if (IsElement(child, name)) return Take(xmlNodeGetContent(child));
  }
  return "";
}

}  // namespace

int ParseQelSyncMessages(const std::string& text, QelSyncMessages& messages) {
  InitialiseParser();
  messages.clear();
  if (text.empty() || text.size() > INT_MAX) return 0;
  DocPtr document(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
  if (!root || !IsElement(root, kRoot)) return 0;
  for (xmlNode* node = root->children; node; node = node->next) {
    if (!IsElement(node, kMessage)) continue;
    SQelSyncMessage message;
    message.m_strId = Attribute(node, kId);
    message.m_strDate = Attribute(node, kDate);
    message.m_strFrom = Attribute(node, kFrom);
    message.m_bHidden = Attribute(node, kHidden) == "1" ? 1 : 0;
    message.m_strSubject = ChildText(node, kSubject);
    message.m_strText = ChildText(node, kText);
    messages.push_back(std::move(message));
  }
  return 1;
}

std::string RenderQelSyncMessages(const QelSyncMessages& messages) {
  InitialiseParser();
  DocPtr document(xmlNewDoc(X("1.0")));
  xmlNode* root = xmlNewNode(nullptr, X(kRoot));
  xmlDocSetRootElement(document.get(), root);
  for (const SQelSyncMessage& message : messages) {
    xmlNode* node = xmlNewChild(root, nullptr, X(kMessage), nullptr);
    xmlSetProp(node, X(kId), X(message.m_strId.c_str()));
    xmlSetProp(node, X(kDate), X(message.m_strDate.c_str()));
    xmlSetProp(node, X(kFrom), X(message.m_strFrom.c_str()));
    xmlSetProp(node, X(kHidden), X(message.m_bHidden ? "1" : "0"));
    // xmlNewTextChild escapes the text.
    xmlNewTextChild(node, nullptr, X(kSubject), X(message.m_strSubject.c_str()));
    xmlNewTextChild(node, nullptr, X(kText), X(message.m_strText.c_str()));
  }
  xmlChar* bytes = nullptr;
  int size = 0;
  xmlDocDumpFormatMemoryEnc(document.get(), &bytes, &size, "UTF-8", 1);
  std::string text(reinterpret_cast<const char*>(bytes), static_cast<size_t>(size));
  xmlFree(bytes);
  return text;
}
