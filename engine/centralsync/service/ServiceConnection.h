// Whether the central service can be reached before a request is sent.
#pragma once

#include <string>

// Opens and closes a TCP connection to the host and port of an http or https
// address: TRUE when it is made within kServiceConnectTimeoutMs.
int HaveInternetAndIsapiConnection(const std::string& address);

inline constexpr int kServiceConnectTimeoutMs = 5000;
