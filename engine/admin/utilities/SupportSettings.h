// The support file server and mail address, in the settings section
// "Preferences": "Support FTP Address" (an ftp:// or ftps:// address; none is
// built in), "Support FTP User" ("tavrix" when absent), "Support FTP
// Password" (kept sealed, see platform/net/ProtectedSecret.h; no default)
// and "Support Mail Address". The password is never shown or written out in
// the clear: one an administrator typed into the settings file in the clear
// is sealed in place at its first use.
#pragma once

#include <string>

class CTavrixSupportSettings {
 public:
  static constexpr char kAddress[] = "Support FTP Address";
  static constexpr char kUserName[] = "Support FTP User";
  static constexpr char kPassword[] = "Support FTP Password";
  static constexpr char kMailAddress[] = "Support Mail Address";
  static constexpr char kDefaultUserName[] = "tavrix";

  static std::string GetAddress();
  static std::string GetUserName();
  // The clear password for the login; "" when none is set or the sealed one
  // does not open.
  static std::string GetPassword();
  // Stores the password sealed; 1 when stored.
  static int SetPassword(const std::string& password);
  static std::string GetMailAddress();

 private:
  static std::string Read(const char* name, const std::string& fallback = {});
};
