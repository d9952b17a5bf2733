/*
 * Holds one set of competition formats and gives access to them by index. The index is the
 * position in the factory's list and stays valid for the object's life, since the list is filled
 * once in the constructor. Lookups outside the list give an empty string or 0.
 */
#include "engine/interchange/competition/ImportFormats.h"

#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "platform/text/Text.h"

CTavrixImportFormats::CTavrixImportFormats() {
  CTavrixApp* app = GTavrixAppClient::GetApp();
  if (CTavrixFFFactory* factory = app ? app->GetFactoryPtr() : nullptr) {
    factory->AllNewFileFormatsComp(m_formats);
  } else {
    // The formats are used after this temporary factory is gone; the destructor frees them the
    // same way as those of the application's factory.
    CTavrixFFFactory().AllNewFileFormatsComp(m_formats);
  }
}

CTavrixImportFormats::~CTavrixImportFormats() { CTavrixFFFactory::DeleteFileFormats(m_formats); }

std::string CTavrixImportFormats::Name(int index) const {
  return Valid(index) ? m_formats[static_cast<size_t>(index)]->GetFFName() : std::string();
}

std::string CTavrixImportFormats::Extension(int index) const {
  return Valid(index) ? m_formats[static_cast<size_t>(index)]->GetFileExt() : std::string();
}

std::vector<std::pair<std::string, int>> CTavrixImportFormats::Entries() const {
  std::vector<std::pair<std::string, int>> entries;
  for (int index = 0; index < Count(); ++index) {
    if (!Valid(index)) continue;
    const std::string name = Name(index);
    // Left out of the list but not of the numbering: with "MLB" at index 1, the entries carry 0
    // and 2.
    if (name == "MLB" || name == "MaxPreps") continue;
    entries.emplace_back(platform::Format("%s (*.%s)", name.c_str(), Extension(index).c_str()), index);
  }
  return entries;
}

int CTavrixImportFormats::ImportCompetitionFile(int index, const std::string& path, const std::string& season) {
  return Valid(index) ? m_formats[static_cast<size_t>(index)]->ImportCompetitionFile(path, season) : 0;
}
