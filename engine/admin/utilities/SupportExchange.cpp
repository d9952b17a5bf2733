/*
 * Moves a season's files between the local season folder and the support server over FTP. Submit
 * and Retrieve both get a connection from ConnectToSupportFtp, ask VerifySeasonDirExists about the
 * remote folder, and leave through CleanUpFromFtp when a step before the transfer fails. Submit
 * needs the remote folder to be absent and creates it; Retrieve needs it to be there, and replaces
 * the local files only after a backup. The connection's current folder is shared state: uploads,
 * downloads and listings work relative to it, so it has to be set before they run.
 */
#include "engine/admin/utilities/SupportExchange.h"

#include "engine/admin/utilities/SupportSettings.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/utilities/DBUtilities.h"
#include "engine/foundation/files/FileManager.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/opengame/OpenGameSeason.h"
#include "platform/net/MailAddress.h"
#include "platform/sys/FileSearch.h"
#include "platform/ui/AddressOpener.h"
#include "platform/ui/Prompt.h"

namespace fs = std::filesystem;
using platform::CFtpConnection;

namespace {

constexpr char kDebugRoot[] = "/tavrix/debug/";
constexpr char kSportFolderMissing[] = "Invalid FTP Debug Sport Code Directory";
constexpr char kNothingRetrieved[] = "No Files were retrieved from FTP site!";

// Closes the season's database while its files are sent or replaced, and
// opens it again afterwards when asked to.
class CSeasonClosed {
 public:
  // Closes the database only when this very season is the open one; another open season is left
  // alone, and the destructor then has nothing to reopen.
  CSeasonClosed(const std::string& season, bool reopen)
      : m_sSeason(season),
        m_bWasOpen(GTavrixSeasonDBClient::IsSeasonOpen() && GTavrixSeasonDBClient::GetOpenSeasonName() == season),
        m_bReopen(reopen) {
    if (m_bWasOpen) GTavrixSeasonDBClient::CloseSeason();
  }
  ~CSeasonClosed() {
    if (m_bWasOpen && m_bReopen)
      GTavrixSeasonDBClient::OpenSeason(m_sSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  }
  // A copy would run the destructor twice and so open the season twice.
  CSeasonClosed(const CSeasonClosed&) = delete;
  CSeasonClosed& operator=(const CSeasonClosed&) = delete;

 private:
  std::string m_sSeason;
  bool m_bWasOpen;
  bool m_bReopen;
};

}  // namespace

// The result has no slash at its end, so Retrieve adds one before the season name.
std::string CTavrixSupportExchange::SportFolder(const std::string& season) {
  return kDebugRoot + GTavrixNameGenerator::GetSportCode(season);
}

std::unique_ptr<CFtpConnection> CTavrixSupportExchange::ConnectToSupportFtp() {
  const std::string address = CTavrixSupportSettings::GetAddress();
  // An empty or malformed address ends here, before the user name and password are read.
  if (!CFtpConnection::IsFtpAddress(address)) {
    platform::ShowMessage("invalid url");
    return nullptr;
  }
  auto connection =
      std::make_unique<CFtpConnection>(CTavrixSupportSettings::GetUserName(), CTavrixSupportSettings::GetPassword());
  // The reason has to be taken from the connection before it is destroyed on return; the long text
  // only stands in when the connection gives none.
  if (connection->Open(address)) return connection;
  const std::string reason = connection->GetErrorText();
  platform::ShowMessage(!reason.empty() ? reason
                                        : "An exception occurred when attempting to create an FTP connection.\r\n"
                                          "  Please check your internet configuration and make sure your environment\r\n"
                                          " is set up with WININET.DLL in the path.");
  return nullptr;
}

bool CTavrixSupportExchange::VerifySeasonDirExists(CFtpConnection* connection, const std::string& season) {
  if (!connection) {
    platform::ShowMessage("Invalid FTP pointer");
    return false;
  }
  // The caller's folder is remembered because the listing needs the sport folder to be current; it
  // is set back before the answer is returned.
  const std::string previous = connection->GetCurrentDirectory();
  if (!connection->SetCurrentDirectory(SportFolder(season))) {
    platform::ShowMessage(kSportFolderMissing);
    return false;
  }
  std::vector<platform::SFtpEntry> entries;
  bool found = false;
  // Only a folder whose name matches exactly, case included, counts. A listing that fails gives
  // the same answer as a missing season.
  if (connection->List(entries))
    for (const platform::SFtpEntry& entry : entries) found = found || (entry.m_bFolder && entry.m_sName == season);
  connection->SetCurrentDirectory(previous);
  return found;
}

void CTavrixSupportExchange::CleanUpFromFtp(std::unique_ptr<CFtpConnection>& connection, const std::string& message) {
  // The connection goes first, so that it is not held open while the message waits for the user.
  // The caller's pointer is null afterwards, so callers return at once. With an empty message the
  // status line stays as it was.
  connection.reset();
  if (message.empty()) return;
  m_window.SetTransferStatus("Error Occurred");
  platform::ShowMessage(message);
}

void CTavrixSupportExchange::OpenMail(const std::string& subject) {
  platform::OpenAddress(platform::MailtoAddress(CTavrixSupportSettings::GetMailAddress(), subject));
}

void CTavrixSupportExchange::Submit(const std::string& season) {
  std::unique_ptr<CFtpConnection> connection = ConnectToSupportFtp();
  if (!connection) return;
  if (VerifySeasonDirExists(connection.get(), season)) {
    CleanUpFromFtp(connection,
                   "This season already exists on the FTP site.  Either rename the season and try again or contact "
                   "Corvalen to have the season removed!");
    return;
  }
  // VerifySeasonDirExists has put the former folder back, so the sport folder must be made current
  // again: CreateDirectory and the change into the season below both use the bare season name.
  if (!connection->SetCurrentDirectory(SportFolder(season))) return CleanUpFromFtp(connection, kSportFolderMissing);
  // Compacting comes before the remote folder is created, so a failure here leaves nothing on the
  // server that would block the next Submit.
  if (!CTavrixDBUtilities().RepairCompact(season)) return CleanUpFromFtp(connection, "Failed to Compact database");
  if (!connection->CreateDirectory(season))
    return CleanUpFromFtp(connection, "Failed to create season directory for upload!");
  if (!connection->SetCurrentDirectory(season)) return CleanUpFromFtp(connection, "Couldn't set current ftp directory!");

  int sent = 0;
  {
    // The block limits how long the season is closed: it covers the sending of the files, and the
    // season is open again before the mail is opened.
    const CSeasonClosed closed(season, true);
    for (const fs::path& file : platform::FindFiles(GTavrixNameGenerator::GetSeasonPath(season), "*")) {
      const std::string name = file.filename().string();
      m_window.SetTransferStatus(name);
      // A file that fails is reported and the loop goes on with the next one; only files that
      // arrived are counted.
      if (connection->PutFile(file, name))
        ++sent;
      else
        platform::ShowMessage(connection->GetErrorText());
    }
  }
  // One file sent is enough for the mail; with none sent, support has nothing to look at.
  if (sent > 0) OpenMail("Debug Season " + season);
  m_window.SetTransferStatus("Completed");
}

// The count and `listed` answer different questions. A listing of ".", ".." and one sub-folder
// gives 0 files but `listed` true, so Retrieve does not connect a second time; a listing of only
// "." and ".." leaves it false.
int CTavrixSupportExchange::DownloadFiles(CFtpConnection& connection, const std::string& season, bool& listed) {
  std::vector<platform::SFtpEntry> entries;
  connection.List(entries);
  const fs::path folder = GTavrixNameGenerator::GetSeasonPath(season);
  int got = 0;
  listed = false;
  for (const platform::SFtpEntry& entry : entries) {
    if (entry.m_sName == "." || entry.m_sName == "..") continue;
    // Set before the folder test and the download, so that sub-folders and files that fail also
    // count as something listed.
    listed = true;
    if (entry.m_bFolder) continue;
    m_window.SetTransferStatus(entry.m_sName);
    // A name that is no plain file name would land outside the season.
    if (platform::IsPlainFtpName(entry.m_sName) && connection.GetFile(entry.m_sName, folder / entry.m_sName))
      ++got;
    else
      platform::ShowMessage("Couldn't download " + entry.m_sName);
  }
  return got;
}

void CTavrixSupportExchange::Retrieve(const std::string& season, const SeasonBackup& backup) {
  const ITavrixOpenGameSeason& game = ITavrixOpenGameSeason::Get();
  // Only the season being retrieved matters here; a different open season does not stop the
  // download.
  if (game.IsCompOpen() && game.GetOpenSeason() == season) {
    platform::ShowMessage("Can not download into a season that is currently open!");
    return;
  }
  std::unique_ptr<CFtpConnection> connection = ConnectToSupportFtp();
  if (!connection) return;
  if (!VerifySeasonDirExists(connection.get(), season))
    return CleanUpFromFtp(connection, "This season does not exist on the FTP site.");
  // The full path starts at the server's root, so the second connection below can use it as well,
  // whatever folder it starts in.
  const std::string remote = SportFolder(season) + "/" + season;
  if (!connection->SetCurrentDirectory(remote))
    return CleanUpFromFtp(connection, "Couldn't set current directory to be in the current season!");

  m_window.SetTransferStatus("backing up");
  // Without a backup the files deleted below could not be had again.
  if (!backup(season)) return CleanUpFromFtp(connection, "The season was not backed up, so nothing was downloaded.");
  // Closed after the backup and before the deletion, since the files of an open database cannot be
  // replaced reliably. With false the season stays closed on each way out from here, after a
  // failure as well as after success.
  const CSeasonClosed closed(season, false);
  if (!CTavrixFileManager().QelDeleteDirectoryFiles(GTavrixNameGenerator::GetSeasonPath(season),
                                                    CTavrixFileManager::FOF_NOCONFIRMATION, 0))
    return CleanUpFromFtp(connection, "Failed to remove all files from current season directory before downloading");

  bool listed = false;
  // Not a constant, because the second attempt below replaces it; nothing is lost by that, as an
  // empty listing means the first count was 0.
  int got = DownloadFiles(*connection, season, listed);
  if (!listed) {
    // Some servers answer a first listing empty: a second connection tries again.
    std::unique_ptr<CFtpConnection> second = ConnectToSupportFtp();
    // A new connection does not inherit the first one's current folder, so it is set again before
    // listing.
    if (!second || !second->SetCurrentDirectory(remote)) {
      platform::ShowMessage(kNothingRetrieved);
      m_window.SetTransferStatus("Completed");
      return;
    }
    got = DownloadFiles(*second, season, listed);
  }
  // Support is asked to remove the season only when at least one file arrived; otherwise the
  // server may hold the only copy of those files.
  if (got > 0) {
    if (platform::ShowMessage("Do you wish to contact Tavrix to have the season removed from the FTP site?", {},
                              platform::MB_YESNO) == platform::IDYES)
      OpenMail("Successfully downloaded, please remove " + season);
  } else {
    platform::ShowMessage(kNothingRetrieved);
  }
  m_window.SetTransferStatus("Completed");
}
