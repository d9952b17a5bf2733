/*
 * Holds the identity of one file format and its way to disk. The constructor settles name,
 * extension and definition path from a single string, InitFF then loads the sections of the
 * definition at that path, and both WriteFile overloads end in WriteBytes, which needs an export
 * path set beforehand. The competition calls at the end are defaults for derived formats.
 */
#include "engine/interchange/formats/FF.h"

#include "engine/interchange/InterchangeFile.h"
#include "engine/interchange/formats/FFSection.h"
#include "platform/error/Exception.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/Prompt.h"

namespace {

// Every text key of a definition is read through a 256-byte buffer.
constexpr size_t kMaxKeyChars = 255;

std::string ReadKey(const std::string& path, const char* section, const char* key) {
  return platform::IniFile(path).GetString(section, key, "", kMaxKeyChars);
}

}  // namespace

// The extension is looked for anywhere in the name and .ffr is tested first, so a path holding
// both .ffr and .ffc is read as a roster definition.
CTavrixFF::CTavrixFF(const std::string& name) {
  if (name.empty()) {
    m_sFFName = kNativeName;
    m_sFileExt = "ros";
  } else if (name == "txt") {
    m_sFFName = kNativeName;
    m_sFileExt = "txt";
  } else if (name.find(".ffr") != std::string::npos) {
    m_sFFFileName = name;
    m_sFFName = ReadKey(name, "FILE FORMAT", "name");
    m_sFileExt = ReadKey(name, "FILE FORMAT", "ext");
  } else if (name.find(".ffc") != std::string::npos) {
    m_sFFFileName = name;
    const platform::IniFile definition(name);
    constexpr char kItem[] = "ITEM 0000";
    m_sFFName = definition.GetString(kItem, "sName", m_sFFName, kMaxKeyChars);
    m_sFileExt = definition.GetString(kItem, "sExt", m_sFileExt, kMaxKeyChars);
    const std::string fileType = definition.GetString(kItem, "sFileType", "", kMaxKeyChars);
    // The position in this list is the stored value, so the order must match EFileType:
    // TEXT_UNICODE at index 2 gives kTextUnicode. An unknown text leaves the type at kBinary.
    constexpr const char* kFileTypes[] = {"BINARY", "TEXT_ASCII", "TEXT_UNICODE", "DATABASE"};
    for (int32_t type = kBinary; type <= kDatabase; ++type)
      if (fileType == kFileTypes[type]) m_nFileType = type;
  }
  m_sExpPath.clear();
}

CTavrixFF::CTavrixFF(const CTavrixFF& other) { *this = other; }

CTavrixFF& CTavrixFF::operator=(const CTavrixFF& other) {
  if (this == &other) return *this;
  m_nTmID1 = other.m_nTmID1;
  m_nTmID2 = other.m_nTmID2;
  m_nCompID = other.m_nCompID;
  m_bAddNew1 = other.m_bAddNew1;
  m_bAddNew2 = other.m_bAddNew2;
  m_sFFFileName = other.m_sFFFileName;
  m_sFFName = other.m_sFFName;
  m_sFileExt = other.m_sFileExt;
  m_sExpPath = other.m_sExpPath;
  m_sImpPath = other.m_sImpPath;
  m_aSections.insert(m_aSections.end(), other.m_aSections.begin(), other.m_aSections.end());
  return *this;
}

CTavrixFF::~CTavrixFF() = default;

void CTavrixFF::DeleteSections() { m_aSections.clear(); }

int CTavrixFF::InitFF() {
  const int32_t sections = platform::IniFile(m_sFFFileName).GetInt("FILE SECTIONS", "num sections", 0);
  if (sections <= 0) {
    platform::ShowMessage("No sections are defined in file");
    return 0;
  }
  DeleteSections();
  for (int32_t number = 1; number <= sections; ++number) {
    auto section = std::make_shared<CTavrixFFSection>(number);
    // The section joins the list before it is initialised, so after a failure the faulty one and
    // those before it remain in m_aSections.
    m_aSections.push_back(section);
    // A count beyond the bound fails as a faulty section would, before
    // anything is made of it.
    if (number > kMaxDefinitionCount || !section->InitSection(m_sFFFileName)) {
      // The number shown counts from 0, so a failure in section 1 is reported as section 0.
      platform::ShowMessage(platform::Format("Error Initializing Section %d of %s", number - 1, m_sFFFileName.c_str()));
      return 0;
    }
  }
  return 1;
}

int CTavrixFF::WriteFile(const std::vector<uint8_t>& bytes) {
  return WriteBytes(std::string(bytes.begin(), bytes.end()), "Export Path not set");
}

// Text is converted from UTF-8 to Windows-1252 on the way out, while the overload above writes its
// bytes unchanged.
int CTavrixFF::WriteFile(const std::string& text) {
  return WriteBytes(platform::ToWindows1252FromUtf8(text), "Export Roster Path not set");
}

int CTavrixFF::WriteBytes(const std::string& bytes, const char* noPathMessage) {
  if (m_sExpPath.empty()) {
    platform::ShowMessage(noPathMessage);
    return 0;
  }
  CTavrixInterchangeFile file;
  // A Create that returns false and a CException from any of these steps end in the same message
  // and a 0. Exceptions of other types pass through to the caller.
  try {
    if (file.Create(m_sExpPath, CTavrixInterchangeFile::eWriteMode::kBinary)) {
      file.WriteString(bytes);
      file.Close();
      return 1;
    }
  } catch (const platform::CException&) {
  }
  platform::ShowMessage("Export Error: File could not be opened!");
  return 0;
}

int CTavrixFF::ExportCompetitionFile(const std::filesystem::path&, uint32_t, const std::string&, uint32_t) {
  return 1;
}

int CTavrixFF::ImportCompetitionFile(const std::string&, const std::string&) { return 0; }
