// The report writer's markup: header with the title block and the logo,
// table, row, cell and heading writers, the footer, and text padding.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/reports/print/Print.h"

namespace {

using Html = CTavrixStringGeneratorHTML;

// The phrase tags of the cell styles 1 to 11.
constexpr const char* kStyleTags[] = {"EM", "STRONG", "CODE", "KBD", "VAR", "SAMP", "DFN", "CITE", "B", "I", "TT"};
// A style number is its tag's position plus 1, so inserting a tag anywhere but at the end
// renumbers the styles after it.
constexpr int kStyleCount = static_cast<int>(std::size(kStyleTags));

// The font size of the cells the writers fill themselves.
constexpr int kCellFontSize = 2;

// The part after the last "." of the file name, "" when it has none.
std::string ExtensionOf(const std::filesystem::path& file) {
  // filename() keeps dots in folder names out of the search: logo.tar.gz gives gz, and a file
  // named .png gives png.
  const std::string name = file.filename().string();
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

}  // namespace

void CTavrixPrint::Write(const std::string& markup) { m_File.WriteString(markup); }

void CTavrixPrint::PrintReportHeader(int refreshSeconds, const std::string& fontFamily, int fontSize) {
  Write(m_pGenerator->FileHeader(GetReportTitleName(), m_pGenerator->MetaString(GetSportsMetaName()), refreshSeconds,
                                 fontFamily, fontSize));
  PrintUserTitles();
  PrintReportTitleName();
  Write(m_pGenerator->NewLine());
}

// Builds an outer table with the logo cell and, beside it, a cell that holds the titles' own
// table. That inner table is opened in the loop's first pass and closed after the loop, just ahead
// of the outer one.
void CTavrixPrint::PrintUserTitles() {
  CVxRegistry registry;
  int imageEnabled = 0;
  registry.PoGetImageEnabled(imageEnabled, kWorkingSet);
  platform::StringArray titles;
  registry.PoGetTitles(titles, kWorkingSet);

  Write(m_pGenerator->CenterStart());
  Write(m_pGenerator->TableNew(0, "", 0, 0, 0));
  // Runs three times whatever number of titles is stored: a missing title becomes a blank, and a
  // fourth or later one is not written.
  for (size_t i = 0; i < 3; ++i) {
    if (i == 0) {
      // The logo spans the three title rows; the titles sit in a table of their own beside it.
      Write(m_pGenerator->TableRowNew("", "", 0));
      if (imageEnabled) AddBoldCell(PrintHeaderImage(), "CENTER", 3, 1, "TOP", "");
      Write(m_pGenerator->TableCellNew("", "", 1, 1, kCellFontSize, 1, 0, ""));
      Write(m_pGenerator->TableNew(0, "", 0, 0, 0));
    }
    Write(m_pGenerator->TableRowNew("", "", 0));
    // The titles are plain text from the settings and AddBoldCell() is given markup elsewhere,
    // hence the escaping at this point.
    AddBoldCell(Html::EscapeHtml(i < titles.size() ? titles[i] : " "), "CENTER", 1, 1, "TOP", "");
    Write(m_pGenerator->TableRowEnd());
  }
  Write(m_pGenerator->TableEnd());
  Write(m_pGenerator->TableEnd());
  Write(m_pGenerator->CenterEnd());
}

// Puts the image into the page itself as a data URI, so the report needs no image file beside it.
// The content is not encoded here, so the file must already hold base64 text. The extension names
// the image type: a file ending in .png gives image/png. A file that cannot be opened gives empty
// markup.
std::string CTavrixPrint::PrintHeaderImage() {
  const std::filesystem::path file = GTavrixNameGenerator::GetEncodedImagePath();
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return {};
  const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  std::string markup = "<image src=\"data:image/" + Html::EscapeHtml(ExtensionOf(file)) + ";base64," +
                       Html::EscapeHtml(text) + "\" style=\"padding-right: 20px\" >";
  // Base64 text is often wrapped into lines; the breaks are taken out so that the URI is one
  // unbroken run.
  markup.erase(std::remove(markup.begin(), markup.end(), '\n'), markup.end());
  return markup;
}

// Writes nothing unless the setting is nonzero. The period text follows the title directly in the
// same bold cell, so a space between them has to come from one of the two texts.
void CTavrixPrint::PrintReportTitleName() {
  int show = 0;
  CVxRegistry().PoGetShowReportName(&show, kWorkingSet);
  if (!show) return;
  Write(m_pGenerator->TableNew(0, "100%", 0, 0, 0));
  AddBoldCell(GetReportTitleName() + GetPeriodSelectTitleString(), "LEFT", 1, 1, "TOP", "");
  Write(m_pGenerator->TableEnd());
}

int CTavrixPrint::PrintTitle(const std::string& title) {
  Write(m_pGenerator->TableNew(1, "95%", 0, 0, 0));
  Write(m_pGenerator->TableRowNew("", "", 0));
  Write(m_pGenerator->TableCellNew("CENTER", "MIDDLE", 1, 1, kCellFontSize, 1, 0, ""));
  Write(m_pGenerator->TextHeader(title, 1, 0));
  Write(m_pGenerator->TableCellEnd());
  Write(m_pGenerator->TableRowEnd());
  Write(m_pGenerator->TableEnd());
  return 1;
}

// Uses the generator passed in and no member of the report, so a page with a generator of its own
// can carry the same line.
std::string CTavrixPrint::CreditLine(const CTavrixStringGenerator& generator) {
  return "<center><FONT SIZE=1>Report made with " + generator.AddLink("https://tavrix.corvalen.example", "Tavrix") +
         " by " + generator.AddLink("https://www.corvalen.example", "Corvalen") + "</FONT></center>";
}

// Closes the body and then the document, so it has to be the last thing written to a page.
void CTavrixPrint::ReportFooter() {
  Write(m_pGenerator->NewLine());
  Write(m_pGenerator->NewLine());
  Write(CreditLine(*m_pGenerator));
  Write(m_pGenerator->EndBody());
  Write(m_pGenerator->EndHTML());
}

void CTavrixPrint::StartTable(const std::string& width, int border, int colour, int cellPadding, int cellSpacing) {
  Write(m_pGenerator->TableNew(border, width, colour, cellPadding, cellSpacing));
}

void CTavrixPrint::EndTable() { Write(m_pGenerator->TableEnd()); }

void CTavrixPrint::StartRow(const std::string& align, const std::string& valign, int colour) {
  Write(m_pGenerator->TableRowNew(align, valign, colour));
}

void CTavrixPrint::StartRow(uint32_t rgb, const std::string& align, const std::string& valign) {
  Write(m_pGenerator->TableRowNew(rgb, align, valign));
}

void CTavrixPrint::StartRowWithClassOrID(const std::string& name, int isClass) {
  Write(m_pGenerator->TableRowNewWithClassOrID(name, isClass));
}

void CTavrixPrint::EndRow() { Write(m_pGenerator->TableRowEnd()); }

// Takes the cell's layout but not its text or style: the caller writes the content and then calls
// EndCell().
void CTavrixPrint::StartCell(const CHTMLCell& cell) {
  Write(m_pGenerator->TableCellNew(cell.m_strAlign, cell.m_strVAlign, cell.m_nRowSpan, cell.m_nColSpan,
                                   cell.m_nFontSize, cell.m_nNoWrap, cell.m_nColour, ""));
}

void CTavrixPrint::StartCell() { StartCell(CHTMLCell()); }

void CTavrixPrint::EndCell() { Write(m_pGenerator->TableCellEnd()); }

void CTavrixPrint::AddCell(const std::string& text, const std::string& align, int rowSpan, int colSpan,
                           const std::string& valign, int fontSize, int noWrap, const std::string& width) {
  Write(m_pGenerator->TableCellNew(align, valign, rowSpan, colSpan, fontSize, noWrap, 0, width));
  Write(text);
  Write(m_pGenerator->TableCellEnd());
}

// Changes the cell it is given: style 2 puts STRONG tags around the text and stores the result, so
// writing the same cell twice would nest them. Style 0 leaves the text alone, and a number outside
// 0 to 11 clears it, which still writes an empty cell. Font size, wrapping and colour are fixed
// here and not read from the cell, unlike in StartCell().
void CTavrixPrint::AddCell(CHTMLCell& cell) {
  if (cell.m_nStyle > 0 && cell.m_nStyle <= kStyleCount) {
    const std::string tag = kStyleTags[cell.m_nStyle - 1];
    cell.m_strText = "<" + tag + ">" + cell.m_strText + "</" + tag + ">";
  } else if (cell.m_nStyle != 0) {
    cell.m_strText.clear();
  }
  AddCell(cell.m_strText, cell.m_strAlign, cell.m_nRowSpan, cell.m_nColSpan, cell.m_strVAlign, kCellFontSize, 1, "");
}

void CTavrixPrint::AddCells(std::vector<CHTMLCell>& cells) {
  for (CHTMLCell& cell : cells) AddCell(cell);
}

void CTavrixPrint::AddBoldCell(const std::string& text, const std::string& align, int rowSpan, int colSpan,
                               const std::string& valign, const std::string& width) {
  Write(m_pGenerator->TableCellNew(align, valign, rowSpan, colSpan, kCellFontSize, 1, 0, width));
  Write(m_pGenerator->TextBold(text, 0));
  Write(m_pGenerator->TableCellEnd());
}

void CTavrixPrint::AddFontCell(const std::string& text, const std::string& align, int fontSize, int noWrap) {
  AddCell(text, align, 1, 1, "", fontSize, noWrap, "");
}

// The type of the third argument picks the overload: a number is a column span, text is a width.
void CTavrixPrint::AddTableHeading(const std::string& text, const std::string& align, int colSpan, int fontSize) {
  Write(m_pGenerator->TableHeaderNew(align, "", 1, colSpan, 0, fontSize, ""));
  Write(text);
  Write(m_pGenerator->TableHeaderEnd());
}

void CTavrixPrint::AddTableHeading(const std::string& text, const std::string& align, const char* width,
                                   int fontSize) {
  AddTableHeading(text, align, "", width, fontSize);
}

void CTavrixPrint::AddTableHeading(const std::string& text, const std::string& align, const char* colSpan,
                                   const char* width, int fontSize) {
  Write(m_pGenerator->TableHeaderNew2(align, width, colSpan, fontSize));
  Write(text);
  Write(m_pGenerator->TableHeaderEnd());
}

void CTavrixPrint::AddTextHeading(const std::string& text, int level) { Write(m_pGenerator->TextHeader(text, level, 0)); }

// Writes a whole row around the rule, so it belongs between rows and not inside an open one.
void CTavrixPrint::AddHorizontalRule(int colSpan, int rowSpan, int noWrap, int colour) {
  Write(m_pGenerator->TableRowNew("", "", 0));
  Write(m_pGenerator->TableCellNew("CENTER", "CENTER", rowSpan, colSpan, 3, noWrap, colour, ""));
  Write(m_pGenerator->HorizontalRule());
  Write(m_pGenerator->TableCellEnd());
  Write(m_pGenerator->TableRowEnd());
}

// Gives exactly width chars, or nothing for a width of 0 or less. Longer text keeps its beginning.
// Justify 2 pads in front, 1 on both sides with the odd space in front, and other values behind:
// "abc" centred at width 6 has 3 missing, of which 3 - 1 = 2 go before and 1 after.
std::string CTavrixPrint::FormatString(const std::string& text, int width, unsigned int justify) {
  if (width <= 0) return {};
  const size_t size = static_cast<size_t>(width);
  if (text.size() >= size) return text.substr(0, size);
  const size_t missing = size - text.size();
  const size_t front = justify == 2 ? missing : justify == 1 ? missing - missing / 2 : 0;
  return std::string(front, ' ') + text + std::string(missing - front, ' ');
}

// Turns 0.456 into .456 and -0.5 into -.5. The point's position shows that the zero stands alone,
// so 10.5 stays whole, and so does text without a point such as 0.
void CTavrixPrint::ExtractLeadingZero(std::string& number) {
  const size_t dot = number.find('.');
  if (dot == 1 && number[0] == '0')
    number.erase(0, 1);
  else if (dot == 2 && number[0] == '-' && number[1] == '0')
    number.erase(1, 1);
}
