// The database errors the engine reacts to, raised as CDaoException with the
// error numbers of the interface it was written against.
#pragma once

#include <cstdint>
#include <string>

#include "platform/error/Exception.h"

struct sqlite3;

namespace platform {

enum DaoErrorCode : int32_t {
  kDaoOverflow = 6,
  kDaoTableExists = 3010,
  kDaoUpdateWithoutEdit = 3020,
  kDaoNoCurrentRecord = 3021,
  kDaoDuplicateKey = 3022,
  kDaoFileNotFound = 3024,
  kDaoDiskFull = 3026,
  kDaoReadOnly = 3027,
  kDaoNoTransaction = 3034,
  kDaoDiskError = 3043,
  kDaoFileInUse = 3045,
  kDaoCorrupt = 3049,
  kDaoTooFewParameters = 3061,
  kDaoSelectExecuted = 3065,
  kDaoUnknownFieldInExpression = 3070,
  kDaoSyntaxInExpression = 3075,
  kDaoSyntaxInCriteria = 3077,
  kDaoTableNotFound = 3078,
  kDaoUndefinedFunction = 3085,
  kDaoInvalidStatement = 3129,
  kDaoCircularAlias = 3103,
  kDaoUnknownInsertField = 3127,
  kDaoSyntaxInFrom = 3131,
  kDaoFieldTooSmall = 3163,
  kDaoFieldNotUpdatable = 3164,
  kDaoRecordDeleted = 3167,
  kDaoDatabaseExists = 3204,
  kDaoLocked = 3218,
  kDaoInvalidOperation = 3219,
  kDaoItemNotFound = 3265,
  kDaoRequiredField = 3314,
  kDaoUnrecognizedFormat = 3343,
  kDaoObjectInvalid = 3420,
  kDaoConversion = 3421,
  kDaoTypeMismatch = 3464,
  kDaoNotSupported = 3251,
};

// The text of an error; `item` fills the place the error names (a table, a
// field, a file, a function), when it has one.
std::string DaoErrorText(int32_t code, const std::string& item = {});

[[noreturn]] void ThrowDaoError(int32_t code, const std::string& item = {});

// What COM answers for an object called from a thread other than its own.
inline constexpr int32_t kRpcWrongThread = static_cast<int32_t>(0x8001010E);
// A database used by a thread other than the one that opened it: 3420 with
// the wrong-thread result as its SCODE.
[[noreturn]] void ThrowWrongThreadError();

// True when `error` is the database error of that number.
bool IsDaoError(const CException& error, int32_t code);

// Raises the error that fits a failed SQLite call on the connection. `file`
// names the database file for the errors that name it.
[[noreturn]] void ThrowSqliteError(sqlite3* db, int rc, const std::string& file = {});

}  // namespace platform
