// A "mailto:" address for a new mail message, each part percent-encoded
// (letters, digits and "-._~" kept; "@" kept in the recipient), so no text
// adds a header or a recipient of its own.
#pragma once

#include <string>

namespace platform {

std::string MailtoAddress(const std::string& recipient, const std::string& subject);

}  // namespace platform
