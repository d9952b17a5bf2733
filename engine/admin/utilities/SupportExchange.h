// The exchange of a season with the support file server: Submit puts the
// season folder's files into "/tavrix/debug/<sport code>/<season>/" for
// support to look into; Retrieve brings back a season support put there,
// after a backup of the local season. Both tell their progress on the
// window's status line and end with "Completed", or "Error Occurred" and the
// message. The mail to support opens as a "mailto:" address through the
// desktop's opener.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/admin/utilities/UtilitiesWindow.h"
#include "platform/net/FtpConnection.h"

class CTavrixSupportExchange {
 public:
  using SeasonBackup = std::function<int(const std::string& season)>;

  explicit CTavrixSupportExchange(ITavrixUtilitiesWindow& window) : m_window(window) {}

  void Submit(const std::string& season);
  // `backup` backs the local season up first; when it fails nothing else
  // is done.
  void Retrieve(const std::string& season, const SeasonBackup& backup);

  // A logged-in connection to the support file server, or none after the
  // reason was shown.
  std::unique_ptr<platform::CFtpConnection> ConnectToSupportFtp();
  // True when the season has a folder on the server; the current folder is
  // kept.
  bool VerifySeasonDirExists(platform::CFtpConnection* connection, const std::string& season);
  // Ends the connection; a message is shown, the status being "Error
  // Occurred".
  void CleanUpFromFtp(std::unique_ptr<platform::CFtpConnection>& connection, const std::string& message);

 private:
  static std::string SportFolder(const std::string& season);
  // Downloads the current folder's plain files into the season folder; the
  // number downloaded, and in `listed` whether the listing held anything.
  int DownloadFiles(platform::CFtpConnection& connection, const std::string& season, bool& listed);
  void OpenMail(const std::string& subject);

  ITavrixUtilitiesWindow& m_window;
};
