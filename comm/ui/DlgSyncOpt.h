// Dialog 4004 "Edit Sync Options Parameters": one sync of a custom-protocol
// transaction, its type, range and ten individual bytes, each number with
// its byte text beside it. OK assigns the caller's sync; a field that holds
// no number of its type keeps the dialog open with a message naming it.
#pragma once

#include <array>

#include "comm/dialogs/SyncOptions.h"
#include "comm/ui/DlgDllBase.h"

class QButtonGroup;
class QLabel;
class QLineEdit;

class CVxCommDlgSyncOpt : public CVxCommDlgDllBase {
 public:
  static constexpr int kTemplate = 4004;

  CVxCommDlgSyncOpt(CVxCommRxSync* sync, int startConfigured, int endConfigured, QWidget* parent = nullptr);

 protected:
  void OnOK() override;

 private:
  // Sets the labels beside the range and byte edits to the byte texts of
  // what is typed now.
  void WriteTextDesc();
  QLineEdit* Edit(int id);

  CVxCommSyncOptions m_options;
  QButtonGroup* m_type = nullptr;
  QLineEdit* m_endLength = nullptr;
  QLineEdit* m_offset = nullptr;
  std::array<QLineEdit*, 2> m_range{};
  std::array<QLabel*, 2> m_rangeTexts{};
  std::array<QLineEdit*, CVxCommSyncOptions::kShownBytes> m_bytes{};
  std::array<QLabel*, CVxCommSyncOptions::kShownBytes> m_byteTexts{};
};
