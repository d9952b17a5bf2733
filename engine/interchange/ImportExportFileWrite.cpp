/*
 * Builds the text form of an export: a header line in angle brackets, then, for each query, a line
 * in braces with the table and column names and lines in square brackets with the rows.
 * BuildExportSection opens the query and takes the column line and the rows from that one
 * recordset, so names and values share one column order. The items inside these lines are parted
 * by m_sSeparator, which is read afresh on each call and so must not change between the pieces of
 * one file.
 */
#include "engine/database/conferences/Conference.h"
#include "engine/database/lists/IdLists.h"
#include "engine/database/records/DBGenericRecordset.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/ProgramVersion.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/values/OleVariant.h"
#include "engine/interchange/ImportExportFile.h"

namespace {

// Lines are gathered in an array and joined once, so a long section never
// grows one text row by row.
constexpr size_t kPresizedLines = 1000;

}  // namespace

std::string CTavrixImportExportFile::AppendCRLF(int cr, int lf) {
  std::string text;
  if (cr) text += '\r';
  if (lf) text += '\n';
  return text;
}

std::string CTavrixImportExportFile::BuildExportFileHeader(const std::string& kind) {
  std::string header = "<" + GTavrixNameGenerator::GetSportAbbrev() + m_sSeparator + kTavrixProgramVersion +
                       m_sSeparator + kNotice;
  // A conference id wins over the header team ids. With one, the ids of its teams in the open
  // season are listed with commas; without one, just the first header team is written; with
  // neither, the item is left out and the kind follows the notice directly.
  if (m_nConferenceId) {
    CTavrixConference::IdArray teamIds;
    CTavrixConference(m_nConferenceId, GTavrixSeasonDBClient::GetOpenSeasonName()).GetTeamIdArray(teamIds);
    header += m_sSeparator + BuildCompIdArrayString(teamIds, ",");
  } else if (!m_aHeaderTeamIds.empty()) {
    header += m_sSeparator + platform::Format("%u", m_aHeaderTeamIds.front());
  }
  return header + m_sSeparator + kind + ">" + AppendCRLF(1, 1);
}

std::string CTavrixImportExportFile::BuildExportTableHeader(CTavrixDBGenericRecordset& recordset,
                                                            const std::string& tableName) {
  std::string header = "{" + tableName;
  for (int16_t column = 0; column < recordset.GetFieldCount(); ++column) {
    platform::CDaoFieldInfo info;
    recordset.GetFieldInfo(static_cast<int>(column), info);
    header += m_sSeparator + info.m_strName;
  }
  return header + "}" + AppendCRLF(1, 1);
}

std::string CTavrixImportExportFile::BuildExportTeamHeader(CTavrixDBGenericRecordset& recordset) {
  return BuildExportTableHeader(recordset, "TEAMS");
}

std::string CTavrixImportExportFile::BuildExportRosterHeader(CTavrixDBGenericRecordset& recordset) {
  return BuildExportTableHeader(recordset, "ROSTERS");
}

std::string CTavrixImportExportFile::BuildExportRecordsetData(CTavrixDBGenericRecordset& recordset) {
  platform::StringArray lines;
  lines.reserve(kPresizedLines);
  // BOF and EOF are both set only when there are no rows, and DAO raises an error on a move in an
  // empty recordset.
  if (!recordset.IsBOF() || !recordset.IsEOF()) recordset.MoveFirst();
  const int16_t columns = recordset.GetFieldCount();
  for (; !recordset.IsEOF(); recordset.MoveNext()) {
    std::string line = "[";
    for (int16_t column = 0; column < columns; ++column) {
      platform::COleVariant value;
      recordset.GetFieldValue(static_cast<int>(column), value);
      if (column) line += m_sSeparator;
      line += BuildExportValueText(value);
    }
    lines.push_back(line + "]" + AppendCRLF(1, 1));
  }
  // A query without rows still yields one empty row line, so the column line is always followed by
  // a row line.
  if (lines.empty()) return "[]" + AppendCRLF(1, 1);
  return platform::Join(lines, {});
}

std::string CTavrixImportExportFile::BuildExportValueText(const platform::COleVariant& value) {
  // Byte values are turned into decimal digits here; the other types are left to
  // CTavrixOleVariant.
  const std::string text = value.vt == platform::VT_UI1 ? std::to_string(value.GetUI1())
                                                        : CTavrixOleVariant(value).GetValueAsString(0, 0);
  std::string field;
  field.reserve(text.size());
  for (char c : text) {
    // A closing bracket ends a row line, so none may remain inside a value, and a tab becomes a
    // blank. The text "A]", tab, "B" comes out as "A B".
    if (c == ']') continue;
    field += c == '\t' ? ' ' : c;
  }
  return field;
}

std::string CTavrixImportExportFile::BuildExportSection(const std::string& sql, const std::string& tableName) {
  CTavrixDBGenericRecordset recordset(sql, 0, 1);
  std::string section = BuildExportTableHeader(recordset, tableName);
  section += BuildExportRecordsetData(recordset);
  recordset.Close();
  return section;
}
