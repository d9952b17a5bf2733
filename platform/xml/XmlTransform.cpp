/*
 * A style sheet is compiled once by LoadStyleSheet and can then be applied to several documents,
 * each Apply with a transform context of its own. Apply sets the access prohibitions, the silent
 * error handler and the parameters on that context before it runs the sheet, then writes the
 * result tree to a string. A failure at one of these steps gives nullopt, and the smart pointers
 * free what was made so far.
 */
#include "platform/xml/XmlTransform.h"

#include <libxml/parser.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/variables.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <climits>
#include <memory>

#include "platform/xml/XmlDocument.h"

namespace platform {
namespace {

struct SecurityPrefsFree {
  void operator()(xsltSecurityPrefs* prefs) const { xsltFreeSecurityPrefs(prefs); }
};
struct TransformContextFree {
  void operator()(xsltTransformContext* context) const { xsltFreeTransformContext(context); }
};
struct ResultFree {
  void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};

void IgnoreTransformError(void*, const char*, ...) {}

// Every access a transform could ask for beyond its input is forbidden.
std::unique_ptr<xsltSecurityPrefs, SecurityPrefsFree> ForbidAllAccess() {
  std::unique_ptr<xsltSecurityPrefs, SecurityPrefsFree> prefs(xsltNewSecurityPrefs());
  if (!prefs) return prefs;
  for (xsltSecurityOption option : {XSLT_SECPREF_READ_FILE, XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY,
                                    XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK}) {
    // One option that cannot be set voids the whole set; Apply then refuses to run.
    if (xsltSetSecurityPrefs(prefs.get(), option, xsltSecurityForbid) != 0) return nullptr;
  }
  return prefs;
}

}  // namespace

CXmlTransform::~CXmlTransform() {
  if (m_sheet) xsltFreeStylesheet(m_sheet);
}

bool CXmlTransform::LoadStyleSheet(std::string_view text) {
  // The old sheet goes first, so after a failed load Apply has no sheet and answers nullopt.
  if (m_sheet) xsltFreeStylesheet(m_sheet);
  m_sheet = nullptr;
  if (text.size() > INT_MAX) return false;
  xmlDoc* sheet = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8",
                                XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!sheet) return false;
  // The compiled sheet owns the document from here, also when it fails.
  m_sheet = xsltParseStylesheetDoc(sheet);
  if (!m_sheet) xmlFreeDoc(sheet);
  return m_sheet != nullptr;
}

std::optional<std::string> CXmlTransform::Apply(const CXmlDocument& document, const Parameters& parameters) const {
  xmlDoc* input = reinterpret_cast<xmlDoc*>(document.DocumentNode().Get());
  if (!m_sheet || !input) return std::nullopt;
  // The context only points to the preferences. Declared before it, they are destroyed after it.
  const auto prefs = ForbidAllAccess();
  std::unique_ptr<xsltTransformContext, TransformContextFree> context(xsltNewTransformContext(m_sheet, input));
  if (!prefs || !context || xsltSetCtxtSecurityPrefs(prefs.get(), context.get()) != 0) return std::nullopt;
  xsltSetTransformErrorFunc(context.get(), nullptr, IgnoreTransformError);

  std::vector<const char*> names;
  for (const auto& [name, value] : parameters) {
    names.push_back(name.c_str());
    names.push_back(value.c_str());
  }
  // The list is flat and ends in a null pointer: one parameter gives three entries, name, value
  // and null. The pointers refer to the caller's strings, which outlive the call.
  names.push_back(nullptr);
  // Quoting passes values as literal text, not as XPath: "1+1" arrives as those three characters,
  // not as 2.
  if (xsltQuoteUserParams(context.get(), names.data()) != 0) return std::nullopt;

  std::unique_ptr<xmlDoc, ResultFree> result(
      xsltApplyStylesheetUser(m_sheet, input, nullptr, nullptr, nullptr, context.get()));
  // A result tree can exist although the transform stopped or met an error, so the state is
  // checked too.
  if (!result || context->state != XSLT_STATE_OK) return std::nullopt;
  xmlChar* bytes = nullptr;
  int size = 0;
  if (xsltSaveResultToString(&bytes, &size, result.get(), m_sheet) != 0) return std::nullopt;
  // An empty result may leave no buffer; that is an empty text, not a failure.
  std::string text = bytes ? std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(size)) : "";
  xmlFree(bytes);
  return text;
}

}  // namespace platform
