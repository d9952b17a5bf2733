// Socket error codes as the port users know them: the Winsock numbers
// (10061 for a refused connection), mapped from errno in one table.
#pragma once

namespace comm {

inline constexpr int WSAEINTR = 10004;
inline constexpr int WSAECONNREFUSED = 10061;
inline constexpr int WSAHOST_NOT_FOUND = 11001;

// The Winsock number of an errno value; an errno the table lacks keeps its
// own number, and 0 stays 0.
int WinsockErrorFromErrno(int error);

}  // namespace comm
