// A soccer XML game file before its import: the check of its source and its
// conversion into native text.
#include "platform/text/Text.h"
#include "soccer/interchange/SocImportExportFile.h"

namespace {

// Sources whose files are read; each is a prefix of the source value.
constexpr const char* kSources[] = {"TAS FOR SOCCER", "STAT CREW NEXT GEN", "TAVRIX SOCCER", "PRESTO"};

}  // namespace

// Reads on from the current position of m_file, tag by tag, and compares in upper case. The
// searched text has no closing quote, which is what makes each source a prefix: a source of
// "PrestoXyz" matches PRESTO. A file without a listed source still passes if its tag has a source
// and names the in-arena tool.
int CVXSocImportExportFile::IsAcceptedSogameHeader() {
  std::string tag;
  if (!ReadUntilChar(tag, '>', "\r\n")) return 0;
  tag = platform::ToUpper(tag);
  // An XML declaration ends with its own '>', so the root tag is then the next one to read.
  if (tag.find("<?XML VERSION") != std::string::npos) {
    if (!ReadUntilChar(tag, '>', "\r\n")) return 0;
    tag = platform::ToUpper(tag);
  }
  for (const char* source : kSources) {
    if (tag.find(std::string("SOGAME SOURCE=\"") + source) != std::string::npos) return 1;
  }
  return tag.find("SOGAME SOURCE") != std::string::npos && tag.find("LIVESTATS IN-ARENA TOOL") != std::string::npos;
}

// Joins the sections into one text, where an empty result tells ImportCompetitionFileXML to give
// up. The values of a record have no names: they are matched to the header by position, so a
// column added or moved here needs the same change in its Build method. ReadOvertimePeriods must
// come before the competition record, which writes the count as NUMPERIODS.
std::string CVXSocImportExportFile::ConvertSogameToNativeText() {
  m_bScXmlError = 0;
  std::string text = ImportStatCrewXMLCompetitionFile1();
  if (text.empty() || m_bScXmlError) return "";
  ReadOvertimePeriods();
  text += BuildScXmlHeader({"COMPETITIONS", "COMPID", "V_TMID", "H_TMID", "DATE", "STARTTIME", "ENDTIME",
                            "ATTENDANCE", "STATUS", "ENTRYMODE", "COMPTYPEID", "LOCATION", "ARENA", "CITY", "STATE",
                            "HOMERECORD", "VISITORRECORD", "NUMPERIODS", "REFEREE1", "REFEREE2", "Referee3", "OC",
                            "OFT", "OE"}) +
          "\r\n" + BuildSogameCompetitionRecord();
  text += BuildScXmlPeriodString();
  text += BuildScXmlHeader({"PERIODTOTALS", "COMPID", "PERIODNUM", "TMID", "TM_SNOG", "TM_CK", "TM_F", "TM_SV"}) +
          "\r\n" + BuildSogamePeriodTotals(1) + "\r\n" + BuildSogamePeriodTotals(2);
  text += BuildScXmlHeader({"SEASON", "COMPID", "PERIODNUM", "PLRID", "PLAYED", "STARTED", "OFFSIDE", "CK", "G", "A",
                            "SOG", "SNOG", "PKM", "PKA", "GWG", "RC", "YC", "F", "MINUTES_NGL", "B", "PLAYED_GL",
                            "STARTED_GL", "MINUTES", "GA", "SV", "WIN", "LOSS", "TIE"}) +
          "\r\n" + BuildSogameSeason(1) + "\r\n" + BuildSogameSeason(2);
  text += BuildScXmlHeader({"CARDS", "CARDID", "COMPID", "PLRID", "CARDTYPE", "CARDTIME", "PERIOD"}) + "\r\n" +
          BuildSogameCards();
  text += BuildScXmlHeader({"GOALS", "GOALID", "COMPID", "PLRID", "ASST1ID", "ASST2ID", "GOALTIME", "GOALDESC",
                            "PERIOD"}) +
          "\r\n" + BuildSogameGoals();
  text += BuildScXmlHeader({"SHOOTOUT", "COMPID", "ORD", "PLRID", "RESULT"}) + "\r\n" + BuildSogameShootout();
  return text;
}
