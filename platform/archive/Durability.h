// Whether file and database writes wait for the disk. They always do in the
// program. A test run may leave the waits out (environment variable
// VX_UNSYNCED_WRITES=1, which the build's test registration sets): a test's
// files are thrown away, and a killed process loses nothing the kernel
// already holds; only a power cut, which no test makes, would tell.
#pragma once

namespace platform {

bool WritesWaitForDisk();

}  // namespace platform
