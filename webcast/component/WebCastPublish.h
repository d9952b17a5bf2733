// A publishing pass of the local webcast: the game document written as XML,
// or as one HTML page of the native play-by-play in tree order, into the
// upload folder: the folder UploadURL names as a path or a file: URL, else
// the common data folder. The file is replaced atomically.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {
class CXmlDocument;
}

// The folder of the upload address; empty for an address of another kind.
std::filesystem::path LocalUploadFolder(const std::string& uploadUrl);
// The common data folder, where the webcast log lives too.
std::filesystem::path CommonDataFolder();
// The page of the document: its native texts, escaped, UTF-8.
std::string RenderWebCastPage(const platform::CXmlDocument& document);
// Writes the document (as XML when asXml, else as the page) into the folder
// as fileName (empty: "webcast.xml" or "webcast.html"); false when it cannot.
bool PublishLocalWebCast(const platform::CXmlDocument& document, bool asXml, const std::filesystem::path& folder,
                         const std::string& fileName);
