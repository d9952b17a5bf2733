// The work of the Import Competition dialog that needs no window: the import
// folder, the files offered, the route a file type takes, the messages of a
// native import, and the ".bak" name an imported file gets.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/interchange/ImportExportFile.h"

// The folder of "Import Competition Folder", ending in a separator; when the
// setting is empty, "Application Path", which is then stored as the setting.
std::string LoadImportCompetitionFolder();
// The folder as the setting keeps it: a separator added when missing.
std::string WithTrailingSeparator(const std::string& folder);

// The names of the folder's files (not folders) with the extension (case
// ignored), sorted.
std::vector<std::string> ListImportFiles(const std::filesystem::path& folder, const std::string& extension);

// How a file of a type is imported: the application's native import (the
// first format, or a name holding "TAVRIX PBP"), its XML import (a name
// holding "XML") or the format object's own.
enum class ETavrixImportRoute { kNative, kXml, kFormat };
ETavrixImportRoute ImportRouteOf(int formatIndex, const std::string& formatName);

// The message after a native import: its result is the new game's id, 1 for
// a season-to-date file that added nothing, minus the number of games added,
// or 0 on failure; a packed file adds the rebuild note.
std::string NativeImportMessage(const std::string& path, int result, eTavrixFileFormat kind);

// Appends ".bak" to an imported file's name; an older file of that name goes
// to the trash first. A file error leaves the file as it was.
void MarkFileImported(const std::filesystem::path& file);
