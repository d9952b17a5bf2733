/*
 * Builds the season the interchange tests run on and holds the text expected for its first game.
 * kGameRows and GameSections() describe the same game twice, once as SQL rows and once as file
 * sections, so a change to one usually needs the matching change in the other. The constructor
 * loads the rows into a new season and opens it. AllRows() dumps the tables so that a test can
 * compare the season before and after an operation.
 */
#include "engine/interchange/testing/InterchangeSeason.h"

#include "engine/foundation/naming/NameGenerator.h"
#include "platform/archive/AtomicFile.h"

namespace interchange_testing {

namespace {

// Rows chosen so that a wrong selection shows up in the exported text. Players 11, 12 and 13 all
// belong to team 1: 11 is active without SEASON rows, 12 is inactive but has rows in game 17, and
// 13 is inactive with rows in game 18 only. GameSections() lists 11 and 12 but not 13. Game 18 has
// its own score, totals, card, goal and shootout row, so a query that forgot to filter by COMPID
// would bring in values such as the score 4.
constexpr char kGameRows[] = R"(
INSERT INTO TEAMS (TMID, TMACTIVE, ABBREV, LOCATION, NICKNAME, TEAMCODE, LEAGUEID, COLLEGEID, GENDER, CONFERENCE)
  VALUES (1, -1, 'EFD', 'Eastfield', 'Eagles', 'EF01', 0, 0, 0, 'North');
INSERT INTO TEAMS (TMID, TMACTIVE, ABBREV, LOCATION, NICKNAME, TEAMCODE, LEAGUEID, COLLEGEID, GENDER)
  VALUES (2, -1, 'WBK', 'Westbrook', 'Wolves', 'WB02', 0, 0, 0);
INSERT INTO TEAMS (TMID, TMACTIVE, ABBREV, LOCATION, NICKNAME, LEAGUEID, COLLEGEID, GENDER)
  VALUES (3, -1, 'NGT', 'Northgate', 'Owls', 0, 0, 0);
INSERT INTO ROSTERS (PLRID, TMID, PLRACTIVE, NUMBER, FIRSTNAME, LASTNAME, LEAGUEID) VALUES (10, 1, -1, 'TM', '', 'TEAM', 0);
INSERT INTO ROSTERS (PLRID, TMID, PLRACTIVE, NUMBER, FIRSTNAME, LASTNAME, POSITION, LEAGUEID)
  VALUES (11, 1, -1, '7', 'Ana', 'Lopez', 'F', 0);
INSERT INTO ROSTERS (PLRID, TMID, PLRACTIVE, NUMBER, FIRSTNAME, LASTNAME, POSITION, LEAGUEID)
  VALUES (12, 1, 0, '9', 'Ben', 'Ortiz', 'MF', 0);
INSERT INTO ROSTERS (PLRID, TMID, PLRACTIVE, NUMBER, FIRSTNAME, LASTNAME, LEAGUEID) VALUES (13, 1, 0, '5', 'Carl', 'Hale', 0);
INSERT INTO ROSTERS (PLRID, TMID, PLRACTIVE, NUMBER, FIRSTNAME, LASTNAME, LEAGUEID) VALUES (20, 2, -1, 'TM', '', 'TEAM', 0);
INSERT INTO ROSTERS (PLRID, TMID, PLRACTIVE, NUMBER, FIRSTNAME, LASTNAME, POSITION, LEAGUEID)
  VALUES (21, 2, -1, '1', 'Dan', 'Keane', 'G', 0);
INSERT INTO ROSTERS (PLRID, TMID, PLRACTIVE, NUMBER, FIRSTNAME, LASTNAME, LEAGUEID) VALUES (30, 3, -1, 'TM', '', 'TEAM', 0);
INSERT INTO COMPETITIONS (COMPID, V_TMID, H_TMID, DATE, COMPTYPEID, NUMPERIODS, STARTTIME, CITY, STATUS, ENTRYMODE)
  VALUES (17, 2, 1, '2012-09-05 19:30:00', 2, 2, '1899-12-30 19:30:00', 'Springfield', 0, 0);
INSERT INTO COMPETITIONS (COMPID, V_TMID, H_TMID, DATE, NUMPERIODS, STATUS, ENTRYMODE)
  VALUES (18, 3, 1, '2012-09-12 18:00:00', 2, 0, 0);
INSERT INTO PERIODS (COMPID, TMID, PERIODNUM, SCORE) VALUES (17, 1, 1, 1);
INSERT INTO PERIODS (COMPID, TMID, PERIODNUM, SCORE) VALUES (17, 1, 2, 0);
INSERT INTO PERIODS (COMPID, TMID, PERIODNUM, SCORE) VALUES (17, 2, 1, 0);
INSERT INTO PERIODS (COMPID, TMID, PERIODNUM, SCORE) VALUES (17, 2, 2, 0);
INSERT INTO PERIODS (COMPID, TMID, PERIODNUM, SCORE) VALUES (18, 1, 1, 4);
INSERT INTO PERIODTOTALS (COMPID, PERIODNUM, TMID, TM_SNOG, TM_SOG, TM_POST, TM_CROSS, TM_CK, TM_SV, TM_F)
  VALUES (17, 1, 1, 2, 3, 1, 0, 4, 0, 5);
INSERT INTO PERIODTOTALS (COMPID, PERIODNUM, TMID, TM_SNOG, TM_SOG, TM_POST, TM_CROSS, TM_CK, TM_SV, TM_F)
  VALUES (17, 1, 2, 1, 0, 0, 0, 1, 2, 3);
INSERT INTO PERIODTOTALS (COMPID, PERIODNUM, TMID) VALUES (17, 2, 1);
INSERT INTO PERIODTOTALS (COMPID, PERIODNUM, TMID) VALUES (17, 2, 2);
INSERT INTO PERIODTOTALS (COMPID, PERIODNUM, TMID, TM_SOG) VALUES (18, 1, 1, 9);
INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, PLAYED, STARTED, MINUTES, SOG, G) VALUES (12, 17, 1, 1, 1, 2700, 2, 1);
INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, PLAYED, STARTED, MINUTES) VALUES (12, 17, 2, 1, 1, 2700);
INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, PLAYED, STARTED, MINUTES, SV, GA, WIN) VALUES (21, 17, 1, 1, 1, 2700, 2, 1, 0);
INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, PLAYED, STARTED, MINUTES, SV, LOSS) VALUES (21, 17, 2, 1, 1, 2700, 1, 1);
INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, PLAYED, G) VALUES (13, 18, 1, 1, 4);
INSERT INTO CARDS (CARDID, COMPID, PLRID, PERIOD, CARDTIME, CARDTYPE, CARDDESC) VALUES (1, 17, 21, 2, '055:00', 0, 'Dissent');
INSERT INTO CARDS (CARDID, COMPID, PLRID, PERIOD, CARDTIME, CARDTYPE) VALUES (2, 18, 13, 1, '010:00', 1);
INSERT INTO GOALS (GOALID, COMPID, PLRID, PERIOD, ASST1ID, ASST2ID, GOALTIME, GOALDESC)
  VALUES (1, 17, 12, 1, 11, 0, ' 23:10', 'Header');
