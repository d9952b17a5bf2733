// The exceptions that platform code raises where the Windows libraries raised
// theirs: archive, file, database and the other kinds the engine explains to
// the user. All derive from CException, so one handler catches them all and
// the engine composes its message from the kind and the fields.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace platform {

class CException : public std::exception {
 public:
  enum class Kind {
    Archive, Dao, Database, File, Internet, Memory, NotSupported, Ole, OleDispatch,
    Resource, User, Other
  };

  CException(Kind kind, std::string message) : m_kind(kind), m_message(std::move(message)) {}

  Kind GetKind() const { return m_kind; }
  // The exception's own explanation, as GetErrorMessage gives it.
  const std::string& GetErrorMessage() const { return m_message; }
  uint32_t GetHelpContext() const { return m_helpContext; }
  void SetHelpContext(uint32_t context) { m_helpContext = context; }
  const char* what() const noexcept override { return m_message.c_str(); }

 private:
  Kind m_kind;
  std::string m_message;
  uint32_t m_helpContext = 0;
};

class CArchiveException : public CException {
 public:
  enum Cause {
    none = 0, genericException = 1, readOnly = 2, endOfFile = 3, writeOnly = 4, badIndex = 5,
    badClass = 6, badSchema = 7
  };
  explicit CArchiveException(int cause, std::string fileName = {}, std::string message = {})
      : CException(Kind::Archive, message.empty() ? "Archive error" : std::move(message)),
        m_cause(cause), m_strFileName(std::move(fileName)) {}
  int m_cause;
  std::string m_strFileName;
};

class CFileException : public CException {
 public:
  enum Cause {
    none = 0, genericException = 1, fileNotFound = 2, badPath = 3, tooManyOpenFiles = 4,
    accessDenied = 5, invalidFile = 6, removeCurrentDir = 7, directoryFull = 8, badSeek = 9,
    hardIO = 10, sharingViolation = 11, lockViolation = 12, diskFull = 13, endOfFile = 14
  };
  CFileException(int cause, int32_t osError = 0, std::string fileName = {},
                 std::string message = {})
      : CException(Kind::File, message.empty() ? "File error: " + fileName : std::move(message)),
        m_cause(cause), m_lOsError(osError), m_strFileName(std::move(fileName)) {}
  // The cause that fits an errno value.
  static int CauseFromErrno(int error);
  // Raises a file exception for the errno value of a failed operation on a file.
  [[noreturn]] static void ThrowErrno(int error, const std::string& fileName);
  int m_cause;
  int32_t m_lOsError;
  std::string m_strFileName;
};

// What a database error carries: DAO's error number, its source and texts.
struct CDaoErrorInfo {
  int32_t m_lErrorCode = 0;
  std::string m_strSource;
  std::string m_strDescription;
  std::string m_strHelpFile;
  int32_t m_lHelpContext = 0;
};

class CDaoException : public CException {
 public:
  explicit CDaoException(CDaoErrorInfo info, int32_t scode = 0)
      : CException(Kind::Dao, info.m_strDescription), m_pErrorInfo(std::move(info)),
        m_scode(scode) {}
  CDaoException(int32_t errorCode, std::string description)
      : CDaoException(CDaoErrorInfo{errorCode, "DAO.Database", std::move(description), {}, 0}) {}
  CDaoErrorInfo m_pErrorInfo;
  int32_t m_scode;
};

class COleException : public CException {
 public:
  explicit COleException(int32_t scode, std::string message = {})
      : CException(Kind::Ole, message.empty() ? "OLE error" : std::move(message)), m_sc(scode) {}
  int32_t m_sc;
};

class COleDispatchException : public CException {
 public:
  COleDispatchException(std::string description, uint16_t code = 0)
      : CException(Kind::OleDispatch, description), m_wCode(code),
        m_strDescription(std::move(description)) {}
  uint16_t m_wCode;
  std::string m_strDescription;
  std::string m_strHelpFile;
  uint32_t m_dwHelpContext = 0;
  std::string m_strSource;
};

class CInternetException : public CException {
 public:
  explicit CInternetException(uint32_t error, std::string message = {})
      : CException(Kind::Internet, message.empty() ? "Internet error" : std::move(message)),
        m_dwError(error) {}
  uint32_t m_dwError;
};

// The kinds that carry nothing but their message.
class CMemoryException : public CException {
 public:
  explicit CMemoryException(std::string message = "Out of memory.")
      : CException(Kind::Memory, std::move(message)) {}
};

class CNotSupportedException : public CException {
 public:
  explicit CNotSupportedException(std::string message = "Operation not supported.")
      : CException(Kind::NotSupported, std::move(message)) {}
};

class CResourceException : public CException {
 public:
  explicit CResourceException(std::string message = "Resource not found.")
      : CException(Kind::Resource, std::move(message)) {}
};

class CUserException : public CException {
 public:
  explicit CUserException(std::string message = {}) : CException(Kind::User, std::move(message)) {}
};

class CDBException : public CException {
 public:
  explicit CDBException(std::string message) : CException(Kind::Database, std::move(message)) {}
};

}  // namespace platform
