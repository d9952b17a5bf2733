// The control characters that frame real-time data.
#pragma once

namespace comm_control {

inline constexpr char SOH = 0x01;
inline constexpr char STX = 0x02;
inline constexpr char ETX = 0x03;
inline constexpr char EOT = 0x04;
inline constexpr char TAB = 0x09;
inline constexpr char LF = 0x0A;
inline constexpr char VT = 0x0B;
inline constexpr char CR = 0x0D;
inline constexpr char SO = 0x0E;
inline constexpr char SYN = 0x16;
inline constexpr char ETB = 0x17;

}  // namespace comm_control
