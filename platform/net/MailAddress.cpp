/*
 * Builds a mailto address by percent-encoding the recipient and the subject byte by byte.
 */
#include "platform/net/MailAddress.h"

namespace platform {

namespace {

std::string PercentEncode(const std::string& text, const std::string& kept) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const unsigned char c : text) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~' || kept.find(static_cast<char>(c)) != std::string::npos;
    if (plain) {
      encoded += static_cast<char>(c);
    } else {
      // The high and low four bits each pick a hexadecimal digit: a space (0x20) becomes "%20".
      // Because c is unsigned, bytes above 0x7F also give indexes from 0 to 15.
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 0xF];
    }
  }
  return encoded;
}

}  // namespace

std::string MailtoAddress(const std::string& recipient, const std::string& subject) {
  return "mailto:" + PercentEncode(recipient, "@") + "?subject=" + PercentEncode(subject, "");
}

}  // namespace platform
