// Runs work on a thread whose stack is far too small for one call frame per
// element of a long chain, so a test shows that the work does not recurse.
#pragma once

#include <cstddef>
#include <functional>

namespace testing_support {

void RunOnSmallStack(const std::function<void()>& work, size_t stackBytes = 256 * 1024);

}  // namespace testing_support
