/*
 * Turns the settings into lines of text and reads them back, with the password passing through the
 * platform's sealing both ways. Write and Read must use the same names, since Read skips a name it
 * does not know.
 */
#include "webcast/component/WebCastSettings.h"

#include <charconv>
#include <sstream>

#include "platform/net/ProtectedSecret.h"

namespace {

// The field changes just when the entire text is a number that fits its type: "15000" is taken,
// while "", "15000x" and an overflowing value keep the old one.
template <typename T>
void ReadNumber(const std::string& text, T& field) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc() && end == text.data() + text.size()) field = value;
}

}  // namespace

// An empty password is written as an empty value rather than sealed, and Read takes that as no
// password instead of a failure.
std::string SWebCastSettings::Write() const {
  std::ostringstream out;
  out << "SeasonDBPath=" << m_sSeasonDBPath << "\nUploadURL=" << m_sUploadURL << "\nUserName=" << m_sUserName
      << "\nPassword=" << (m_sPassword.empty() ? std::string() : platform::ProtectSecret(m_sPassword))
      << "\nPort=" << m_nPort << "\nRefreshTime=" << m_nRefreshTime << "\nEnable=" << m_nEnable
      << "\nLog=" << m_bLog << "\nOutputs=" << m_nOutputs << "\nVentoraEnabled=" << m_bVentoraEnabled << "\n";
  return out.str();
}

bool SWebCastSettings::Read(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  bool unsealed = true;
  while (std::getline(in, line)) {
    // Splitting at the first '=' lets a value contain more of them: "UploadURL=/a=b" gives the
    // value "/a=b". A line without '=' is skipped.
    const size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = line.substr(0, equals), value = line.substr(equals + 1);
    if (name == "SeasonDBPath") m_sSeasonDBPath = value;
    else if (name == "UploadURL") m_sUploadURL = value;
    else if (name == "UserName") m_sUserName = value;
    else if (name == "Password") {
      m_sPassword.clear();
      // A password that cannot be unsealed does not stop the loop, so the remaining settings are
      // still read and just the result reports it.
      if (!value.empty() && !platform::UnprotectSecret(value, m_sPassword)) unsealed = false;
    } else if (name == "Port") ReadNumber(value, m_nPort);
    else if (name == "RefreshTime") ReadNumber(value, m_nRefreshTime);
    else if (name == "Enable") ReadNumber(value, m_nEnable);
    else if (name == "Log") ReadNumber(value, m_bLog);
    else if (name == "Outputs") ReadNumber(value, m_nOutputs);
    else if (name == "VentoraEnabled") ReadNumber(value, m_bVentoraEnabled);
  }
  return unsealed;
}
