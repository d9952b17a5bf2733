/*
 * Loads XML from files or memory through libxml2, keeps the resulting tree and gives access to its
 * nodes. LoadFile and LoadText both parse in ReadOutside, which refuses document types and
 * external entities. It works with the library's callbacks through two thread-local flags, so
 * parses on different threads do not disturb each other. CXmlDocument owns the tree, and Replace
 * is where one tree gives way to the next; raw node pointers into the old tree are dead after
 * that.
 */
#include "platform/xml/XmlDocument.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include <atomic>
#include <climits>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

#include "platform/text/Text.h"

namespace platform {
namespace {

std::atomic<uint32_t> g_refusedRequests{0};
// Set once, before the guard is installed, and only read afterwards.
xmlExternalEntityLoader g_otherLoader = nullptr;
// Set while this thread reads a document from outside.
thread_local bool t_readingOutside = false;
// The document type callback returns nothing, so it tells ReadOutside through this flag.
thread_local bool t_stoppedAtDocumentType = false;

// Other libxml2 users (style sheets) keep the loader they had; a document
// read from outside gets nothing.
xmlParserInputPtr GuardedEntityLoader(const char* url, const char* id, xmlParserCtxtPtr context) {
  if (t_readingOutside) {
    ++g_refusedRequests;
    return nullptr;
  }
  return g_otherLoader ? g_otherLoader(url, id, context) : nullptr;
}

// The old loader must be saved before the guard is set. A second run would save the guard as its
// own fallback, and it would then call itself without end; call_once rules that out.
void InitialiseLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    xmlInitParser();
    g_otherLoader = xmlGetExternalEntityLoader();
    xmlSetExternalEntityLoader(GuardedEntityLoader);
  });
}

// Called when the parser meets a DOCTYPE. The library passes the parser context as the callback's
// user data, hence the cast.
void StopAtDocumentType(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
  t_stoppedAtDocumentType = true;
  xmlStopParser(static_cast<xmlParserCtxtPtr>(context));
}

// True when the XML declaration at the start names ISO-8859-1.
bool DeclaresLatin1(std::string_view text) {
  if (!StartsWith(text, "<?xml")) return false;
  const std::string_view declaration = text.substr(0, text.find("?>"));
  const size_t at = declaration.find("encoding");
  if (at == std::string_view::npos) return false;
  // Either kind of quote may open the name, and the same kind must close it.
  size_t quote = declaration.find_first_of("\"'", at);
  if (quote == std::string_view::npos) return false;
  const size_t end = declaration.find(declaration[quote], quote + 1);
  if (end == std::string_view::npos) return false;
  const std::string_view name = declaration.substr(quote + 1, end - quote - 1);
  return EqualsNoCase(name, "ISO-8859-1") || EqualsNoCase(name, "ISO_8859-1") ||
         EqualsNoCase(name, "LATIN1") || EqualsNoCase(name, "ISO-LATIN-1");
}

// Removes every text node of white space alone, with a loop over the tree
// (a deep document cannot overflow the stack).
void DropBlankText(xmlNode* root) {
  for (xmlNode* node = root; node;) {
    xmlNode* next = nullptr;
    if (node->type == XML_ELEMENT_NODE && node->children) {
      next = node->children;
    } else {
      // With no children to enter, climb until some ancestor has a next sibling. Stopping at root
      // keeps the walk inside the subtree and ends it.
      for (xmlNode* up = node; up && up != root && !next; up = up->parent) next = up->next;
    }
    // The next node is already chosen, so freeing this one does not break the walk. CDATA sections
    // have another type and stay.
    if (node->type == XML_TEXT_NODE && xmlIsBlankNode(node)) {
      xmlUnlinkNode(node);
      xmlFreeNode(node);
    }
    node = next;
  }
}

// Frees the context alone; the parsed document is separate and goes to the caller.
struct ParserContextFree {
  void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};

