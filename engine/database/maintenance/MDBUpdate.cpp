/*
 * StartTransfer runs the refresh in a fixed order: copy the system database, empty the copied
 * tables, compact, fill them from the saved file, rename the copy into place, then rename the
 * saved file. The flag m_bWorkCopy tells the steps which file is current: Target follows it, and
 * the destructor deletes the copy while it is set. The saved file's presence is what triggers a
 * run, so it is renamed only after the new database is in place.
 */
#include "engine/database/maintenance/MDBUpdate.h"

#include <filesystem>

#include "engine/database/seasondb/DlgSeasons.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/db/DaoError.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseMaintenance.h"
#include "platform/db/SqliteConnection.h"
#include "platform/db/Transaction.h"
#include "platform/error/Exception.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace fs = std::filesystem;

namespace {

// The tables that hold the user's rows, in the order they are copied.
constexpr const char* kTables[] = {"COMPTYPE", "PLAYDESC", "SYSTEM", "ROSTERS", "TEAMS"};
constexpr char kWorkCopy[] = "tavrixrefresh.mdb";

}  // namespace

CTavrixApp::CTavrixMDBUpdate::~CTavrixMDBUpdate() {
  if (m_bWorkCopy) platform::DatabaseMaintenance::RemoveDatabaseFile(WorkCopyPath());
}

std::string CTavrixApp::CTavrixMDBUpdate::WorkCopyPath() const { return m_sAppPath + kWorkCopy; }

std::string CTavrixApp::CTavrixMDBUpdate::Target() const {
  return m_bWorkCopy ? WorkCopyPath() : m_sAppPath + m_sSystemMDB;
}

int CTavrixApp::CTavrixMDBUpdate::StartTransfer() {
  SetSportVariables();
  if (!PreviousFileExists()) return 1;
  // A 0 here leaves the saved file under its name, so the next start tries again, and the
  // destructor removes the work copy.
  if (!ClearAllTables() || !CompactDatabase() || !InsertTableInfo()) return 0;
  RenameSystemDatabase();
  // The flag is cleared by now, so this compacts the system database itself. The result is ignored
  // because the rows have already been carried over; a failure only shows its message.
  CompactDatabase();
  return 1;
}

int CTavrixApp::CTavrixMDBUpdate::SetSportVariables() {
  CVxRegistry().GetAppPath(m_sAppPath);
  // The names are appended directly to this path, so it has to end in a separator.
  if (m_sAppPath.empty() || m_sAppPath.back() != '/') m_sAppPath += '/';
  m_sSportAbbrev = GTavrixNameGenerator::GetSportAbbrev();
  m_sSaveInstallMDB = m_sSportAbbrev + "saveinstall.mdb";
  m_sSystemMDB = m_sSportAbbrev + ".mdb";
  return 1;
}

int CTavrixApp::CTavrixMDBUpdate::PreviousFileExists() {
  std::error_code error;
  // With the error code overload a failing check counts as "not there" instead of throwing.
  return fs::exists(m_sAppPath + m_sSaveInstallMDB, error) ? 1 : 0;
}

int CTavrixApp::CTavrixMDBUpdate::ClearAllTables() {
  // A copy left by an earlier run would otherwise be in the way of the new one.
  platform::DatabaseMaintenance::RemoveDatabaseFile(WorkCopyPath());
  platform::DatabaseMaintenance::BackupDatabase(m_sAppPath + m_sSystemMDB, WorkCopyPath());
  // From here on Target means the copy, and the destructor is responsible for deleting it.
  m_bWorkCopy = true;
  platform::CDaoDatabase database;
  database.Open(WorkCopyPath());
  platform::CTransaction transaction(database);
  for (const char* table : kTables) database.Execute(std::string("DELETE * FROM ") + table + ";");
  transaction.Commit();
  return 1;
}

int CTavrixApp::CTavrixMDBUpdate::CompactDatabase() {
  try {
    platform::DatabaseMaintenance::CompactInPlace(Target());
    return 1;
  } catch (const platform::CException& error) {
    platform::ShowMessage(platform::Format("Unable to Compact Season Database:\n %s",
                                           platform::FirstBytes(error.GetErrorMessage(), 255).c_str()),
                          {}, platform::MB_OK | platform::MB_ICONERROR);
    return 0;
  }
}

int CTavrixApp::CTavrixMDBUpdate::InsertTableInfo() {
  {
    // The inner block closes this connection before the file is renamed below.
    platform::CDaoDatabase database;
    database.Open(WorkCopyPath());
    platform::CTransaction transaction(database);
    for (const char* table : kTables)
      CTavrixDlgSeasons::InsertTableInfo(&database, m_sAppPath + m_sSaveInstallMDB, table, nullptr);
    transaction.Commit();
  }
  const std::string system = m_sAppPath + m_sSystemMDB;
  // A connection still open on the system database would go on writing the
  // file that is replaced.
  if (platform::SqliteConnection::IsOpenInProcess(system)) platform::ThrowDaoError(platform::kDaoFileInUse, system);
  // Side files belong to the old database and must not be found next to the one that takes its
  // name.
  platform::DatabaseMaintenance::RemoveSideFiles(system);
  std::error_code error;
  // The rename replaces the existing system database in one step, so there is no moment with a
  // half-copied file under that name.
  fs::rename(WorkCopyPath(), system, error);
  if (error) platform::ThrowDaoError(platform::kDaoDiskError, system);
  // The copy no longer exists under its own name, so the destructor has nothing to delete and
  // Target returns to the system database.
  m_bWorkCopy = false;
  return 1;
}

void CTavrixApp::CTavrixMDBUpdate::RenameSystemDatabase() {
  std::error_code error;
  // The number is padded to four digits, so 1 gives "install0001.mdb". If 0001 is taken, 0002 is
  // tried; with all 9999 taken the saved file stays where it is.
  for (int number = 1; number <= 9999; ++number) {
    const std::string name = platform::Format("%s%s%s%4.4d%s", m_sAppPath.c_str(), m_sSportAbbrev.c_str(),
                                              "install", number, ".mdb");
    if (fs::exists(name, error)) continue;
    fs::rename(m_sAppPath + m_sSaveInstallMDB, name, error);
    return;
  }
}
