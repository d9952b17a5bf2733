#include "platform/sys/SystemError.h"

#include <clocale>
#include <cstring>
#include <locale.h>

#include "platform/text/Text.h"

namespace platform {
namespace {

constexpr size_t kMaxErrorTextCharacters = 1000;

// The locale of the user's environment, or 0 when it cannot be loaded.
locale_t UserLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(nullptr));
  return locale;
}

}  // namespace

std::string GetSystemErrorText(int errorCode) {
  const char* untranslated = strerrordesc_np(errorCode);
  if (untranslated == nullptr) return {};
  const locale_t locale = UserLocale();
  const char* text = locale ? strerror_l(errorCode, locale) : untranslated;
  return FirstCharacters(text, kMaxErrorTextCharacters);
}

}  // namespace platform
