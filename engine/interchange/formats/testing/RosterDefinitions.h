// Two roster definitions for tests and benchmarks: one with separated
// fields, one with fixed widths, both over the soccer roster columns.
#pragma once

namespace roster_definitions {

// "|" after every field; the team's own row is named "Team Totals".
inline constexpr char kSeparatedDefinition[] =
    "[FILE FORMAT]\nname=Separated\next=csv\n"
    "[FILE SECTIONS]\nnum sections=1\n"
    "[FILE SEC 001]\ntable=ROSTERS\nsection sep=EOF\nnum fields=5\nfield sep=|\nteam player=Team Totals\n"
    "[FILE SEC 001 FIELD 0001]\nID=NUMBER\n"
    "[FILE SEC 001 FIELD 0002]\nID=FIRST LAST\n"
    "[FILE SEC 001 FIELD 0003]\nID=POSITION\ncustom=MATCH\n"
    "[FILE SEC 001 FIELD 0004]\nID=YEAR\n"
    "[FILE SEC 001 FIELD 0005]\nID=HOMETOWN\n"
    "[POSITION]\nnum values=3\ndb001=GK\nfile001=Keeper\ndb002=F\nfile002=Forward\ndb003=D\nfile003=Back\n";

// Jersey 3, a skipped filler of 1, name 24, position 2, year 2, home town 20.
inline constexpr char kFixedDefinition[] =
    "[FILE FORMAT]\nname=Fixed\next=fix\n"
    "[FILE SECTIONS]\nnum sections=1\n"
    "[FILE SEC 001]\ntable=ROSTERS\nnum lines=1\nnum fields=6\nteam player=TEAM ROW\n"
    "[FILE SEC 001 FIELD 0001]\nID=NUMBER\nlen=3\n"
    "[FILE SEC 001 FIELD 0002]\nID=SKIP\nlen=1\ndefault=-\n"
    "[FILE SEC 001 FIELD 0003]\nID=FIRST LAST\nlen=24\n"
    "[FILE SEC 001 FIELD 0004]\nID=POSITION\nlen=2\n"
    "[FILE SEC 001 FIELD 0005]\nID=YEAR\nlen=2\n"
    "[FILE SEC 001 FIELD 0006]\nID=HOMETOWN\nlen=20\n";

}  // namespace roster_definitions
