/*
 * Reads the support server and mail settings from the preferences and keeps the password sealed
 * there. GetPassword is more than a getter: a password found in the clear is written back through
 * SetPassword.
 */
#include "engine/admin/utilities/SupportSettings.h"

#include "engine/foundation/settings/VxRegistry.h"
#include "platform/net/ProtectedSecret.h"

std::string CTavrixSupportSettings::Read(const char* name, const std::string& fallback) {
  std::string value = fallback;
  CVxRegistry::GetIniString(CVxRegistry::kSectionPreferences, name, value, "");
  return value;
}

std::string CTavrixSupportSettings::GetAddress() { return Read(kAddress); }

std::string CTavrixSupportSettings::GetUserName() { return Read(kUserName, kDefaultUserName); }

std::string CTavrixSupportSettings::GetPassword() {
  const std::string stored = Read(kPassword);
  if (stored.empty()) return {};
  std::string password;
  if (platform::UnprotectSecret(stored, password)) return password;
  // A sealed password that does not open must stop here; taken for clear text, it would be sealed
  // a second time and sent as the login.
  if (platform::IsProtectedSecret(stored)) return {};
  SetPassword(stored);
  return stored;
}

int CTavrixSupportSettings::SetPassword(const std::string& password) {
  const std::string sealed = platform::ProtectSecret(password);
  // Nothing is written when sealing fails, so the stored setting stays as it was.
  if (sealed.empty()) return 0;
  return CVxRegistry::SetRegistryString(CVxRegistry::kSectionPreferences, kPassword, sealed) ? 1 : 0;
}

std::string CTavrixSupportSettings::GetMailAddress() { return Read(kMailAddress); }
