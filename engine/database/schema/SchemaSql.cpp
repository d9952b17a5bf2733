/*
 * Gives access to the schema scripts, whose text lives in SchemaSqlText.h.
 */
#include "engine/database/schema/SchemaSql.h"

#include "SchemaSqlText.h"

const char* SeasonSchemaSql() { return tavrix_schema_text::kSeason; }

const char* SystemSchemaSql() { return tavrix_schema_text::kSystem; }

const char* PbpDigestSchemaSql() { return tavrix_schema_text::kPbpDigest; }
