// Reaches the process's file manager.
#pragma once

class CTavrixFileManager;

class GTavrixFileManagerClient {
 public:
  virtual ~GTavrixFileManagerClient() = default;

  static CTavrixFileManager* GetFileManager() { return m_pFileManager; }
  static void SetFileManager(CTavrixFileManager* manager) { m_pFileManager = manager; }

  static inline CTavrixFileManager* m_pFileManager = nullptr;
};