INSERT INTO GOALS (GOALID, COMPID, PLRID, PERIOD) VALUES (2, 18, 13, 1);
INSERT INTO SHOOTOUT (COMPID, ORD, PLRID, RESULT) VALUES (18, 1, 13, 2);
)";

// AllRows() walks this list in order. A table that gains rows in kGameRows must be added here too,
// or changes to it go unnoticed.
constexpr const char* kTables[] = {"TEAMS", "ROSTERS", "COMPETITIONS", "PERIODS", "PERIODTOTALS",
                                   "SEASON", "CARDS", "GOALS", "SHOOTOUT"};

}  // namespace

// Each section is a line in braces with the table name and its columns, followed by one line in
// brackets per row, with tabs between fields. Unset text columns stay as empty fields and unset
// numbers appear as 0, so a row keeps one field per column: the PERIODTOTALS row inserted for
// period 2 of team 1 with no figures becomes 17, 2, 1 and seven zeros. The active flag is -1 in
// the database and 1 here. SHOOTOUT has no row for game 17, yet its header stays, followed by a
// bare "[]" line.
std::string GameSections() {
  // The column order differs between sections that look alike. In PERIODS the fields "17 1 2" mean
  // team 1, period 2, while in PERIODTOTALS they mean period 1, team 2. The game's DATE of 19:30
  // is written as "09/05/2012 07:30PM", and its STARTTIME field is expected empty although the
  // database row has a value. The goal time keeps its leading blank, " 23:10".
  return "{TEAMS\tTMID\tTMACTIVE\tABBREV\tLOCATION\tNICKNAME\tTEAMSHORT\tTEAMCODE\tLEAGUEID\tCOLLEGEID\tGENDER\t"
         "LEAGUE\tDIVISION\tCONFERENCE\tCOACH\tCSTV_TMID\tTMLOCATION\tTMCITY\tTMSTATE}\r\n"
         "[1\t1\tEFD\tEastfield\tEagles\t\tEF01\t0\t0\t0\t\t\tNorth\t\t\t\t\t]\r\n"
         "[2\t1\tWBK\tWestbrook\tWolves\t\tWB02\t0\t0\t0\t\t\t\t\t\t\t\t]\r\n"
         "{ROSTERS\tPLRID\tTMID\tPLRACTIVE\tNUMBER\tFIRSTNAME\tLASTNAME\tPOSITION\tHOMETOWN\tHEIGHT\tWEIGHT\tYEAR\t"
         "TEAMCODE\tLEAGUEID\tPLRCODE\tMISCLINE1\tMISCLINE2\tMISCLINE3\tMISCLINE4}\r\n"
         "[10\t1\t1\tTM\t\tTEAM\t\t\t\t\t\t\t0\t\t\t\t\t]\r\n"
         "[11\t1\t1\t7\tAna\tLopez\tF\t\t\t\t\t\t0\t\t\t\t\t]\r\n"
         "[12\t1\t0\t9\tBen\tOrtiz\tMF\t\t\t\t\t\t0\t\t\t\t\t]\r\n"
         "[20\t2\t1\tTM\t\tTEAM\t\t\t\t\t\t\t0\t\t\t\t\t]\r\n"
         "[21\t2\t1\t1\tDan\tKeane\tG\t\t\t\t\t\t0\t\t\t\t\t]\r\n"
         "{COMPETITIONS\tCOMPID\tV_TMID\tH_TMID\tDATE\tCOMPTYPEID\tLEAGUEID\tNUMPERIODS\tSTARTTIME\tENDTIME\t"
         "DT_MODIFY\tATTENDANCE\tLOCATION\tCITY\tSTATE\tHOMERECORD\tVISITORRECORD\tTICKETSSOLD\tSELLOUT\tNIGHTGAME\t"
         "STATUS\tENTRYMODE\tFORFEIT\tWEBCAST\tCSTV_COMPID\tOE\tOC\tOFT\tNOTES\tARENA\tREFEREE1\tREFEREE2\tReferee3\t"
         "TOURNID\tHOMEGOALIEID\tGUESTGOALIEID\tHOMEGOALIERECORD\tGUESTGOALIERECORD\tGOALIEDECISION}\r\n"
         "[17\t2\t1\t09/05/2012 07:30PM\t2\t0\t2\t\t\t\t0\t\tSpringfield\t\t\t\t0\t0\t0\t0\t0\t0\t0\t\t0\t0\t0\t"
         "\t\t\t\t\t0\t0\t0\t\t\t]\r\n"
         "{PERIODS\tCOMPID\tTMID\tPERIODNUM\tSCORE}\r\n"
         "[17\t1\t1\t1]\r\n"
         "[17\t1\t2\t0]\r\n"
         "[17\t2\t1\t0]\r\n"
         "[17\t2\t2\t0]\r\n"
         "{PERIODTOTALS\tCOMPID\tPERIODNUM\tTMID\tTM_SNOG\tTM_SOG\tTM_POST\tTM_CROSS\tTM_CK\tTM_SV\tTM_F}\r\n"
         "[17\t1\t1\t2\t3\t1\t0\t4\t0\t5]\r\n"
         "[17\t1\t2\t1\t0\t0\t0\t1\t2\t3]\r\n"
         "[17\t2\t1\t0\t0\t0\t0\t0\t0\t0]\r\n"
         "[17\t2\t2\t0\t0\t0\t0\t0\t0\t0]\r\n"
         "{SEASON\tPLRID\tCOMPID\tPERIODNUM\tPLAYED\tSTARTED\tMINUTES\tSNOG\tSOG\tG\tPOST\tCROSSBAR\tA\tOG\tGWG\tCK\t"
         "PKM\tPKA\tOFFSIDE\tF\tYC\tRC\tB\tSV\tGA\tSHO\tPKF\tPKB\tWIN\tLOSS\tTIE\tUSERDEF1\tUSERDEF2\tUSERDEF3\t"
         "PLAYED_GL\tSTARTED_GL\tMINUTES_NGL\tINGAME}\r\n"
         "[12\t17\t1\t1\t1\t2700\t0\t2\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t"
         "0\t0\t0\t0]\r\n"
         "[12\t17\t2\t1\t1\t2700\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t"
         "0\t0\t0\t0]\r\n"
         "[21\t17\t1\t1\t1\t2700\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t2\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t"
         "0\t0\t0\t0]\r\n"
         "[21\t17\t2\t1\t1\t2700\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1\t0\t0\t0\t0\t0\t1\t0\t0\t0\t0\t"
         "0\t0\t0\t0]\r\n"
         "{CARDS\tCARDID\tCOMPID\tPLRID\tPERIOD\tCARDTIME\tCARDTYPE\tCARDDESC}\r\n"
         "[1\t17\t21\t2\t055:00\t0\tDissent]\r\n"
         "{GOALS\tGOALID\tCOMPID\tPLRID\tPERIOD\tASST1ID\tASST2ID\tGOALTIME\tGOALDESC}\r\n"
         "[1\t17\t12\t1\t11\t0\t 23:10\tHeader]\r\n"
         "{SHOOTOUT\tCOMPID\tORD\tPLRID\tRESULT}\r\n"
         "[]\r\n";
}

