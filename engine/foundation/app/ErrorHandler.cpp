/*
 * Declines four kinds of exception: each overload ignores its pointer, even a null one, and
 * returns 0.
 */
#include "engine/foundation/app/ErrorHandler.h"

int UTavrixErrorHandler::HandleError(platform::CArchiveException*) { return 0; }
int UTavrixErrorHandler::HandleError(platform::CDaoException*) { return 0; }
int UTavrixErrorHandler::HandleError(platform::CFileException*) { return 0; }
int UTavrixErrorHandler::HandleError(platform::CMemoryException*) { return 0; }
