// The XML state of the stat file object and its shared helpers: the root
// element of an XML file, rows of a record set written as attributes,
// saving the document, resources written out as files, and the readers of
// attributes and node texts.
#include <vector>

#include "engine/database/query/RecordSet.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/interchange/XmlProgramResources.h"
#include "engine/reports/POColumnArray.h"
#include "platform/archive/AtomicFile.h"
#include "platform/error/Exception.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "platform/xml/XmlUtility.h"

namespace {

constexpr const char kFileNotOpened[] = "Export Error: File could not be opened!";

// Writes the bytes in place of the file; false, after the export's message,
// when the file cannot be written.
int WriteExportFile(const std::filesystem::path& path, const std::string& bytes) {
  try {
    platform::ReplaceFileBytes(path, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    return 1;
  } catch (const platform::CException&) {
    platform::ShowMessage(kFileNotOpened, {}, platform::MB_OK | platform::MB_ICONERROR);
    return 0;
  }
}

// A "checkname" value: upper case, no blanks, one trailing comma dropped.
std::string CheckName(const std::string& value) {
  // Blanks go before the comma is tested, so "Smith, " loses both and gives "SMITH", while "Smith,
  // Al" gives "SMITH,AL".
  std::string name = platform::ToUpper(value);
  platform::ReplaceAll(name, " ", "");
  if (platform::EndsWith(name, ",")) name.pop_back();
  return name;
}

}  // namespace

int CTavrixImportExportFile::NewXmlDocument() {
  m_pXmlDoc = std::make_unique<platform::CXmlDocument>();
  m_pXmlDoc->New();
  return 1;
}

// The sport code picks the table row and m_nXmlKind the column. A kind other than career or game
// by game counts as season: "BA" gives "/bsseas" for it. A sport outside the table gives an empty
// string.
std::string CTavrixImportExportFile::GetNcaaSeasonXmlRootText() const {
  static const struct {
    const char* code;
    const char* career;
    const char* gameByGame;
    const char* season;
  } kRoots[] = {
      {"BA", "/bscareer", "/bagbg", "/bsseas"}, {"BB", "/bbcareer", "/bbgbg", "/bbseas"},
      {"FB", "/fbcareer", "/fbgbg", "/fbseas"}, {"SO", "/socareer", "/sogbg", "/soseas"},
      {"VB", "/vbcareer", "/vbgbg", "/vbseas"}, {"ML", "/lccareer", "/lcgbg", "/lcseas"},
      {"WL", "/lccareer", "/lcgbg", "/lcseas"},
  };
  const std::string code = GTavrixNameGenerator::GetSportCode();
  for (const auto& root : kRoots) {
    if (code != root.code) continue;
    if (m_nXmlKind == kXmlKindCareer) return root.career;
    if (m_nXmlKind == kXmlKindGameByGame) return root.gameByGame;
    return root.season;
  }
  return "";
}

// Cuts after the first dot only: "p.gp" gives "gp" and "a.b.c" gives "b.c". A heading that ends at
// its first dot is returned whole, so the attribute name does not become empty.
std::string CTavrixImportExportFile::StripLeadingIdentifierFromHeading(const std::string& header) const {
  const size_t dot = header.find('.');
  if (dot == std::string::npos || dot + 1 >= header.size()) return header;
  return header.substr(dot + 1);
}

// Works in two passes over the printable columns: the first looks for a value other than zero, the
// second writes the attributes. A result of 0 means there was no row, no columns or no target
// element.
int CTavrixImportExportFile::AddRecordToXml(platform::CXmlNode parent, CTavrixRecordSet* recordset,
                                            const CTavrixPOColumnArray* columns,
                                            const std::string& element, int create) {
  if (!columns || !recordset || recordset->IsEOF() || recordset->IsBOF()) return 0;
  bool anyValue = false;
  for (int i = 0; i < columns->GetSize() && !anyValue; ++i) {
    if (!columns->GetIsPrintable(i)) continue;
    const std::string field = columns->GetFieldName(i);
    // The number of decimals decides how the value is tested: columns shown without decimals as
    // whole numbers, the others as doubles, so 0.25 in a two-decimal column counts as a value.
    anyValue = columns->GetDecimalsToShow(i) == 0 ? recordset->GetFieldValueAsInt(field) != 0
                                                  : recordset->GetFieldValueAsDouble(field) != 0;
  }
  // A row of zeros is a success that writes nothing.
  if (!anyValue) return 1;

  // Comes after the test for values because, with create set, the call appends the element at
  // once. Asking earlier would leave an empty element behind for a row of zeros.
  platform::CXmlNode target = FindXmlTarget(parent, element, create);
  if (!target) return 0;
  for (int i = 0; i < columns->GetSize(); ++i) {
    if (!columns->GetIsPrintable(i)) continue;
    const std::string name = StripLeadingIdentifierFromHeading(columns->GetHeader(i));
    std::string value = recordset->GetFieldValueAsString(columns->GetFieldName(i), columns->GetDecimalsToShow(i), 0);
    if (name == "checkname") value = CheckName(value);
    platform::CQLMSXMLUtility::SetNamedAttributeValue(target, name, value);
  }
  return 1;
}

// An empty name means the parent itself receives the attributes. Without create an existing
// element is looked up and may be null. With create a new one is appended each time, even next to
// others of the same name.
platform::CXmlNode CTavrixImportExportFile::FindXmlTarget(platform::CXmlNode parent, const std::string& element,
                                                         int create) {
  if (element.empty()) return parent;
  if (!create) return parent.SelectSingleNode(element);
  return m_pXmlDoc ? parent.AppendChild(m_pXmlDoc->CreateElement(element)) : platform::CXmlNode();
}

// Builds the columns of an outer query over an inner one. Headings and layout are carried over,
// while SQL type and formula come from the inner column's settings for the outer level. Columns
// headed "INNER_ONLY" are left out.
void CTavrixImportExportFile::AddPoColumnsToOuter(CTavrixPOColumnArray* outer, const CTavrixPOColumnArray* inner) {
  if (!outer || !inner) return;
  for (int i = 0; i < inner->GetSize(); ++i) {
    const std::string header = inner->GetHeader(i);
    if (header == "INNER_ONLY") continue;
    const std::string field = inner->GetFieldName(i);
    // The outer query addresses the inner column by the alias built here, not by its original
    // field name.
    const std::string alias = CTavrixRecordSet::BuildAggrName(field, inner->GetSQLType(field), "");
    outer->AddColumn(alias, header, inner->GetSQLTypeOuter(i), inner->GetFormulaOuter(i),
                     inner->GetJustification(i), inner->GetDecimalsToShow(i), inner->GetIsPrintable(i),
                     inner->GetIsPercentField(i), inner->GetFontSize(i), inner->GetWidth(i));
  }
}

// Turns version="1.0" into version="1.0" encoding="UTF-8" for that encoding. It replaces every
// occurrence in the text, and the version part stays in place, so a second call would add the
// encoding again. A declaration in single quotes is not changed.
void CTavrixImportExportFile::AddEncodingToXMLHeader(std::string& xml, const std::string& encoding) {
  platform::ReplaceAll(xml, "version=\"1.0\"", "version=\"1.0\" encoding=\"" + encoding + "\"");
}

int CTavrixImportExportFile::SaveXmlToFile(const std::filesystem::path& path) {
  return m_pXmlDoc ? SaveXmlDocumentToFile(*m_pXmlDoc, path, 0) : 0;
}

int CTavrixImportExportFile::SaveXmlDocumentToFile(const platform::CXmlDocument& document,
                                                   const std::filesystem::path& path, int crlf) {
  // An empty document gives 0 without a message, and a file already at the path is left alone.
  if (document.IsEmpty()) return 0;
  // The serialiser declares the encoding and writes what ISO-8859-1 lacks
  // as character references, so nothing is lost and no data text changes.
  std::string text = document.Serialise("ISO-8859-1");
  // Every line feed gets a carriage return, so the text has to hold bare line feeds at this point;
  // an existing "\r\n" would become "\r\r\n".
  if (crlf) platform::ReplaceAll(text, "\n", "\r\n");
  return WriteExportFile(path, text);
}

int CTavrixImportExportFile::CreateFileFromResource(const std::filesystem::path& path, int resourceId,
                                                    const std::string& type) {
  std::string bytes;
  // An unknown resource gives 0 silently, while a failed write shows the export message, so the
  // caller has to report the first case itself if the user should know.
  if (!GTavrixProgramResources::Find(resourceId, type, bytes)) return 0;
  return WriteExportFile(path, bytes);
}

// The first character of conversion is the operator and the rest its operand: "*100" with one
// decimal turns "0.456" into "45.6". Without a conversion the raw text is returned and decimals
// has no effect. A missing attribute gives the default unconverted.
std::string CTavrixImportExportFile::VxGetAttributeFromMap(platform::CXmlNode element, const std::string& name,
                                                           const std::string& defaultValue,
                                                           const std::string& conversion, int decimals) {
  const std::optional<std::string> text = element.GetAttribute(name);
  if (!text) return defaultValue;
  if (conversion.empty()) return *text;
  double value = platform::AtoF(*text);
  // The empty conversion has already returned, so there is at least the operator character to skip
  // here and to read in the switch.
  const double operand = platform::AtoF(conversion.substr(1));
  switch (conversion[0]) {
    case '*': value *= operand; break;
    case '+': value += operand; break;
    case '-': value -= operand; break;
    case '/': value /= operand; break;
    // After the message the value is still formatted and returned, without any arithmetic applied.
    default: platform::ShowMessage("conversion not handled"); break;
  }
  return platform::Format("%.*f", decimals, value);
}

// Separates two cases: a null node gives the default silently, while a node with empty text first
// shows the message, if there is one. Callers that want a missing node reported have to test for
// it themselves.
std::string CTavrixImportExportFile::VxGetTextFromNode(platform::CXmlNode node, const std::string& defaultValue,
                                                       const std::string& message) {
  if (!node) return defaultValue;
  std::string text = node.GetText();
  if (!text.empty()) return text;
  if (!message.empty()) platform::ShowMessage(message);
  return defaultValue;
}
