// Writing a section of a format definition: the roster lines of a team, the
// defaults-only lines, and the lines of a competition's tables.
#include <cctype>

#include "engine/database/competitions/PeriodRec.h"
#include "engine/database/records/DBGenericRecordset.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/interchange/formats/FFField.h"
#include "engine/interchange/formats/FFSection.h"
#include "platform/settings/IniFile.h"

namespace {

constexpr char kLineEnd[] = "\r\n";

// A table name from a definition reaches SQL only when it is a plain name.
bool IsPlainName(const std::string& name) {
  if (name.empty()) return false;
  for (const char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

bool EndsWith(const std::string& text, char last) { return !text.empty() && text.back() == last; }

}  // namespace

std::string CTavrixFFSection::SectionEnd() const { return m_sSectionSep == "EOF" ? std::string() : m_sSectionSep; }

std::string CTavrixFFSection::LineOfFields(CTavrixDBGenericRecordset& rows) const {
  std::string line;
  for (const auto& field : m_aFields) line += field->PutField(rows) + m_sFieldSep;
  return line;
}

int CTavrixFFSection::PutSection(const CTavrixDBTeamRec& team, std::string& out, const std::string& definitionPath,
                                 const CTavrixDBPeriodRec& period, const TCompID& comp) {
  if (m_sTable == "SKIP") return PutSkipSection(team, out, period, comp);
  if (!IsPlainName(m_sTable)) return 0;
  if (EndsWith(definitionPath, 'c')) {
    if (m_sTable == "SEASON") return PutSeasonCompSection(team, out, period, comp, definitionPath);
    if (m_sTable == "COMPETITIONS") return PutCompCompSection(team, out, period, comp);
    if (m_sTable == "PERIODTOTALS" || m_sTable == "PERIODS") return PutPeriodCompSection(team, out, period, comp);
    if (m_sTable == "TEAMS") return PutTeamCompSection(team, out, period, comp);
    return PutOtherCompSection(team, out, period, comp);
  }
  if (EndsWith(definitionPath, 'r')) return PutRosSection(team, out, period, comp);
  return 0;
}

int CTavrixFFSection::PutRosSection(const CTavrixDBTeamRec& team, std::string& out, const CTavrixDBPeriodRec&,
                                    const TCompID&) {
  CTavrixDBGenericRecordset rows(platform::Format("SELECT * FROM %s WHERE [%s] = %d and [%s]=YES", m_sTable.c_str(),
                                                  "TMID", static_cast<int32_t>(team.m_ulTmID), "PLRACTIVE"),
                                 0, 1);
  if (rows.IsEOF()) return 0;
  for (; !rows.IsEOF(); rows.MoveNext()) out += LineOfFields(rows) + kLineEnd;
  out += SectionEnd();
  return 1;
}

int CTavrixFFSection::PutSkipSection(const CTavrixDBTeamRec&, std::string& out, const CTavrixDBPeriodRec&,
                                     const TCompID&) {
  for (const auto& field : m_aFields) {
    const platform::IniFile definition(m_sDefinitionPath);
    const std::string name = field->GetFieldSectionName();
    const std::string text = definition.GetString(name, "default", "", 255);
    const size_t length = static_cast<size_t>(std::max(definition.GetInt(name, "len", 0), 0));
    if (platform::CharacterCount(text) > length) return 0;
    out += platform::FitToWidth(text, length, true) + m_sFieldSep;
  }
  out += kLineEnd + SectionEnd();
  return 1;
}

int CTavrixFFSection::PutSeasonCompSection(const CTavrixDBTeamRec&, std::string& out,
                                           const CTavrixDBPeriodRec& period, const TCompID&, const std::string&) {
  CTavrixDBGenericRecordset rows(platform::Format("SELECT * FROM SEASON WHERE [%s] = %d AND [%s] = %d", "COMPID",
                                                  static_cast<int32_t>(period.GetCompID()), "PERIODNUM",
                                                  period.GetPeriodNum()),
                                 0, 1);
  if (rows.IsEOF()) return 0;
  for (; !rows.IsEOF(); rows.MoveNext()) out += LineOfFields(rows) + kLineEnd;
  out += SectionEnd();
  return 1;
}

int CTavrixFFSection::PutFirstRow(const std::string& sql, std::string& out) {
  CTavrixDBGenericRecordset rows(sql, 0, 1);
  if (rows.IsEOF()) return 0;
  out += LineOfFields(rows) + kLineEnd;
  return 1;
}

int CTavrixFFSection::PutCompCompSection(const CTavrixDBTeamRec&, std::string& out, const CTavrixDBPeriodRec&,
                                         const TCompID&) {
  return PutFirstRow("SELECT * FROM COMPETITIONS", out);
}

int CTavrixFFSection::PutOtherCompSection(const CTavrixDBTeamRec&, std::string& out, const CTavrixDBPeriodRec&,
                                          const TCompID&) {
  return PutFirstRow(platform::Format("SELECT * FROM %s", m_sTable.c_str()), out);
}

int CTavrixFFSection::PutTeamLines(const std::function<std::string(uint32_t team)>& sqlOfTeam, const TCompID& comp,
                                   std::string& out) {
  for (int32_t line = 1; line <= m_nNumLines; ++line) {
    const TTmID team = line == 1 ? comp.GetHomeTeam() : comp.GetVisitorTeam();
    CTavrixDBGenericRecordset rows(sqlOfTeam(team.GetValue()), 0, 1);
    if (!rows.IsEOF()) out += LineOfFields(rows);
  }
  out += kLineEnd;
  return 1;
}

int CTavrixFFSection::PutTeamCompSection(const CTavrixDBTeamRec&, std::string& out, const CTavrixDBPeriodRec&,
                                         const TCompID& comp) {
  return PutTeamLines(
      [](uint32_t team) {
        return platform::Format("SELECT * FROM TEAMS WHERE [%s] = %d", "TMID", static_cast<int32_t>(team));
      },
      comp, out);
}

int CTavrixFFSection::PutPeriodCompSection(const CTavrixDBTeamRec&, std::string& out,
                                           const CTavrixDBPeriodRec& period, const TCompID& comp) {
  return PutTeamLines(
      [&](uint32_t team) {
        return platform::Format("SELECT * FROM %s WHERE [COMPID] = %d AND [TMID] = %d AND [PERIODNUM] = %d",
                                m_sTable.c_str(), static_cast<int32_t>(period.GetCompID()),
                                static_cast<int32_t>(team), period.GetPeriodNum());
      },
      comp, out);
}
