#include "engine/foundation/tree/EditableObjectDocument.h"

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/foundation/tree/EditableObject.h"
#include "platform/error/Exception.h"
#include "platform/sys/TextLimits.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

VX_IMPLEMENT_SERIAL(IQelLibEditableObjectDocument, platform::CObject,
                    platform::VERSIONABLE_SCHEMA | 120);

namespace fs = std::filesystem;
using platform::CArchive;

namespace {

// The newest document schema of the old form, whose root has no object tag.
constexpr uint32_t kLastOldFormSchema = 10;
// The longest error text shown when a save fails.
constexpr size_t kMaxErrorText = 255;

// A file-search pattern with * and ?, matched without regard to case.
bool MatchesPattern(std::string_view pattern, std::string_view name) {
  size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  auto same = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  };
  while (n < name.size()) {
    if (p < pattern.size() &&
        (pattern[p] == '?' || (pattern[p] != '*' && same(pattern[p], name[n])))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

// The regular files that a search for the path finds.
std::vector<fs::path> FindFiles(const fs::path& path) {
  std::vector<fs::path> found;
  fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::string pattern = path.filename().string();
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error) && MatchesPattern(pattern, it->path().filename().string()))
      found.push_back(it->path());
  }
  return found;
}

}  // namespace

IQelLibEditableObjectDocument::~IQelLibEditableObjectDocument() { delete m_pRoot; }

void IQelLibEditableObjectDocument::Serialize(CArchive& archive) {
  if (archive.IsStoring()) {
    archive.WriteObject(GetRoot());
    return;
  }
  if (archive.GetObjectSchema() <= kLastOldFormSchema) {
    IQelLibEditableObject* root = GetRoot();
    if (!root)
      throw platform::CArchiveException(platform::CArchiveException::badClass,
                                        archive.GetFileName(), "The document has no root to read.");
    root->Serialize(archive);
    return;
  }
  delete m_pRoot;
  m_pRoot = nullptr;
  m_pRoot = static_cast<IQelLibEditableObject*>(
      archive.ReadObject(VX_RUNTIME_CLASS(IQelLibEditableObject)));
}

void IQelLibEditableObjectDocument::DeleteContents() {
  delete m_pRoot;
  m_pRoot = nullptr;
  m_sFilePath.clear();
  m_sFirstSavePath.clear();
  m_bFirstSave = 1;
}

int IQelLibEditableObjectDocument::OnNewDocument() {
  DeleteContents();
  return 1;
}

int IQelLibEditableObjectDocument::OnOpenDocument(const fs::path& file) {
  DeleteContents();
  try {
    CArchive archive(file, CArchive::load);
    Serialize(archive);
  } catch (...) {
    DeleteContents();
    throw;
  }
  return 1;
}

void IQelLibEditableObjectDocument::OnSaveDocument(const fs::path& file) {
  CArchive archive(file, CArchive::store);
  Serialize(archive);
  archive.Close();
}

IQelLibEditableObject* IQelLibEditableObjectDocument::GetRoot() { return m_pRoot; }

int IQelLibEditableObjectDocument::NumberOfItems() {
  IQelLibEditableObject* root = GetRoot();
  return root ? root->NumberOfObjects(1) : 0;
}

int IQelLibEditableObjectDocument::WriteTo(const fs::path& file) {
  try {
    OnSaveDocument(file);
    return 1;
  } catch (const platform::CException& error) {
    platform::ShowMessage(platform::LimitCharacters(error.GetErrorMessage(), kMaxErrorText), {},
                          platform::MB_OK);
    return 0;
  }
}

int IQelLibEditableObjectDocument::SaveDocument() {
  if (m_bFirstSave) return FirstTimeSave();
  return WriteTo(m_sFilePath);
}

int IQelLibEditableObjectDocument::GenerateFilePath() {
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  std::error_code error;
  fs::path folder = fs::current_path(error);
  m_sFirstSavePath = folder / platform::Format("QelTemp%d.qel", std::rand());
  return 1;
}

fs::path IQelLibEditableObjectDocument::GetFilePath() const { return m_sFilePath; }

int IQelLibEditableObjectDocument::FirstTimeSave() {
  if (m_sFirstSavePath.empty() && !GenerateFilePath()) return 0;
  std::vector<fs::path> found = FindFiles(m_sFirstSavePath);
  if (found.size() != 1) return 0;
  m_sFilePath = found.front();
  m_bFirstSave = 0;
  return WriteTo(m_sFilePath);
}
