// The work of the sync options dialog: one sync of a custom-protocol
// transaction edited through a working copy, the type choices the
// transaction still allows (at most one start and one end sync), and the
// byte texts shown beside the numbers. The dialog moves texts in and out.
#pragma once

#include <array>
#include <string>

#include "comm/trans/RxSync.h"

class CVxCommSyncOptions {
 public:
  static constexpr int kShownBytes = 10;

  // The dialog's fields: the type as the radio group's index, the numbers
  // as typed.
  struct SFields {
    int m_nType = CVxCommRxSync::kStartChar;
    std::string m_sEndLength;
    std::string m_sOffset;
    std::string m_sRangeFirst;
    std::string m_sRangeLast;
    std::array<std::string, kShownBytes> m_bytes;
  };

  // The caller's sync is assigned only by a successful Apply. The flags say
  // whether the transaction already has a start or an end sync.
  CVxCommSyncOptions(CVxCommRxSync& sync, int startConfigured, int endConfigured);

  SFields Fields() const;
  bool IsStartChoiceEnabled() const;
  // The end choice and its length field.
  bool IsEndChoiceEnabled() const;
  // The byte text of a typed number (taken as 0 when it is none).
  static std::string ByteText(const std::string& typed);
  // Reads the fields and assigns the caller's sync; when a field holds no
  // number of its type, the message naming it, and nothing changed.
  std::string Apply(const SFields& fields);
  // The field Apply refused last (its index in the order of SFields, bytes
  // from 4), or -1.
  int GetRefusedField() const { return m_nRefusedField; }

 private:
  CVxCommRxSync& m_sync;
  CVxCommRxSync m_work;
  int m_bStartConfigured;
  int m_bEndConfigured;
  int m_nRefusedField = -1;
};
