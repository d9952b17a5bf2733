// Enhanced-RTD packets written out by hand from their layout, for the tests
// that send and parse them: SYN, the sequence digit, seven zeros, SOH, the
// three-digit type, the payload, EOT, the checksum digits and ETB.
#pragma once

#include <string>

namespace testing_comm {

std::string ErtdPacket(int type, const std::string& payload, int seq = 0, bool lowerCaseChecksum = false);

}  // namespace testing_comm
