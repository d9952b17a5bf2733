// The program's version text: shown in the About boxes, written in the header
// of the native files, the reports' keyword meta line and the chart
// generator's game document. The top-level CMakeLists.txt reads its project
// version from this line, so there is one place to change.
#pragma once

inline constexpr const char kTavrixProgramVersion[] = "5.10.0.0";
