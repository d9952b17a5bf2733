/*
 * Keeps the stored messages and the latest reply as two lists under one mutex, with an XML file
 * behind the stored ones. OpenMessageStore fills the first list from the file, LoadResponseXml
 * fills the second, and MergeNewMessages moves unknown messages across and writes the file. The
 * store has to be opened before a merge, because saving writes just the list in memory.
 */
#include "engine/centralsync/QelSyncMessageManager.h"

#include <algorithm>
#include <system_error>

#include "engine/foundation/naming/NameGenerator.h"
#include "platform/archive/AtomicFile.h"
#include "platform/error/Exception.h"

namespace {

constexpr const char kStoreFile[] = "VxMessages.xml";

bool HoldsId(const QelSyncMessages& messages, const std::string& id) {
  return std::any_of(messages.begin(), messages.end(),
                     [&](const SQelSyncMessage& message) { return message.m_strId == id; });
}

}  // namespace

int CTavrixQelSyncMessageManager::OpenMessageStore() {
  std::lock_guard lock(m_mutex);
  // Set before the file is read, so IsStoreOpen answers 1 even after a failed load.
  m_bStoreOpen = 1;
  const std::filesystem::path path = GetStorePath();
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    m_messages.clear();
    return SaveStore();
  }
  try {
    const std::vector<uint8_t> bytes = platform::ReadFileBytes(path);
    return ParseQelSyncMessages(std::string(bytes.begin(), bytes.end()), m_messages);
  } catch (const platform::CException&) {
    m_messages.clear();
    return 0;
  }
}

int CTavrixQelSyncMessageManager::IsStoreOpen() const {
  std::lock_guard lock(m_mutex);
  return m_bStoreOpen;
}

std::string CTavrixQelSyncMessageManager::RequestMessages() { return kServiceUnavailable; }

int CTavrixQelSyncMessageManager::LoadResponseXml(const std::string& text) {
  QelSyncMessages response;
  // Parsed into a local list before the lock is taken, so other threads wait only for the move. A
  // reply that fails to parse still replaces the earlier response, with an empty one.
  const int parsed = ParseQelSyncMessages(text, response);
  std::lock_guard lock(m_mutex);
  m_response = std::move(response);
  return parsed;
}

int CTavrixQelSyncMessageManager::MergeNewMessages() {
  std::lock_guard lock(m_mutex);
  for (SQelSyncMessage& message : m_response) {
    // The search covers messages added in this same loop: with 17 stored and a reply of 17, 18,
    // 18, only the first 18 is added.
    if (message.m_strId.empty() || HoldsId(m_messages, message.m_strId)) continue;
    message.m_bHidden = 0;
    m_messages.push_back(std::move(message));
  }
  m_response.clear();
  return SaveStore();
}

int CTavrixQelSyncMessageManager::AreAllHidden() const {
  std::lock_guard lock(m_mutex);
  return std::all_of(m_messages.begin(), m_messages.end(),
                     [](const SQelSyncMessage& message) { return message.m_bHidden != 0; })
             ? 1
             : 0;
}

QelSyncMessages CTavrixQelSyncMessageManager::GetMessages(int includeHidden) const {
  std::lock_guard lock(m_mutex);
  QelSyncMessages shown;
  for (const SQelSyncMessage& message : m_messages) {
    if (includeHidden || !message.m_bHidden) shown.push_back(message);
  }
  return shown;
}

std::filesystem::path CTavrixQelSyncMessageManager::GetStorePath() {
  return GTavrixNameGenerator::GetCommonTavrixAppPath() / kStoreFile;
}

int CTavrixQelSyncMessageManager::SaveStore() const {
  const std::string text = RenderQelSyncMessages(m_messages);
  try {
    platform::ReplaceFileBytes(GetStorePath(), std::vector<uint8_t>(text.begin(), text.end()));
    return 1;
  } catch (const platform::CException&) {
    return 0;
  }
}
