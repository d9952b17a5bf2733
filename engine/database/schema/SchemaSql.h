// The SQL scripts that create an empty season database (the template
// "Season.mdb") and the system database, in SQLite's dialect with the DAO
// type names as declared types.
#pragma once

const char* SeasonSchemaSql();
const char* SystemSchemaSql();
// The one statement that creates the play-by-play digest table (part of the
// season script) when it is missing.
const char* PbpDigestSchemaSql();
