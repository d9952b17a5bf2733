/*
 * Every Put function here returns 0 and leaves its output string alone, so text the caller has
 * already collected stays as it was. No team, period or competition argument is read, no member is
 * changed, and no call depends on an earlier one. The two string builders return an empty string.
 */
#include "engine/interchange/formats/FFSection.h"

int CTavrixFFSection::PutSection(const CTavrixDBTeamRec&, std::string&, const std::string&, const CTavrixDBPeriodRec&,
                                 const TCompID&) {
  return 0;
}
int CTavrixFFSection::PutRosSection(const CTavrixDBTeamRec&, std::string&, const CTavrixDBPeriodRec&, const TCompID&) {
  return 0;
}
int CTavrixFFSection::PutSkipSection(const CTavrixDBTeamRec&, std::string&, const CTavrixDBPeriodRec&,
                                     const TCompID&) {
  return 0;
}
int CTavrixFFSection::PutSeasonCompSection(const CTavrixDBTeamRec&, std::string&, const CTavrixDBPeriodRec&,
                                           const TCompID&, const std::string&) {
  return 0;
}
int CTavrixFFSection::PutCompCompSection(const CTavrixDBTeamRec&, std::string&, const CTavrixDBPeriodRec&,
                                         const TCompID&) {
  return 0;
}
int CTavrixFFSection::PutPeriodCompSection(const CTavrixDBTeamRec&, std::string&, const CTavrixDBPeriodRec&,
                                           const TCompID&) {
  return 0;
}
int CTavrixFFSection::PutTeamCompSection(const CTavrixDBTeamRec&, std::string&, const CTavrixDBPeriodRec&,
                                         const TCompID&) {
  return 0;
}
int CTavrixFFSection::PutOtherCompSection(const CTavrixDBTeamRec&, std::string&, const CTavrixDBPeriodRec&,
                                          const TCompID&) {
  return 0;
}

std::string CTavrixFFSection::SectionEnd() const { return {}; }
// The recordset comes in by non-const reference but is not moved, so its current row is the same
// after the call.
std::string CTavrixFFSection::LineOfFields(CTavrixDBGenericRecordset&) const { return {}; }
int CTavrixFFSection::PutFirstRow(const std::string&, std::string&) { return 0; }
// The row callback is not invoked, so nothing it captures is touched here.
int CTavrixFFSection::PutTeamLines(const std::function<std::string(uint32_t)>&, const TCompID&, std::string&) { return 0; }
