// The text cell of the play entry bar: an entry item on a line edit with an
// optional title label to its left and a team button to its right, linked
// with the other cells into a ring that Tab walks.
#pragma once

#include <QLineEdit>
#include <string>
#include <vector>

#include "engine/playbyplay/entry/PlayEntryItem.h"

class CTavrixPlayEntryStatic;
class CTavrixPlayEntryTeamButton;

class CTavrixPlayEntryEdit : public QLineEdit, public ITavrixPlayEntryItem {
 public:
  struct PlayCaptionRec {
    TPlayTuple m_tuple;
    std::string m_sTitle;
  };

  explicit CTavrixPlayEntryEdit(QWidget* parent = nullptr);

  // Makes the cell the bar's current cell and gives it the focus: the
  // widget that had the focus (null when none had it or the cell is not enabled).
  virtual QWidget* SetItemFocus();
  virtual void SetRowRect(const QRect& row, int width, int gap, float position, int inset);
  // The text cell shows no player: FALSE.
  virtual int ShowPlayer(const TPlrID& player, int check);
  virtual void SwitchState(int kind);
  virtual void TabNextItem();
  virtual void TabPrevItem();

  void EmptyItem() override { clear(); }
  int EnableItem(int enable) override;
  int IsItemEnabled() const override { return m_nShowState == SW_SHOW && m_bEnabled; }
  void SetEditMode(int edit) override;
  void SetFindMode(int find) override;
  void SetOffense(int offense) override;
  void SetTeam(const TTmID& team) override;
  int ShowItem(int showCommand) override;
  void SwitchState(int32_t play, int32_t subPlay) override;

  // Shown, enabled, empty and required for the pair.
  int CheckRequired(int32_t play, int32_t subPlay) const;
  int IsOptional(int32_t play, int32_t subPlay) const { return m_arrOptionalPlays.FindMatch(play, subPlay); }
  void AddOptionalPlay(int32_t play, int32_t subPlay) { m_arrOptionalPlays.Add(play, subPlay); }
  int IsItemShown() const { return m_nShowState == SW_SHOW; }
  void SetInTabOrder(bool inTabOrder) { m_bInTabOrder = inTabOrder; }
  bool IsInTabOrder() const { return m_bInTabOrder; }
  void SetDefaultTitle(const std::string& title);
  void AddTitle(const std::string& title, int32_t play, int32_t subPlay) {
    m_arrTitles.push_back({{play, subPlay}, title});
  }
  void AddEventTitle(const std::string& title, int kind) { m_arrEventTitles.push_back({{kind, 0}, title}); }
  // Replaces the title of the record of exactly that pair.
  void SetTitleText(const std::string& title, int32_t play, int32_t subPlay);
  void SetTitleWindow(CTavrixPlayEntryStatic* title) { m_pTitleWindow = title; }
  CTavrixPlayEntryStatic* GetTitleWindow() const { return m_pTitleWindow; }
  void SetTeamButton(CTavrixPlayEntryTeamButton* button) { m_pTeamButton = button; }
  void SetNextEdit(CTavrixPlayEntryEdit* next);
  CTavrixPlayEntryEdit* GetNextEdit() const { return m_pNextEdit; }
  CTavrixPlayEntryEdit* GetPrevEdit() const { return m_pPrevEdit; }
  std::string Text() const { return text().toStdString(); }

 protected:
  // Up and Down go to the mediator.
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // The text changed (typed or set).
  virtual void OnEditChanged();
  void SetTitleText(const std::string& text);
  void SetPrevEdit(CTavrixPlayEntryEdit* previous) { m_pPrevEdit = previous; }

  bool m_bInTabOrder = true;
  std::string m_sDefaultTitle;
  CTavrixPlayEntryStatic* m_pTitleWindow = nullptr;     // not owned
  CTavrixPlayEntryTeamButton* m_pTeamButton = nullptr;  // not owned
  UPlayTypeArray m_arrOptionalPlays;
  std::vector<PlayCaptionRec> m_arrTitles;
  std::vector<PlayCaptionRec> m_arrEventTitles;
  int m_nShowState = SW_HIDE;
  CTavrixPlayEntryEdit* m_pNextEdit = nullptr;
  CTavrixPlayEntryEdit* m_pPrevEdit = nullptr;

 private:
  using Link = CTavrixPlayEntryEdit* CTavrixPlayEntryEdit::*;
  // Tab along one direction of the ring; stops where it started.
  void Tab(Link forward, Link backward);
};
