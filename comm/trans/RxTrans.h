// One receive transaction of a protocol port: which frames it waits for (a
// standard frame number, an enhanced-RTD type and sign, or the sync
// conditions of the custom protocol) and the commands run, in order, when
// such a frame arrives. It owns its syncs and commands.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "comm/trans/CommCmd.h"
#include "comm/trans/RxSync.h"
#include "platform/archive/Object.h"

class CVxCommRxTrans : public platform::CObject {
  VX_DECLARE_SERIAL(CVxCommRxTrans)

 public:
  CVxCommRxTrans() = default;
  CVxCommRxTrans(const CVxCommRxTrans& other) : platform::CObject() { *this = other; }
  CVxCommRxTrans& operator=(const CVxCommRxTrans& other);

  int GetEnabled() const { return m_bEnabled; }
  int SetEnabled(const int& enabled) { m_bEnabled = enabled; return 1; }
  std::string GetDescription() const { return m_sDescription; }
  int SetDescription(const std::string& description) { m_sDescription = description; return 1; }
  int GetFrameNumber() const { return m_nFrameNumber; }
  int SetFrameNumber(const int& frame) { m_nFrameNumber = frame; return 1; }
  int GetErtdCommand() const { return m_nErtdCommand; }
  int SetErtdCommand(const int& command) { m_nErtdCommand = command; return 1; }
  int GetErtdSign() const { return m_nErtdSign; }
  int SetErtdSign(const int& sign) { m_nErtdSign = sign; return 1; }

  // A copy of source (a default one for null): a negative index appends and
  // gives its place, one inside the list inserts before it and gives it;
  // any other index adds nothing and gives -1.
  int AddSync(int index, const CVxCommRxSync* source);
  int AddCmd(int index, const CVxCommCmd* source);
  int RemoveSync(int index);
  int RemoveCmd(int index);
  void RemoveAllSyncs() { m_syncs.clear(); }
  void RemoveAllCmds() { m_cmds.clear(); }
  int GetSyncCount() const { return static_cast<int>(m_syncs.size()); }
  int GetCmdCount() const { return static_cast<int>(m_cmds.size()); }
  // Owned by the transaction; null outside the list.
  CVxCommRxSync* GetSyncPtr(int index) const;
  CVxCommCmd* GetCmdPtr(int index) const;
  void CopySyncArray(const CVxCommRxTrans& other);
  void CopyCmdArray(const CVxCommRxTrans& other);

  static uint32_t RegisterClipboardFormatA();

  void Serialize(platform::CArchive& archive) override;

 private:
  int m_bEnabled = 1;
  std::string m_sDescription;
  int m_nFrameNumber = 0;
  int m_nErtdCommand = 0;
  int m_nErtdSign = 0;
  std::vector<std::unique_ptr<CVxCommRxSync>> m_syncs;
  std::vector<std::unique_ptr<CVxCommCmd>> m_cmds;
};
