#include "engine/playbyplay/ui/PlayEntryDialog.h"

#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/tree/CriteriaSimilar.h"
#include "engine/foundation/tree/EditorClient.h"
#include "engine/foundation/tree/PbpEditor.h"
#include "engine/foundation/tree/PlayDialogClient.h"
#include "engine/foundation/tree/UndoableEditObject.h"
#include "engine/foundation/types/PlrIDArray.h"
#include "engine/playbyplay/DocIterator.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/Segment.h"
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"
#include "engine/playbyplay/search/ObjectDocumentSearch.h"
#include "engine/playbyplay/ui/PlayEntryPlayer.h"
#include "engine/playbyplay/ui/PlayEntryTime.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/SlotGuard.h"

CTavrixPlayEntryDialog::CTavrixPlayEntryDialog(QWidget* parent, bool registerBar)
    : QWidget(parent), m_btnEnter(this), m_btnCancel(this), m_btnFind(this), m_btnChangeFind(this), m_btnChange(this) {
  if (registerBar) m_registration = GTavrixPlayDialogClient::Install(this);
  CVxRegistry settings;
  int clears = 0;
  if (!settings.GetChangeTeamClears(&clears)) {
    clears = 0;
    settings.SetChangeTeamClears(0);
  }
  m_bClearOnOther = clears;
  setFocusPolicy(Qt::StrongFocus);
  m_btnEnter.setObjectName("Enter");
  m_btnCancel.setObjectName("Cancel");
  m_btnFind.setObjectName("Find");
  m_btnChangeFind.setObjectName("Change/Find");
  m_btnChange.setObjectName("Change");
  m_btnEnter.setText("Enter");
  m_btnCancel.setText("Cancel");
  m_btnFind.setText("Find");
  m_btnChangeFind.setText("Change/Find");
  m_btnChange.setText("Change");
  m_btnCancel.hide();
  for (QPushButton* button : {&m_btnFind, &m_btnChangeFind, &m_btnChange}) button->hide();
  for (QPushButton* button :
       std::initializer_list<QPushButton*>{&m_btnEnter, &m_btnCancel, &m_btnFind, &m_btnChangeFind, &m_btnChange})
    button->setFocusPolicy(Qt::NoFocus);
  platform::ConnectGuarded(&m_btnEnter, &QPushButton::clicked, this, &CTavrixPlayEntryDialog::OnEnter);
  platform::ConnectGuarded(&m_btnCancel, &QPushButton::clicked, this, &CTavrixPlayEntryDialog::OnCancel);
  platform::ConnectGuarded(&m_btnFind, &QPushButton::clicked, this, &CTavrixPlayEntryDialog::OnFind);
  platform::ConnectGuarded(&m_btnChangeFind, &QPushButton::clicked, this, &CTavrixPlayEntryDialog::OnChangeFind);
  platform::ConnectGuarded(&m_btnChange, &QPushButton::clicked, this, &CTavrixPlayEntryDialog::OnChange);
  m_timer.setInterval(1000);
  platform::ConnectGuarded(&m_timer, &QTimer::timeout, this, [this] { OnTimer(m_nTimerID); });
}

CTavrixPlayEntryDialog::~CTavrixPlayEntryDialog() {
  DeleteFindObject();
  m_pSearch.reset();
  m_timer.stop();
}

CTavrixPlayEntryDialog* CTavrixPlayEntryDialog::GetBar() {
  return dynamic_cast<CTavrixPlayEntryDialog*>(GTavrixPlayDialogClient::GetDialog());
}

CTavrixPlaybyPlayMediator* CTavrixPlayEntryDialog::Mediator() { return GTavrixPlaybyPlayMediatorClient::GetMediator(); }

CTavrixPbpDoc* CTavrixPlayEntryDialog::GetDocument() { return CTavrixPlaybyPlayMediator::GetDocument(); }

