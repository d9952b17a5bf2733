// "Game Notes": the notes of one game in a multi-line edit (6583). Ctrl+Enter
// breaks the line; plain Enter does not. OK writes the notes, Cancel nothing.
#pragma once

#include <QDialog>
#include <string>

#include "engine/database/competitions/CompRec.h"

class QPlainTextEdit;

class CTavrixDlgGameNotes : public QDialog {
 public:
  static constexpr int IDD = 5130;
  static constexpr int kNotes = 6583;

  explicit CTavrixDlgGameNotes(QWidget* parent = nullptr);

  // Set the record's COMPID (and read it) before DoModal.
  int DoModal();
  void accept() override;

  CTavrixDBCompRec m_compRec;
  std::string m_sNotes;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnInitDialog();

  QPlainTextEdit* m_pNotes;
};
