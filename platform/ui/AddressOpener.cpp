/*
 * Holds one process-wide opener, empty at first; OpenAddress calls it directly and returns false
 * while it is empty.
 */
#include "platform/ui/AddressOpener.h"

#include <utility>

namespace platform {

namespace {

AddressOpener& Installed() {
  static AddressOpener opener;
  return opener;
}

}  // namespace

AddressOpener InstallAddressOpener(AddressOpener opener) { return std::exchange(Installed(), std::move(opener)); }

bool OpenAddress(const std::string& address) { return Installed() && Installed()(address); }

}  // namespace platform