void CTavrixPlayEntryDialog::Initialize() {
  installEventFilter(this);
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

void CTavrixPlayEntryDialog::ShowFindButtons() {
  m_btnFind.setVisible(m_bFindMode);
  m_btnFind.setEnabled(m_bFindMode);
  m_btnChangeFind.setVisible(m_bFindMode);
  m_btnChange.setVisible(m_bFindMode);
  m_btnChangeFind.setEnabled(m_pSearch != nullptr);
  m_btnChange.setEnabled(m_pSearch != nullptr);
}

int CTavrixPlayEntryDialog::SwitchState(int kind) {
  ShowFindButtons();
  m_btnCancel.setVisible(m_bEditMode);
  m_btnCancel.setEnabled(m_bEditMode || m_bFindMode);
  m_nEntryState = kind;
  m_btnSet.SwitchState(kind);
  ForEachCell([kind](CTavrixPlayEntryEdit* cell) { cell->SwitchState(kind); });
  return 1;
}

int CTavrixPlayEntryDialog::SwitchState(int32_t play, int32_t subPlay) {
  if (play > 0) m_nPlay = play;
  if (subPlay > 0) m_nSubPlay = subPlay;
  if (!m_bFindMode) m_btnSet.SwitchState(m_nPlay, m_nSubPlay, m_nEntryState);
  ForEachCell([this](CTavrixPlayEntryEdit* cell) { cell->SwitchState(m_nPlay, m_nSubPlay); });
  CheckPlayFinished();
  return 1;
}

int CTavrixPlayEntryDialog::SwitchState(const CTavrixSegment* play) {
  return SwitchState(play->GetPlayType(), play->GetSubPlayType());
}

int CTavrixPlayEntryDialog::CheckRequired() const {
  if (m_nPlay == 0 || m_nSubPlay == 0) return 1;
  if (!m_pFocusEdit) return 0;
  if (!m_bEntryEnabled && !m_bEditMode) return 1;
  bool missing = false;
  ForEachCell([&](CTavrixPlayEntryEdit* cell) { missing = missing || cell->CheckRequired(m_nPlay, m_nSubPlay); });
  return missing;
}

void CTavrixPlayEntryDialog::CheckPlayFinished() { m_btnEnter.setEnabled(!CheckRequired()); }

void CTavrixPlayEntryDialog::EnablePlayEntry(int enable) {
  m_bEntryEnabled = enable;
  ForEachCell([enable](CTavrixPlayEntryEdit* cell) { cell->EnableItem(enable); });
}

void CTavrixPlayEntryDialog::RefreshPlayers() {
  if (m_bClearOnOther && !m_bEditMode) return ClearPlayers();
  for (CTavrixPlayEntryPlayer* cell : m_arrPlayers)
    if (cell->IsItemEnabled()) cell->ShowCurrentPlayer();
}

void CTavrixPlayEntryDialog::ClearPlayers() {
  if (m_bEditMode && !m_bFindMode) return;
  for (CTavrixPlayEntryPlayer* cell : m_arrPlayers) cell->EmptyItem();
}

void CTavrixPlayEntryDialog::SetFocus() {
  if (m_pFocusEdit && m_pFocusEdit->IsItemEnabled()) {
    m_pFocusEdit->SetItemFocus();
    return;
  }
  if (m_pFocusEdit) m_pFocusEdit->TabNextItem();
  if (!m_pFocusEdit || !m_pFocusEdit->IsItemEnabled()) setFocus(Qt::OtherFocusReason);
}

void CTavrixPlayEntryDialog::SetFocusWindow(CTavrixPlayEntryEdit* cell) {
  if (GTavrixNameGenerator::GetSportCode() == "BA" &&
      std::find(m_arrPlayers.begin(), m_arrPlayers.end(), cell) == m_arrPlayers.end())
    return;
  m_pFocusEdit = cell;
}

void CTavrixPlayEntryDialog::TabNextWindow() {
  if (m_pFocusEdit) m_pFocusEdit->TabNextItem();
  CheckPlayFinished();
}

void CTavrixPlayEntryDialog::TabPrevWindow() {
  if (m_pFocusEdit) m_pFocusEdit->TabPrevItem();
  CheckPlayFinished();
}

void CTavrixPlayEntryDialog::SetTeamNames(const std::string& first, const std::string& second) {
  m_sTeamName1 = first;
  m_sTeamName2 = second;
}

void CTavrixPlayEntryDialog::ShowPlayer(const TPlrID& player) {
  if (m_pFocusEdit && m_pFocusEdit->IsItemEnabled() && m_pFocusEdit->ShowPlayer(player, 1)) TabNextWindow();
}

int CTavrixPlayEntryDialog::GetData(CTavrixSegment** play) {
  if (!play) return 0;
  if (!*play) *play = NewSegment();
  TPlrIDArray players;
  for (CTavrixPlayEntryPlayer* cell : m_arrPlayers) {
    const TPlrID player = cell->GetPlayerID(1);
    if (player == TPlrID(CTavrixPlayEntryPlayer::kUnresolved)) {
      if (!m_bEditMode && !m_bFindMode) {
        delete *play;
        *play = nullptr;
      }
      return 0;
    }
    players.Add(player);
  }
  (*play)->SetPlridArray(players);
  (*play)->SetPlayType(m_nPlay);
  (*play)->SetSubPlayType(m_nSubPlay);
  (*play)->SetCoordinates(m_tupCoordinates.GetX(), m_tupCoordinates.GetY());
  if (m_bFindMode) {
    m_btnSet.SetFindMode(1);
    ForEachCell([](CTavrixPlayEntryEdit* cell) { cell->SetFindMode(1); });
  }
  return 1;
}

void CTavrixPlayEntryDialog::OnEnter() {
  m_bClockCaptured = 0;
  if (m_bEditMode) {
    Change();
    SetEditMode(0, 1);
  } else {
    CTavrixSegment* play = NewSegment();
    if (GetData(&play)) {
      CTavrixPlaybyPlayMediator* mediator = Mediator();
      if (mediator && mediator->AddSegment(play)) {
        ClearPlayers();
        StartNextPlay(GetDocument() ? UTavrixDocIterator(GetDocument()).GetLastSegment() : nullptr);
      } else {
        ClearPlayers();
        if (mediator) mediator->RestoreState();
      }
      CheckPlayFinished();
    }
  }
  if (m_bFindMode) SetFindMode(0);
  m_btnEnter.SetCheck(0);
  ClearCoordinates();
  SetFocus();
}

int CTavrixPlayEntryDialog::Change() {
  CTavrixSegment* changed = nullptr;
  if (!GetData(&changed)) {
    delete changed;
    return 0;
  }
  if (m_pEditedObject && *changed != *m_pEditedObject) {
    changed->SetPlayHours(m_pEditedObject->GetPlayHours());
    changed->SetPlayMinutes(m_pEditedObject->GetPlayMinutes());
    changed->SetPlaySeconds(m_pEditedObject->GetPlaySeconds());
    CTavrixPlaybyPlayMediator* mediator = Mediator();
    if (mediator) mediator->PushAction(new UQelLibUndoableEditObject(m_pEditedObject));
    m_pEditedObject->AcceptChanges(*changed);
    if (mediator) mediator->OnObjectChanged(m_pEditedObject);
  }
  delete changed;
  return 1;
}

void CTavrixPlayEntryDialog::SetEditMode(int edit, int restore) {
  if (edit) {
    m_bEditMode = 1;
    m_btnCancel.show();
    m_btnCancel.setEnabled(true);
    for (CTavrixPlayEntryPlayer* cell : m_arrPlayers) cell->SetEditMode(1);
    return;
  }
  m_bEnterEditOnShow = 1;
  m_bEditMode = 0;
  m_btnCancel.hide();
  for (CTavrixPlayEntryPlayer* cell : m_arrPlayers) cell->SetEditMode(0);
  SetGIPTimeEditable();
  ClearPlayers();
  if (restore)
    if (CTavrixPlaybyPlayMediator* mediator = Mediator()) mediator->RestoreState();
}

int CTavrixPlayEntryDialog::ShowSegment(CTavrixSegment* play) {
  m_pEditedObject = play;
  if (m_bEnterEditOnShow) {
    m_bEnterEditOnShow = 0;
    SetEditMode(1, 1);
  }
  if (GTavrixNameGenerator::GetSportCode() == "VB") {
    SwitchState(play->GetPlayType(), play->GetSubPlayType());
  } else {
    SwitchState(static_cast<const CTavrixSegment*>(play));
  }
  m_tupCoordinates = play->GetCoordinates();
  TPlrIDArray players;
  play->GetPlridArray(players);
  for (int i = 0; i < players.GetSize() && i < static_cast<int>(m_arrPlayers.size()); ++i)
    m_arrPlayers[static_cast<size_t>(i)]->ShowPlayer(players.GetAt(i), 0);
  m_btnEnter.setEnabled(!play->IsNullPlay());
  return 1;
}

void CTavrixPlayEntryDialog::OnCancel() {
  m_btnCancel.SetCheck(0);
  SetEditMode(0, 1);
  if (m_bFindMode) SetFindMode(0);
  ClearCoordinates();
}

CTavrixSegment* CTavrixPlayEntryDialog::GetDisplayedPlay() const {
  return m_bEditMode ? m_pEditedObject : m_bFindMode ? m_pFindObject : nullptr;
}

void CTavrixPlayEntryDialog::DeleteFindObject() {
  if (m_pFindObject && !m_pFindObject->GetParent()) delete m_pFindObject;
  m_pFindObject = nullptr;
}

void CTavrixPlayEntryDialog::SetFindMode(int find) {
  if ((m_bFindMode != 0) == (find != 0)) return;
  m_bFindMode = find;
  if (find) {
    ClearPlayers();
    StartNextPlay(nullptr);
    m_nPlay = m_nSubPlay = 0;
    m_btnSet.Uncheck();
  } else {
    m_pSearch.reset();
    m_btnSet.SetFindMode(0);
    ForEachCell([](CTavrixPlayEntryEdit* cell) { cell->SetFindMode(0); });
    if (CTavrixPlaybyPlayMediator* mediator = Mediator()) mediator->RestoreState();
  }
  m_btnEnter.setVisible(!m_bFindMode);
  m_btnCancel.setVisible(m_bFindMode || m_bEditMode);
  ShowFindButtons();
}

int CTavrixPlayEntryDialog::Find() {
  IQelLibEditableObject* found = nullptr;
  if (m_pSearch) {
    found = m_pSearch->FindNext();
  } else {
    DeleteFindObject();
    GetData(&m_pFindObject);
    m_pSearch = std::make_unique<UQelLibObjectDocumentSearch>(GetDocument());
    m_pSearch->StartAt(nullptr);
    const UQelLibCriteriaSimilar similar(1);
    if (m_pFindObject) found = m_pSearch->Find(m_pFindObject, &similar);
  }
  if (auto* play = dynamic_cast<CTavrixSegment*>(found)) {
    ShowObject(play);
    if (GTavrixEditorClient::GetEditor()) GTavrixEditorClient::GetEditor()->SetSelectedObject(play);
    ShowFindButtons();
    return 1;
  }
  platform::ShowMessage("Can't find specified play", {}, platform::MB_OK);
  SetFindMode(0);
  return 0;
}

void CTavrixPlayEntryDialog::OnFind() {
  Find();
  m_btnFind.setDown(false);
}

void CTavrixPlayEntryDialog::OnChangeFind() {
  Change();
  Find();
  m_btnChangeFind.setDown(false);
}

void CTavrixPlayEntryDialog::OnChange() {
  Change();
  SetFindMode(0);
  m_btnChange.setDown(false);
}
