/*
 * Holds a command as an ordered list of texts, edits it under the shared index rules, and turns it
 * into one line of text or an archive record. The edit methods reduce the helpers' results to 1
 * for done and 0 for refused.
 */
#include "comm/trans/CommCmd.h"

#include <algorithm>

#include "comm/trans/ListRules.h"
#include "platform/archive/Archive.h"
#include "platform/sys/WindowMessageRegistry.h"

VX_IMPLEMENT_SERIAL(CVxCommCmd, platform::CObject, platform::VERSIONABLE_SCHEMA | 1);

namespace {

constexpr uint32_t kRecordVersion = 1;

}  // namespace

int CVxCommCmd::AddParam(const std::string& text, int index) {
  return comm_trans::InsertAt(m_params, index, text) < 0 ? 0 : 1;
}

int CVxCommCmd::GetParam(std::string& text, int index) const {
  return comm_trans::GetAt(m_params, index, text) ? 1 : 0;
}

int CVxCommCmd::SetParam(const std::string& text, int index) {
  return comm_trans::SetAt(m_params, index, text) ? 1 : 0;
}

int CVxCommCmd::RemoveParam(int index) { return comm_trans::RemoveAt(m_params, index) ? 1 : 0; }

// Nothing is quoted, so "home team" as one text looks the same as two texts in the result.
std::string CVxCommCmd::GetCmdString() const {
  std::string text;
  for (size_t i = 0; i < m_params.size(); ++i) {
    if (i > 0) text += ' ';
    text += m_params[i];
  }
  return text;
}

std::string CVxCommCmd::GetCmdStringNoTabs() const {
  std::string text = GetCmdString();
  std::replace(text.begin(), text.end(), '\t', ' ');
  return text;
}

uint32_t CVxCommCmd::RegisterClipboardFormatA() {
  static const uint32_t format = platform::RegisterClipboardFormat("CVxCommCmd");
  return format;
}

void CVxCommCmd::Serialize(platform::CArchive& archive) {
  if (archive.IsStoring()) {
    archive << kRecordVersion;
    archive.WriteCount(static_cast<uint32_t>(m_params.size()));
    for (const std::string& param : m_params) archive << param;
    return;
  }
  uint32_t version = 0;
  archive >> version;
  if (version != kRecordVersion) return;
  const uint32_t count = archive.ReadCount();
  // Each text takes at least one byte, so an impossible count is rejected before the vector is
  // allocated.
  archive.EnsureAvailable(count, 1);
  std::vector<std::string> params(count);
  for (std::string& param : params) archive >> param;
  // Replaced only once every text was read, so a failed read keeps the old list.
  m_params = std::move(params);
}
