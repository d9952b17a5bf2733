/*
 * Turns a system errno into one of CFileException's causes and throws it with the file name and
 * the system's own message.
 */
#include "platform/error/Exception.h"

#include <cerrno>
#include <cstring>

namespace platform {

int CFileException::CauseFromErrno(int error) {
  switch (error) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return accessDenied;
    case EBADF: return invalidFile;
    case EBUSY: return sharingViolation;
    case ENOSPC:
    case EDQUOT: return diskFull;
    case ESPIPE: return badSeek;
    case EIO: return hardIO;
    // Codes not listed above, such as EINVAL, become genericException.
    default: return genericException;
  }
}

void CFileException::ThrowErrno(int error, const std::string& fileName) {
  // The errno goes along too, since several codes share one cause.
  throw CFileException(CauseFromErrno(error), error, fileName,
                       fileName + ": " + std::strerror(error));
}

}  // namespace platform
