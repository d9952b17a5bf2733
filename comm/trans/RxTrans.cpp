/*
 * Owns the syncs and commands of a receive transaction through unique pointers and copies them
 * deeply, so two transactions never share an element. Adding, copying and archive reading all
 * create fresh elements, and none of them stores a null, which lets the copy code dereference each
 * element unchecked. Pointers from GetSyncPtr and GetCmdPtr die when their element is removed or
 * its list is replaced.
 */
#include "comm/trans/RxTrans.h"

#include "comm/trans/ListRules.h"
#include "comm/trans/ObjectArray.h"
#include "platform/archive/Archive.h"
#include "platform/sys/WindowMessageRegistry.h"

VX_IMPLEMENT_SERIAL(CVxCommRxTrans, platform::CObject, platform::VERSIONABLE_SCHEMA | 1);

namespace {

constexpr uint32_t kRecordVersion = 1;

// The copy is made before the index is checked; when the index is refused, the copy is destroyed
// and -1 returned. The result is a position, so 0 means success here, unlike in the remove
// methods.
template <class T>
int AddCopy(std::vector<std::unique_ptr<T>>& list, int index, const T* source) {
  return comm_trans::InsertAt(list, index, source ? std::make_unique<T>(*source) : std::make_unique<T>());
}

template <class T>
T* Element(const std::vector<std::unique_ptr<T>>& list, int index) {
  return comm_trans::InList(list, index) ? list[static_cast<size_t>(index)].get() : nullptr;
}

// Builds the complete new list while the target's old one still exists.
template <class T>
std::vector<std::unique_ptr<T>> Copies(const std::vector<std::unique_ptr<T>>& list) {
  std::vector<std::unique_ptr<T>> copies;
  copies.reserve(list.size());
  for (const auto& element : list) copies.push_back(std::make_unique<T>(*element));
  return copies;
}

}  // namespace

// The copy constructor runs through here too, so a new field must be added to this list to be
// copied at all.
CVxCommRxTrans& CVxCommRxTrans::operator=(const CVxCommRxTrans& other) {
  if (this == &other) return *this;
  m_bEnabled = other.m_bEnabled;
  m_sDescription = other.m_sDescription;
  m_nFrameNumber = other.m_nFrameNumber;
  m_nErtdCommand = other.m_nErtdCommand;
  m_nErtdSign = other.m_nErtdSign;
  CopySyncArray(other);
  CopyCmdArray(other);
  return *this;
}

int CVxCommRxTrans::AddSync(int index, const CVxCommRxSync* source) { return AddCopy(m_syncs, index, source); }
int CVxCommRxTrans::AddCmd(int index, const CVxCommCmd* source) { return AddCopy(m_cmds, index, source); }
int CVxCommRxTrans::RemoveSync(int index) { return comm_trans::RemoveAt(m_syncs, index) ? 1 : 0; }
int CVxCommRxTrans::RemoveCmd(int index) { return comm_trans::RemoveAt(m_cmds, index) ? 1 : 0; }
CVxCommRxSync* CVxCommRxTrans::GetSyncPtr(int index) const { return Element(m_syncs, index); }
CVxCommCmd* CVxCommRxTrans::GetCmdPtr(int index) const { return Element(m_cmds, index); }
void CVxCommRxTrans::CopySyncArray(const CVxCommRxTrans& other) {
  // The target's previous syncs are destroyed by this assignment.
  if (this != &other) m_syncs = Copies(other.m_syncs);
}
void CVxCommRxTrans::CopyCmdArray(const CVxCommRxTrans& other) {
  if (this != &other) m_cmds = Copies(other.m_cmds);
}

uint32_t CVxCommRxTrans::RegisterClipboardFormatA() {
  static const uint32_t format = platform::RegisterClipboardFormat("CVxCommRxTrans");
  return format;
}

void CVxCommRxTrans::Serialize(platform::CArchive& archive) {
  if (archive.IsStoring()) {
    archive << kRecordVersion << int32_t{m_bEnabled} << m_sDescription << int32_t{m_nFrameNumber}
            << int32_t{m_nErtdCommand} << int32_t{m_nErtdSign};
    // Syncs come before commands, each list with its own count; reading must keep that order.
    comm_trans::WriteObjectArray(archive, m_syncs);
    comm_trans::WriteObjectArray(archive, m_cmds);
    return;
  }
  uint32_t version = 0;
  archive >> version;
  if (version != kRecordVersion) return;
  // A record that ends early raises before this transaction changed.
  int32_t enabled = 0;
  std::string description;
  int32_t numbers[3];
  archive >> enabled >> description;
  for (int32_t& number : numbers) archive >> number;
  // Both lists are read into locals, so a failure in the commands also leaves the present syncs in
  // place.
  auto syncs = comm_trans::ReadObjectArray<CVxCommRxSync>(archive);
  auto cmds = comm_trans::ReadObjectArray<CVxCommCmd>(archive);
  m_bEnabled = enabled;
  m_sDescription = std::move(description);
  m_nFrameNumber = numbers[0];
  m_nErtdCommand = numbers[1];
  m_nErtdSign = numbers[2];
  m_syncs = std::move(syncs);
  m_cmds = std::move(cmds);
}
