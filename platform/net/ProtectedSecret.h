// Passwords kept in settings files, never in the clear: each is sealed with
// AES-256-GCM under this installation's key, 32 random bytes in the file
// ".secret.key" of the data root that only its owner may read or write (made
// on first use). A sealed text is "sealed:" and the hexadecimal digits of the
// nonce, the cipher text and the tag.
#pragma once

#include <string>

namespace platform {

// The sealed text; "" when the key cannot be read or made.
std::string ProtectSecret(const std::string& clear);
// True when the text has the sealed form (whether or not it opens).
bool IsProtectedSecret(const std::string& text);
// The clear text of a sealed one; false when it is not sealed, was sealed
// under another key, or was altered.
bool UnprotectSecret(const std::string& sealed, std::string& clear);

}  // namespace platform
