// The controls of a Qt dialog by their numbers (their object names), for the
// live-output dialogs' logic: line edits, labels, check and radio buttons,
// combo boxes and list widgets.
#pragma once

#include <QDialog>

#include "engine/liveoutputs/DialogControls.h"

class CTavrixQtDialogControls : public ITavrixDialogControls {
 public:
  explicit CTavrixQtDialogControls(QDialog& dialog) : m_dialog(dialog) {}

  std::string GetText(int id) const override;
  void SetText(int id, const std::string& text) override;
  void Show(int id, bool shown) override;
  void Enable(int id, bool enabled) override;
  bool IsEnabled(int id) const override;
  bool GetCheck(int id) const override;
  void SetCheck(int id, bool checked) override;
  void SetEntries(int id, const std::vector<STavrixListEntry>& entries) override;
  std::vector<STavrixListEntry> GetEntries(int id) const override;
  int GetSelection(int id) const override;
  void SetSelection(int id, int index) override;
  void Focus(int id) override;
  void EndDialog(int result) override {
    m_nResult = result;
    m_dialog.done(result);
  }
  // The result the logic last ended the dialog with; 0 while it has not.
  int GetResult() const { return m_nResult; }

 private:
  QWidget* Find(int id) const;

  QDialog& m_dialog;
  int m_nResult = 0;
};
