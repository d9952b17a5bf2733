// The control numbers of the port configuration dialog (4011) and of the
// internet settings dialog (4013).
#pragma once

namespace port_config_ids {

// The numbers have to match the dialog templates, and two controls of one dialog must not share a
// number. They don't run in ascending order, so search the whole list before adding one.
inline constexpr int kTemplate = 4011;
inline constexpr int kSizeFrame = 5089;
inline constexpr int kPlacement = 5090;
inline constexpr int kName = 5012;
inline constexpr int kPortType = 5013;
inline constexpr int kEnableRx = 5073;
inline constexpr int kEnableTx = 5087;
inline constexpr int kProtocol = 5064;
inline constexpr int kMaxTransLength = 5065;

// COM
inline constexpr int kComFrame = 5091;
// When the port configuration refuses an entry, it names the control to focus by one of these
// numbers: kComPort for a bad COM number, kTabSize for a tab size that is no integer.
inline constexpr int kComPort = 5014;
inline constexpr int kBaud = 5015;
// The three parity numbers are consecutive and follow the radio index kept in the fields, where 1
// is Even and 2 is Odd, so Odd is 5016 + 2 = 5018.
inline constexpr int kParityNone = 5016;
inline constexpr int kParityEven = 5017;
inline constexpr int kParityOdd = 5018;
// Radio index 0 stands for eight bits and 1 for seven, so the control number rises while the bit
// count falls.
inline constexpr int kDataBits8 = 5022;
inline constexpr int kDataBits7 = 5023;
inline constexpr int kStopBits1 = 5139;
inline constexpr int kStopBits2 = 5140;
inline constexpr int kCommEventTitle = 5032;
// Consecutive, in the order of the m_commEvents entries: entry 2, RLSD, has control 5024 + 2 =
// 5026.
inline constexpr int kCtsTrans = 5024;  // then DSR 5025, RLSD 5026, RING 5027
// IPX
inline constexpr int kIpxFrame = 5093;
inline constexpr int kIpxSocket = 5033;
// File
inline constexpr int kFileFrame = 5103;
inline constexpr int kOutPath = 5102;
inline constexpr int kOutPathBrowse = 5112;
inline constexpr int kInPath = 5095;
inline constexpr int kInPathBrowse = 5096;
inline constexpr int kReadInterval = 5086;
inline constexpr int kReadIntervalSpin = 5092;
inline constexpr int kInternet = 5123;
inline constexpr int kTextMode = 5078;
inline constexpr int kLineLength = 5081;
inline constexpr int kLineLengthSpin = 5082;
inline constexpr int kTabSize = 5079;
inline constexpr int kTabSizeSpin = 5080;
// UDP, TCP
inline constexpr int kUdpFrame = 5099;
inline constexpr int kUdpPort = 5034;
inline constexpr int kTcpFrame = 5120;
inline constexpr int kTcpPort = 5036;
inline constexpr int kTcpDestinations = 5137;
// DDE
inline constexpr int kDdeFrame = 5114;
inline constexpr int kDdeServer = 5105;
inline constexpr int kDdeServerBrowse = 5113;
inline constexpr int kDdeTopic = 5107;
inline constexpr int kDdeTopicBrowse = 5115;
inline constexpr int kDdeItems = 5111;
inline constexpr int kDdeItemEntry = 5109;
inline constexpr int kDdeAddItem = 5110;
inline constexpr int kDdeFieldLength = 5117;
inline constexpr int kDdeJustification = 5119;
// HTTP
inline constexpr int kHttpFrame = 5116;
inline constexpr int kHttpPort = 5035;
inline constexpr int kHttpDestinations = 5133;

// Internet settings (4013).
inline constexpr int kFtpTemplate = 4013;
inline constexpr int kFtpInUser = 5125;
inline constexpr int kFtpInPassword = 5126;
inline constexpr int kFtpOutUser = 5128;
inline constexpr int kFtpOutPassword = 5129;

}  // namespace port_config_ids
