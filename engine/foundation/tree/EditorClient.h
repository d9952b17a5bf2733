// The process's play-by-play editor (registered by the editor itself) and the
// flag that tells the tree that objects are being built from XML.
#pragma once

#include "engine/foundation/types/Installed.h"

class ITavrixPbpEditor;

class GTavrixEditorClient {
 public:
  virtual ~GTavrixEditorClient() = default;

  // The newest editor living.
  static ITavrixPbpEditor* GetEditor() { return TInstalled<ITavrixPbpEditor>::Get(); }

  static inline int m_bFromXml = 0;
};
