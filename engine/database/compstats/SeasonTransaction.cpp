/*
 * Binds the transaction to the season database, which must already be open.
 */
#include "engine/database/compstats/SeasonTransaction.h"

#include "engine/database/seasondb/SeasonDBClient.h"

CTavrixSeasonTransaction::CTavrixSeasonTransaction() : m_transaction(*GTavrixSeasonDBClient::GetSeasonDB()) {}
