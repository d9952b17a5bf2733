// Opening an address as the desktop's "open" does (a web page, a new mail
// message for a "mailto:" address), asked for by core code: the program
// installs the desktop's opener; without one nothing opens.
#pragma once

#include <functional>
#include <string>

namespace platform {

// True when the address was handed to a program that opens it.
using AddressOpener = std::function<bool(const std::string& address)>;

// Returns the opener it replaces.
AddressOpener InstallAddressOpener(AddressOpener opener);
bool OpenAddress(const std::string& address);

}  // namespace platform
