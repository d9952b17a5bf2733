// The process's play-by-play editor (registered by the editor itself) and the
// flag that tells the tree that objects are being built from XML.
#pragma once

class ITavrixPbpEditor;

class GTavrixEditorClient {
 public:
  virtual ~GTavrixEditorClient() = default;

  static ITavrixPbpEditor* GetEditor() { return m_pEditor; }

  static inline ITavrixPbpEditor* m_pEditor = nullptr;
  static inline int m_bFromXml = 0;
};