// Reads a document from outside; null when it is not well formed, names a
// document type or passes the parser's limits.
xmlDoc* ReadOutside(std::string_view text, const char* encoding) {
  InitialiseLibrary();
  // The library takes the length as an int.
  if (text.size() > INT_MAX) return nullptr;
  std::unique_ptr<xmlParserCtxt, ParserContextFree> context(xmlNewParserCtxt());
  if (!context) return nullptr;
  context->sax->internalSubset = StopAtDocumentType;
  t_readingOutside = true;
  // Without this reset, a document type met earlier on this thread would reject the present
  // document.
  t_stoppedAtDocumentType = false;
  xmlDoc* document = xmlCtxtReadMemory(context.get(), text.data(), static_cast<int>(text.size()),
                                       nullptr, encoding,
                                       XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  // Cleared right after the parse, so later loads on this thread reach the other loader again.
  t_readingOutside = false;
  // A stopped parse still hands back what it had read.
  if (document && (t_stoppedAtDocumentType || !context->wellFormed)) {
    xmlFreeDoc(document);
    document = nullptr;
  }
  return document;
}

}  // namespace

uint32_t RefusedXmlEntityRequests() { return g_refusedRequests; }

CXmlDocument::~CXmlDocument() { Replace(nullptr); }

// Takes ownership of the document. It must not be the one already held, which is freed first; null
// just empties the object.
void CXmlDocument::Replace(_xmlDoc* document) {
  if (m_document) xmlFreeDoc(m_document);
  m_document = document;
}

bool CXmlDocument::LoadFile(const std::filesystem::path& path, BlankText blankText) {
  // Emptying first means a failed load leaves no document rather than the previous one.
  Replace(nullptr);
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kMaxFileBytes) return false;
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Checked again because the file can grow after its size was taken.
  if (file.bad() || bytes.size() > kMaxFileBytes) return false;
  if (DeclaresLatin1(bytes)) {
    // Text declared as Latin-1 is read as Windows-1252, where byte 0x93 is a curly quote and not a
    // control character. The declaration still names Latin-1 after the conversion, so "UTF-8" is
    // passed to override it.
    Replace(ReadOutside(ToUtf8FromWindows1252(bytes), "UTF-8"));
  } else {
    Replace(ReadOutside(bytes, nullptr));
  }
  if (m_document && blankText == BlankText::kDrop) DropBlankText(xmlDocGetRootElement(m_document));
  return m_document != nullptr;
}

// The text is taken as UTF-8 whatever its declaration says, and blank text nodes stay.
bool CXmlDocument::LoadText(std::string_view text) {
  Replace(ReadOutside(text, "UTF-8"));
  return m_document != nullptr;
}

void CXmlDocument::New() {
  InitialiseLibrary();
  Replace(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
}

CXmlNode CXmlDocument::DocumentNode() const {
  // libxml2 lays out the first fields of a document like those of a node, so the cast is usual
  // there.
  return CXmlNode(reinterpret_cast<xmlNode*>(m_document));
}

CXmlNode CXmlDocument::Root() const {
  return CXmlNode(m_document ? xmlDocGetRootElement(m_document) : nullptr);
}

CXmlNode CXmlDocument::SelectSingleNode(const std::string& xpath) const {
  return DocumentNode().SelectSingleNode(xpath);
}

std::optional<std::vector<CXmlNode>> CXmlDocument::SelectNodes(const std::string& xpath) const {
  return DocumentNode().SelectNodes(xpath);
}

CXmlNewElement CXmlDocument::CreateElement(std::string_view name) {
  // A string_view need not end in a null character, which the library's functions expect.
  const std::string text(name);
  const xmlChar* tag = reinterpret_cast<const xmlChar*>(text.c_str());
  if (!m_document || xmlValidateName(tag, 0) != 0) return CXmlNewElement();
  // The element belongs to this document but is not linked into its tree yet.
  return CXmlNewElement(xmlNewDocNode(m_document, nullptr, tag, nullptr));
}

std::string CXmlDocument::Serialise(const std::string& encoding) const {
  if (!m_document) return "";
  xmlChar* bytes = nullptr;
  int size = 0;
  xmlDocDumpMemoryEnc(m_document, &bytes, &size, encoding.c_str());
  // The size is used because encodings such as UTF-16 put zero bytes inside the text. The buffer
  // is the library's and goes back through xmlFree.
  std::string text = bytes ? std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(size)) : "";
  xmlFree(bytes);
  return text;
}

}  // namespace platform
