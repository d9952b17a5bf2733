#include "engine/database/seasondb/SeasonDBClient.h"

#include "engine/database/seasondb/DlgSeasons.h"
#include "engine/foundation/files/FolderSwap.h"
#include "platform/db/DatabaseMaintenance.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/archive/SaveLeftovers.h"
#include "platform/db/DaoError.h"
#include "platform/db/SqliteConnection.h"

// Defined in this order, so the database outlives its holder.
platform::CDaoDatabase GTavrixSeasonDBClient::GTavrixSeasonDBSingleton::m_DB;
GTavrixSeasonDBClient::GTavrixSeasonDBSingleton GTavrixSeasonDBClient::mDB;
std::string GTavrixSeasonDBClient::m_sSeason;

GTavrixSeasonDBClient::GTavrixSeasonDBSingleton::GTavrixSeasonDBSingleton() {
  // Touching the connection pool now makes it outlive this holder, whose
  // destructor closes the season's connection.
  platform::SqliteConnection::IsOpenInProcess({});
  GTavrixNameGenerator::SetOpenSeasonNameSource(&GTavrixSeasonDBClient::GetOpenSeasonName);
}

GTavrixSeasonDBClient::GTavrixSeasonDBSingleton::~GTavrixSeasonDBSingleton() {
  try {
    m_DB.Close();
  } catch (const platform::CException&) {
    // Nothing is left to keep at process end.
  }
}

void GTavrixSeasonDBClient::OpenSeason(const std::string& season, const std::filesystem::path& folder) {
  if (season.empty() || season == m_sSeason) return;
  CloseSeason();
  // A name that would lead out of the folder names no season file.
  const std::filesystem::path relative = GTavrixNameGenerator::GetSeasonDB(season);
  if (relative.empty()) platform::ThrowDaoError(platform::kDaoFileNotFound, season);
  // A restore that an ended process cut short may have left the folder
  // aside, or copies beside a folder that is whole again.
  CTavrixFolderSwap::RecoverInterrupted(folder / season, &platform::DatabaseMaintenance::HoldsWholeDatabases);
  const std::filesystem::path file = folder / relative;
  platform::RemoveSaveLeftovers(file.parent_path());
  CTavrixDlgSeasons::RecoverInterruptedUpdate(file);
  GetSeasonDB()->Open(file.string());
  m_sSeason = season;
}

void GTavrixSeasonDBClient::CloseSeason() {
  GetSeasonDB()->Close();
  m_sSeason.clear();
}

std::string GTavrixSeasonDBClient::GetOpenSeasonName() { return m_sSeason; }

int GTavrixSeasonDBClient::IsSeasonOpen() { return GetSeasonDB()->IsOpen() ? 1 : 0; }
