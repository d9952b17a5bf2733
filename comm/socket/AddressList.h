// The entries of a port's output address list.
#pragma once

#include <string>
#include <vector>

namespace comm {

// Split at every ";" and ","; each entry trimmed, empty ones skipped.
std::vector<std::string> SplitAddressList(const std::string& list);

}  // namespace comm
