// The file a downloaded reply is saved to before it is read as a file:
// "tavrix_from_stream.txt" in the common data folder.
#pragma once

#include <string>

inline constexpr char kFromStreamFileName[] = "tavrix_from_stream.txt";

// Replaces the stream file with the text and gives its path in `path`; with
// `repairLineBreaks` set and a text holding neither CR nor LF, every doubled
// quote is first split into quote, CR LF, quote (a reply whose line breaks
// were lost). 1 when written, 0 when it cannot be.
int SaveStreamToFile(std::string& path, const std::string& text, int repairLineBreaks);
