// The program's version, shown in the About box; keep it equal to the
// project version in the top-level CMakeLists.txt.
#pragma once

inline constexpr const char kTavrixProgramVersion[] = "1.0.0";
