/*
 * Turns error numbers and failed SQLite calls into CDaoException. ThrowSqliteError tries the
 * extended result code first, for broken constraints, then the primary code, and for the general
 * SQLITE_ERROR the wording of the message. Recognised cases go on to ThrowDaoError, which takes
 * the text from kTexts and fills in the item, while the fallbacks pass on SQLite's own message.
 */
#include "platform/db/DaoError.h"

#include <sqlite3.h>

#include <string_view>

#include "platform/text/Text.h"

namespace platform {
namespace {

struct ErrorText {
  int32_t code;
  const char* text;  // %s is the item
};

// DaoErrorText takes the first row with the code, so a code must appear once; the order of the
// rows is free. A row without %s drops the item.
constexpr ErrorText kTexts[] = {
    {kDaoOverflow, "Overflow."},
    {kDaoTableExists, "Table '%s' already exists."},
    {kDaoUpdateWithoutEdit, "Update or CancelUpdate without AddNew or Edit."},
    {kDaoNoCurrentRecord, "No current record."},
    {kDaoDuplicateKey,
     "The changes you requested to the table were not successful because they would create "
     "duplicate values in the index, primary key, or relationship."},
    {kDaoFileNotFound, "Could not find file '%s'."},
    {kDaoDiskFull, "Not enough space on disk."},
    {kDaoReadOnly, "Cannot update.  Database or object is read-only."},
    {kDaoNoTransaction, "You tried to commit or rollback a transaction without first beginning a transaction."},
    {kDaoDiskError, "Disk or network error."},
    {kDaoFileInUse, "Could not use '%s'; file already in use."},
    {kDaoCorrupt,
     "Cannot open database '%s'.  It may not be a database that your application recognizes, "
     "or the file may be corrupt."},
    {kDaoTooFewParameters, "Too few parameters. Expected %s."},
    {kDaoSelectExecuted, "Cannot execute a select query."},
    {kDaoUnknownFieldInExpression,
     "The database engine does not recognize '%s' as a valid field name or expression."},
    {kDaoSyntaxInExpression, "Syntax error (missing operator) in query expression '%s'."},
    {kDaoSyntaxInCriteria, "Syntax error (missing operator) in expression."},
    {kDaoTableNotFound,
     "The database engine cannot find the input table or query '%s'.  Make sure it exists and "
     "that its name is spelled correctly."},
    {kDaoUndefinedFunction, "Undefined function '%s' in expression."},
    {kDaoCircularAlias, "Circular reference caused by alias '%s' in query definition's SELECT list."},
    {kDaoInvalidStatement,
     "Invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT', or 'UPDATE'."},
    {kDaoUnknownInsertField,
     "The INSERT INTO statement contains the following unknown field name: '%s'.  Make sure you "
     "have typed the name correctly, and try the operation again."},
    {kDaoSyntaxInFrom, "Syntax error in FROM clause."},
    {kDaoFieldTooSmall,
     "The field is too small to accept the amount of data you attempted to add.  Try inserting "
     "or pasting less data."},
    {kDaoFieldNotUpdatable, "Field cannot be updated."},
    {kDaoRecordDeleted, "Record is deleted."},
    {kDaoDatabaseExists, "Database already exists."},
    {kDaoLocked, "Could not update; currently locked."},
    {kDaoInvalidOperation, "Invalid operation."},
    {kDaoItemNotFound, "Item not found in this collection."},
    {kDaoRequiredField,
     "The field '%s' cannot contain a Null value because the Required property for this field is "
     "set to True.  Enter a value in this field."},
    {kDaoUnrecognizedFormat, "Unrecognized database format '%s'."},
    {kDaoObjectInvalid, "Object invalid or no longer set."},
    {kDaoConversion, "Data type conversion error."},
    {kDaoTypeMismatch, "Data type mismatch in criteria expression."},
    {kDaoNotSupported, "Operation is not supported for this type of object."},
};

// The text after `marker` in an SQLite message, up to its end.
std::string After(std::string_view message, std::string_view marker) {
  // With the marker "no such table:", the message "no such table: Orders" gives "Orders". A
  // message without the marker gives an empty string.
  const size_t at = message.find(marker);
  return at == std::string_view::npos ? std::string() : Trim(message.substr(at + marker.size()));
}

bool Has(std::string_view message, std::string_view part) {
  return message.find(part) != std::string_view::npos;
}

// The error for an SQLITE_ERROR, told apart by its message.
[[noreturn]] void ThrowFromMessage(const std::string& message) {
  // SQLite reports all of these under one code, so only the message tells them apart. The markers
  // must match its wording exactly.
  if (Has(message, "no such table:")) ThrowDaoError(kDaoTableNotFound, After(message, "no such table:"));
  // Jet takes an unknown name for a parameter without a value. SQLite names one column per
  // message, hence the fixed count: "Too few parameters. Expected 1."
  if (Has(message, "no such column:")) ThrowDaoError(kDaoTooFewParameters, "1");
  if (Has(message, "has no column named")) {
    ThrowDaoError(kDaoUnknownInsertField, After(message, "has no column named"));
  }
  if (Has(message, "no such function:")) {
    ThrowDaoError(kDaoUndefinedFunction, After(message, "no such function:"));
  }
  if (Has(message, "already exists")) {
    // For the message table "Orders" already exists, the text after the marker is cut at its first
    // space and loses its quotes, which leaves Orders.
    std::string name = After(message, "table");
    name = name.substr(0, name.find(' '));
    ReplaceAll(name, "\"", "");
    ThrowDaoError(kDaoTableExists, name);
  }
  // Thrown directly, because ThrowDaoError would put the table's text in place of SQLite's
  // message.
  throw CDaoException(kDaoSyntaxInExpression, message);
}

}  // namespace

// Code 3061 with the item "1" gives "Too few parameters. Expected 1.", and a code that is not in
// the table, such as 9999, gives "Database error 9999."
std::string DaoErrorText(int32_t code, const std::string& item) {
  for (const ErrorText& entry : kTexts) {
    if (entry.code == code) {
      std::string text = entry.text;
      ReplaceAll(text, "%s", item);
      return text;
    }
  }
  return Format("Database error %d.", code);
}

void ThrowDaoError(int32_t code, const std::string& item) {
  throw CDaoException(code, DaoErrorText(code, item));
}

// Fills the error record itself, because ThrowDaoError has no way to pass on the SCODE.
void ThrowWrongThreadError() {
  throw CDaoException(
      CDaoErrorInfo{kDaoObjectInvalid, "DAO.Database", DaoErrorText(kDaoObjectInvalid), {}, 0},
      kRpcWrongThread);
}

// The kind must be tested first: the static_cast checks nothing and is valid only on a
// CDaoException.
bool IsDaoError(const CException& error, int32_t code) {
  return error.GetKind() == CException::Kind::Dao &&
         static_cast<const CDaoException&>(error).m_pErrorInfo.m_lErrorCode == code;
}

void ThrowSqliteError(sqlite3* db, int rc, const std::string& file) {
  // SQLite keeps the message and the extended code only until the next call on the connection, so
  // this must run straight after the failure. Without a connection, only rc is left to go by.
  const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  const int extended = db ? sqlite3_extended_errcode(db) : rc;
  switch (extended) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_ROWID:
      // ThrowDaoError does not return, so the cases here and below need no break.
      ThrowDaoError(kDaoDuplicateKey);
    case SQLITE_CONSTRAINT_NOTNULL:
      // "NOT NULL constraint failed: Orders.Name" gives the item "Orders.Name".
      ThrowDaoError(kDaoRequiredField, After(message, "failed:"));
    case SQLITE_CONSTRAINT_CHECK:
      // The only checks the layer declares are the sizes of text columns.
      ThrowDaoError(kDaoFieldTooSmall);
    default:
      break;
  }
  // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, or 0x205,
  // and gives 5, SQLITE_BUSY.
  switch (rc & 0xFF) {
    case SQLITE_ERROR: ThrowFromMessage(message);
    case SQLITE_BUSY:
    case SQLITE_LOCKED: ThrowDaoError(kDaoLocked);
    case SQLITE_READONLY: ThrowDaoError(kDaoReadOnly);
    case SQLITE_NOTADB: ThrowDaoError(kDaoUnrecognizedFormat, file);
    case SQLITE_CORRUPT: ThrowDaoError(kDaoCorrupt, file);
    case SQLITE_CANTOPEN: ThrowDaoError(kDaoFileNotFound, file);
    case SQLITE_FULL: ThrowDaoError(kDaoDiskFull);
    case SQLITE_IOERR: ThrowDaoError(kDaoDiskError);
    case SQLITE_MISMATCH: ThrowDaoError(kDaoConversion);
    case SQLITE_TOOBIG: ThrowDaoError(kDaoFieldTooSmall);
    // Constraints not handled above, such as a foreign key, end here and keep SQLite's message.
    default: throw CDaoException(kDaoSyntaxInExpression, message);
  }
}

}  // namespace platform
