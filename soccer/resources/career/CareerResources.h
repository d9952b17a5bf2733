// The career report pages that the team career export writes beside the
// career file, as the program's resources: id, type and file name, in the
// order they are written.
#pragma once

struct SVXSocCareerResource {
  int id;
  const char* type;
  const char* fileName;
};

inline constexpr SVXSocCareerResource kVXSocCareerResources[] = {
    {143, "HTML", "TavrixCareerReportIndex.html"}, {144, "XSLT", "TavrixCareerReportIndex.xsl"},
    {145, "XSLT", "SO_CareerBySeason.xsl"},        {146, "XSLT", "SO_CareerPlayerTotals.xsl"},
    {147, "XSLT", "SO_CareerTeamTotals.xsl"},
};
