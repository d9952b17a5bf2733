// The system-database refresh after an installation. An installer puts a
// fresh system database in the program folder and leaves the previous one as
// sport abbreviation + "saveinstall.mdb"; the refresh carries the user's rows
// of five tables over into the fresh database and moves the saved file to the
// first free numbered name ("VXSOCinstall0001.mdb"), so it runs once.
//
// The rows are copied into a work copy of the system database, which takes
// the system database's place only when every step succeeded: a refresh that
// stops leaves the system database as it was, and runs again at the next
// start.
#pragma once

#include <string>

#include "engine/foundation/app/TavrixApp.h"

class CTavrixApp::CTavrixMDBUpdate {
 public:
  CTavrixMDBUpdate() = default;
  CTavrixMDBUpdate(const CTavrixMDBUpdate&) = delete;
  CTavrixMDBUpdate& operator=(const CTavrixMDBUpdate&) = delete;
  // Removes the work copy of a refresh that stopped.
  virtual ~CTavrixMDBUpdate();

  // The whole refresh: 1 when done or nothing to do, 0 when a step stopped
  // it. Database errors while the rows are cleared or copied leave as
  // CDaoException.
  int StartTransfer();

 protected:
  // Fills the four names; always 1.
  int SetSportVariables();
  // 1 when the saved file is in the program folder.
  int PreviousFileExists();
  // Makes the work copy of the system database and empties its five tables.
  int ClearAllTables();
  // Compacts the work copy while the refresh runs, else the system database;
  // 0 after a reported failure.
  int CompactDatabase();
  // Copies the five tables of the saved file into the work copy, which then
  // replaces the system database.
  int InsertTableInfo();
  // Moves the saved file to the first free "install" name; failures are silent.
  void RenameSystemDatabase();

  std::string m_sAppPath;         // program folder, with a trailing separator
  std::string m_sSaveInstallMDB;  // abbreviation + "saveinstall.mdb"
  std::string m_sSystemMDB;       // abbreviation + ".mdb"
  std::string m_sSportAbbrev;

 private:
  std::string WorkCopyPath() const;
  // The database the steps work on: the work copy between ClearAllTables and
  // InsertTableInfo, else the system database.
  std::string Target() const;

  bool m_bWorkCopy = false;
};