// The season has to exist before the SQL runs, since kGameRows contains only INSERT statements and
// creates no tables. The rows go straight into the database file, and the season is opened last,
// with its contents in place.
InterchangeSeasonTest::InterchangeSeasonTest() {
  GTavrixNameGenerator::SetSportAbbrev("VXSOC");
  MakeSeason(kSeason);
  RunSql(SeasonDatabase(), kGameRows);
  OpenSeason(kSeason);
}

// Only the game id is passed, so the rest of the path comes from the name generator's own state;
// call this while that state still belongs to this season. A second call replaces the earlier
// archive.
void InterchangeSeasonTest::WriteArchive(const std::vector<uint8_t>& bytes) {
  platform::ReplaceFileBytes(GTavrixNameGenerator::GetPbpFilePath(kGameId), bytes);
}

// Names the file of kSeason whichever season is open, so AllRows() still reads this one after a
// test opens another.
std::filesystem::path InterchangeSeasonTest::SeasonDatabase() { return SeasonFile(kSeason); }

// Each row is prefixed with its table name, as in "PERIODS:" and then the row, so equal values in
// two tables cannot be confused and a failed comparison names the table. SELECT * takes in every
// column, including those kGameRows leaves unset. There is no ORDER BY, so comparing two dumps
// relies on the database returning an unchanged table in the same order.
std::vector<std::string> InterchangeSeasonTest::AllRows() {
  std::vector<std::string> rows;
  for (const char* table : kTables) {
    for (const std::string& row : Rows(SeasonDatabase(), std::string("SELECT * FROM ") + table))
      rows.push_back(std::string(table) + ":" + row);
  }
  return rows;
}

}  // namespace interchange_testing
