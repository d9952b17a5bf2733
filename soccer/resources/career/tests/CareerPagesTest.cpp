/*
 * Finds the career pages among the program's resources, applies the style sheets to a small career
 * document and looks for texts that must or must not be in the result. A static initializer
 * registers the pages, so the career resources have to be linked into the test program. Tests pick
 * a sheet by its place in kVXSocCareerResources and depend on that order.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/interchange/XmlProgramResources.h"
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlTransform.h"
#include "soccer/resources/career/CareerResources.h"

namespace {

// Lee has two season elements, Ng has only TOTAL, and the entry numbered TM is the team itself.
// The sheets' filters are told apart by these three.
constexpr const char kCareer[] =
    "<socareer><team name=\"Aces\"/>"
    "<totals><season year=\"2023\" gp=\"3\"><shots g=\"3\"/></season><season year=\"TOTAL\" gp=\"5\"><shots g=\"7\"/>"
    "</season></totals><opponent/>"
    "<player NameLastFirst=\"Lee, Ann\" NUMBER=\"10\"><season year=\"2023\" gp=\"2\"><shots g=\"3\" sh=\"5\"/>"
    "<goalie gp=\"1\" min=\"90:00\"/></season><season year=\"TOTAL\" gp=\"2\"><shots g=\"3\"/></season></player>"
    "<player NameLastFirst=\"Ng, Bo\" NUMBER=\"2\"><season year=\"TOTAL\"><shots g=\"1\"/></season></player>"
    "<player NameLastFirst=\"TEAM, Aces\" NUMBER=\"TM\"><season year=\"2023\"><shots g=\"9\"/></season>"
    "<season year=\"TOTAL\"><shots g=\"9\"/></season></player></socareer>";

// Uses EXPECT because a function that returns a value cannot use gtest's fatal ASSERT. A failed
// transform yields an empty string, in which no text is found.
std::string Render(const SVXSocCareerResource& resource, const platform::CXmlTransform::Parameters& parameters = {}) {
  std::string sheet;
  EXPECT_TRUE(GTavrixProgramResources::Find(resource.id, resource.type, sheet)) << resource.fileName;
  platform::CXmlTransform transform;
  EXPECT_TRUE(transform.LoadStyleSheet(sheet)) << resource.fileName;
  platform::CXmlDocument career;
  EXPECT_TRUE(career.LoadText(kCareer));
  return transform.Apply(career, parameters).value_or("");
}

TEST(CareerPagesTest, EveryPageIsAProgramResource) {
  for (const SVXSocCareerResource& resource : kVXSocCareerResources) {
    std::string text;
    ASSERT_TRUE(GTavrixProgramResources::Find(resource.id, resource.type, text)) << resource.fileName;
    EXPECT_FALSE(text.empty());
  }
  std::string index;
  GTavrixProgramResources::Find(143, "HTML", index);
  EXPECT_NE(index.find("<title>Tavrix Career Report Index</title>"), std::string::npos);
  // Internet Explorer reads this comment to run a local page under the Internet zone's rules; 0014
  // is the length of about:internet.
  EXPECT_NE(index.find("<!-- saved from url=(0014)about:internet -->"), std::string::npos);
  EXPECT_NE(index.find("IE=EmulateIE9"), std::string::npos);
}

TEST(CareerPagesTest, TheIndexListsThePlayersButTheTeamAndNamesTheSheetsAsWritten) {
  const std::string index = Render(kVXSocCareerResources[1]);
  EXPECT_NE(index.find("<option>Lee, Ann</option>"), std::string::npos) << index;
  EXPECT_NE(index.find("<option>Ng, Bo</option>"), std::string::npos);
  EXPECT_EQ(index.find("TEAM, Aces"), std::string::npos);
  // The names must match those in the resource table, since the index refers to the sheets as
  // files written beside it.
  for (const char* sheet : {"'SO_CareerBySeason.xsl'", "'SO_CareerPlayerTotals.xsl'", "'SO_CareerTeamTotals.xsl'"})
    EXPECT_NE(index.find(sheet), std::string::npos) << sheet;
}

// Ng's single TOTAL element is too few to be listed, and the team is left out although it has two.
TEST(CareerPagesTest, TheBySeasonReportShowsPlayersWithMoreThanOneSeasonElement) {
  const std::string all = Render(kVXSocCareerResources[2]);
  EXPECT_NE(all.find("Career Player by Seasons Report"), std::string::npos);
  EXPECT_NE(all.find("Lee, Ann"), std::string::npos) << all;
  EXPECT_EQ(all.find("Ng, Bo"), std::string::npos);
  EXPECT_EQ(all.find("TEAM, Aces"), std::string::npos);
  EXPECT_NE(all.find("<td>90:00</td>"), std::string::npos);
  // SinglePlayerIndex counts from 1: the value 1 keeps Lee, and 2 leaves her out.
  const std::string first = Render(kVXSocCareerResources[2], {{"SinglePlayerIndex", "1"}});
  EXPECT_NE(first.find("Lee, Ann"), std::string::npos);
  const std::string second = Render(kVXSocCareerResources[2], {{"SinglePlayerIndex", "2"}});
  EXPECT_EQ(second.find("Lee, Ann"), std::string::npos);
}

// Ng, who is missing from the by-season report, appears here, as a TOTAL alone is enough.
TEST(CareerPagesTest, TheTotalsReportsEndWithTheTeamsCareer) {
  const std::string players = Render(kVXSocCareerResources[3]);
  EXPECT_NE(players.find("Player Career Totals Report"), std::string::npos);
  EXPECT_NE(players.find("Ng, Bo"), std::string::npos) << players;
  EXPECT_NE(players.find("<td class=\"label\">Team</td>"), std::string::npos);
  const std::string team = Render(kVXSocCareerResources[4]);
  EXPECT_NE(team.find("Career Team by Season Report"), std::string::npos);
  EXPECT_LT(team.find(">2023<"), team.find(">TOTAL<")) << team;
}

}  // namespace
