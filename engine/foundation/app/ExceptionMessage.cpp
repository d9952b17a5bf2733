/*
 * Turns a caught exception into one text and shows it. Explain picks a heading and a detail by the
 * exception's kind, and BuildExceptionMessage puts the exception's own message between them.
 * ShowExceptionMessage then hands a database error to the thread's CTavrixFailedWrites scope if
 * there is one, and otherwise opens a box.
 */
#include "engine/foundation/app/ExceptionMessage.h"

#include <array>

#include "engine/foundation/app/FailedWrites.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace {

using platform::CException;

// Indexed by m_cause, so the order must follow the numbers of the archive causes: 3 gives the
// EndOfFile line.
constexpr std::array<const char*, 8> kArchiveCauses = {
    "Cause = None (No error occurred).",
    "Cause = Generic (Unspecified error).",
    "Cause = ReadOnly (Tried to write into an archive opened for loading).",
    "Cause = EndOfFile (Reached end of file while reading an object).",
    "Cause = WriteOnly (Tried to read from an archive opened for storing).",
    "Cause = BadIndex (Invalid file format).",
    "Cause = BadClass (Tried to read an object into an object of the wrong type).",
    "Cause = BadSchema (Tried to read an object with a different version of the class).",
};

// Indexed like the archive table but with numbers of its own: here 3 is BadPath and EndOfFile is
// 14, so the tables can not stand in for each other.
constexpr std::array<const char*, 15> kFileCauses = {
    "Cause = None (No error occurred.)",
    "Cause = Generic (An unspecified error occurred.)",
    "Cause = FileNotFound (The file could not be located.)",
    "Cause = BadPath (All or part of the path is invalid.)",
    "Cause = TooManyOpenFiles (The permitted number of open files was exceeded.)",
    "Cause = AccessDenied (The file could not be accessed.)",
    "Cause = InvalidFile (There was an attempt to use an invalid file handle.)",
    "Cause = RemoveCurrentDir (The current working directory cannot be removed.)",
    "Cause = DirectoryFull (There are no more directory entries.)",
    "Cause = BadSeek (There was an error trying to set the file pointer.)",
    "Cause = HardIO (There was a hardware error.)",
    "Cause = SharingViolation (SHARE.EXE was not loaded, or a shared region was locked.)",
    "Cause = LockingViolation (There was an attempt to lock a region that was already locked.)",
    "Cause = DiskFull (The disk is full.)",
    "Cause = EndOfFile (The end of file was reached.)",
};

// The table's size comes from its type, so the range check follows when a table grows. With the 8
// archive causes, 7 gives the BadSchema line, while 8 and -1 give the unrecognized one.
template <size_t N>
std::string CauseLine(const std::array<const char*, N>& causes, int cause) {
  if (cause < 0 || static_cast<size_t>(cause) >= N) return "Cause = Unrecognized Cause (Unknown.)";
  return causes[static_cast<size_t>(cause)];
}

// The exception's own message as a 256-character buffer holds it: at most
// 255 bytes, never cutting a UTF-8 sequence in two.
std::string OwnMessage(const CException& exception) {
  // If a two-byte character begins at the 255th byte, the text ends after 254 bytes.
  constexpr size_t kLimit = 255;
  return platform::FirstBytes(exception.GetErrorMessage(), kLimit);
}

// The heading points to a string literal and needs no owner. The detail is built for each
// exception and stays empty for kinds that have nothing to add.
struct SExplanation {
  const char* heading;
  std::string detail;
};

// The kind decides which class the exception is cast to, with no check at run time, so GetKind
// must name the real class. A new kind that carries data needs its own case and cast.
SExplanation Explain(const CException& exception) {
  switch (exception.GetKind()) {
    case CException::Kind::Archive:
      return {"Archive Exception:",
              CauseLine(kArchiveCauses,
                        static_cast<const platform::CArchiveException&>(exception).m_cause)};
    case CException::Kind::Dao: {
      // A reference into the exception, which outlives the formatting, so the C strings taken from
      // it stay valid.
      const auto& info = static_cast<const platform::CDaoException&>(exception).m_pErrorInfo;
      return {"Dao Exception:",
              platform::Format("Error Code:\t %d \r\nHlpFile:\t\t %s \r\nHlpContext:\t %d \r\n"
                               "Application:\t %s \r\n",
                               info.m_lErrorCode, info.m_strHelpFile.c_str(),
                               info.m_lHelpContext, info.m_strSource.c_str())};
    }
    case CException::Kind::Database: return {"DB Exception:", {}};
    case CException::Kind::File:
      return {"File Exception:",
              CauseLine(kFileCauses,
                        static_cast<const platform::CFileException&>(exception).m_cause)};
    case CException::Kind::Internet: return {"Internet Exception:", {}};
    case CException::Kind::Memory: return {"Memory Exception:", {}};
    case CException::Kind::NotSupported: return {"Not Supported Exception:", {}};
    case CException::Kind::Ole:
      return {"Ole Exception:",
              platform::Format("SCODE = %d",
                               static_cast<const platform::COleException&>(exception).m_sc)};
    case CException::Kind::OleDispatch: {
      const auto& dispatch = static_cast<const platform::COleDispatchException&>(exception);
      return {"Ole Dispatch Exception:",
              platform::Format("IDispatchErr:\t %d \r\nHlpFile:\t\t %s \r\nHlpContext:\t %dv \r\n"
                               "Application:\t %s \r\n",
                               dispatch.m_wCode, dispatch.m_strHelpFile.c_str(),
                               static_cast<int32_t>(dispatch.m_dwHelpContext),
                               dispatch.m_strSource.c_str())};
    }
    case CException::Kind::Resource: return {"Resource Exception:", {}};
    case CException::Kind::User: return {"User Exception:", {}};
    case CException::Kind::Other: break;
  }
  // Reached by Kind::Other and by a value that no case names.
  return {"Unknown Exception", {}};
}

}  // namespace

void BuildExceptionMessage(const CException& exception, std::string& text,
                           uint32_t* helpContext) {
  // Callers that have no use for the help context pass null.
  if (helpContext) *helpContext = exception.GetHelpContext();
  SExplanation explanation = Explain(exception);
  // A file error reads "File Exception:", an empty line, its message, two empty lines and the
  // cause. Without a detail the text ends in the line breaks.
  text = std::string(explanation.heading) + "\r\n\r\n" + OwnMessage(exception) + "\r\n\r\n\r\n" +
         explanation.detail;
}

// The help context has no help system to open here; only the text is shown.
// A database error inside a unit of work that gathers its failures fails
// that unit, which says why once.
void ShowExceptionMessage(const CException& exception) {
  std::string text;
  // Built before the scope is asked, because the scope may keep this text as its reason.
  BuildExceptionMessage(exception, text, nullptr);
  // The kind is tested first because Take counts a failure: asked about a file error, it would
  // fail the unit of work and hide the box.
  if (exception.GetKind() == CException::Kind::Dao && CTavrixFailedWrites::Take(text)) return;
  platform::ShowMessage(text, {}, platform::MB_OK);
}
