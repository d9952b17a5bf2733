// "Player Messages": the messages of a season's players, each a description
// and four fixed-width display lines. A thin window over CTavrixPlayerNotes:
// the dirty message is saved (asking first) when the user moves on, Enter
// saves it unasked, Escape restores the stored text, and the lines wrap
// their last word onto the next line while the user types.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>

#include "engine/admin/notes/PlayerNotes.h"

class CTavrixButtonST;
class CTavrixTabStopDelegate;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

class CTavrixDlgCfgPlrNotes : public QDialog {
 public:
  static constexpr int IDD = 5060;
  static constexpr int kSeasonCombo = 6281;
  static constexpr int kTeamCombo = 6270;
  static constexpr int kPlayerList = 6271;
  static constexpr int kMessageList = 6277;
  static constexpr int kDescription = 6287;
  static constexpr int kLines[4] = {6278, 6279, 6280, 6282};
  static constexpr int kWordWrap = 6630;
  static constexpr int kAlignButtons[3] = {6631, 6632, 6633};
  static constexpr int kAddNew = 6272;
  static constexpr int kDelete = 6273;
  static constexpr int kSave = 6274;
  static constexpr int kCancel = 6275;
  static constexpr int kClose = 6276;

  enum ELastAction { kActionAdd = 0, kActionSave = 1, kActionDelete = 2, kActionRevert = 3, kActionNone = 4 };

  explicit CTavrixDlgCfgPlrNotes(QWidget* parent = nullptr);
  ~CTavrixDlgCfgPlrNotes() override;

  void OnSelchangeComboSeason();
  void OnSelchangeComboPlrNotesTeam();
  void OnSelchangeListPlr();
  void OnSelchangeListPlrMsg();
  void OnBtnPlrnoteAddnew();
  void OnBtnPlrnoteDelete();
  void OnBtnPlrnoteSave();
  void OnBtnPlrnoteCancel();
  void OnBtnPlrnoteClose();
  void OnBtnWordWrap();
  void OnBtnAdjust(int alignment);

 protected:
  // Enter and Escape pressed anywhere in the dialog save and restore.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void EnableEditControls(bool enable);
  void LimitTextLength();
  void ReAlignEditCtrls(int alignment);
  // When dirty: saves (asking unless from Save), then the flag is clear.
  void CommitPendingEdits();
  bool SaveMsg();
  void SetDefaultSettings();
  void SetTabStops();
  bool ShowPlayerMsg();
  bool ShowPlayerNote();
  void ShowPlayersToListByIndex(int index);
  void ShowTeamsToList();
  void GetTMID();
  uint32_t GetPLRID() const;
  uint32_t SelectedMessageId() const;
  void ClearMessageList();
  void OnLineTyped(int line);
  MessageLines LineTexts() const;

  std::string m_sSeason;
  uint32_t m_ulTeamId = 0;
  bool m_bDirty = false;
  bool m_bFromSave = false;
  int m_bWordWrap = 1;
  int m_nAlignment = kAlignLeft;
  int m_nMsgIndex = -1;
  int m_nLastAction = kActionNone;

  QComboBox* m_pSeasons;
  QComboBox* m_pTeams;
  QListWidget* m_pPlayers;
  QListWidget* m_pMessages;
  QLineEdit* m_pDescription;
  std::array<QLineEdit*, 4> m_lines{};
  QCheckBox* m_pWordWrap;
  std::array<QRadioButton*, 3> m_align{};
  CTavrixButtonST* m_pAddNew;
  CTavrixButtonST* m_pDelete;
  CTavrixButtonST* m_pSave;
  CTavrixButtonST* m_pCancel;
  CTavrixButtonST* m_pClose;
  CTavrixTabStopDelegate* m_pPlayerTabs;
  CTavrixTabStopDelegate* m_pMessageTabs;
};
