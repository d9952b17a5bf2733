/*
 * Runs the print-outs from a dialog of four tabbed pages and a list of saved collections. A
 * collection is a name under which the pages keep their settings: ShowTabs has the four pages load
 * it and SaveTabs has them store it. GO walks through the selected collections, loads each into
 * the pages when there are several, and leaves the printing to m_run by way of DoSelectedReports.
 * During a run m_bRunning and EnableControls hold off other commands and closing. SelectOnly and
 * DoSelectedReports block the list's signals, so their changes do not reach m_collections as if
 * the user had made them.
 */
#include "engine/reports/printouts/ui/DlgPrintOuts.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

#include "engine/reports/printouts/ui/DlgPOConf.h"
#include "engine/reports/printouts/ui/DlgPOOther.h"
#include "engine/reports/printouts/ui/DlgPOReports.h"
#include "engine/reports/printouts/ui/DlgPOSelect.h"
#include "engine/ui/buttons/StaticButtonSet.h"
#include "engine/ui/dialogs/BannerImage.h"
#include "engine/ui/dialogs/EngineBanner.h"
#include "engine/ui/lists/LBCompetition.h"
#include "engine/ui/lists/ListMessage.h"
#include "engine/ui/tabs/TabGroup.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

constexpr int kBannerHeight = 70;

}  // namespace

CTavrixDlgPrintOuts::CTavrixDlgPrintOuts(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Printouts");
  m_pTabGroup = NamedControl(new CTavrixTabGroup(this), kTabGroup);
  m_pTabGroup->setGeometry(8, 8, 500, 392);
  // The pages are created here but join the tab group only in OnInitDialog.
  m_pSelect = new CTavrixDlgPOSelect(this);
  m_pReports = new CTavrixDlgPOReports(this);
  m_pConf = new CTavrixDlgPOConf(this);
  m_pOther = new CTavrixDlgPOOther(this);

  auto* collectionsLabel = NamedControl(new QLabel(" Collections", this), kCollectionsLabel);
  collectionsLabel->setGeometry(516, 8, 200, 22);
  // The button set takes its rectangle from the label, so the label must be placed first.
  m_pButtonSet = new CXQelStaticButtonSet(*this, this, collectionsLabel->geometry());
  m_pCollectionList = NamedControl(new CTavrixLBCompetition(this), kCollections);
  m_pCollectionList->setGeometry(516, 32, 200, 196);
  m_pCollectionList->setSortingEnabled(true);
  m_pCollectionList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_pCollectionList->SetShowScoreContext(0);
  m_pCollectionList->SetWantMessage(1);

  m_pGo = NamedControl(new QPushButton("&GO", this), kGo);
  m_pGo->setGeometry(516, 238, 98, 30);
  m_pGo->setDefault(true);
  m_pDone = NamedControl(new QPushButton("&Done", this), kDone);
  m_pDone->setGeometry(618, 238, 98, 30);
  auto* printAll = NamedControl(new QPushButton("Print All", this), kPrintAll);
  printAll->setGeometry(516, 272, 98, 24);
  printAll->hide();
  m_pProgressText = NamedControl(new QLabel("Team 99 of 99  --  Report 99 of 99", this), kProgressText);
  m_pProgressText->setGeometry(516, 280, 200, 32);
  m_pProgressText->setWordWrap(true);
  m_pProgress = NamedControl(new QProgressBar(this), kProgress);
  m_pProgress->setGeometry(516, 314, 200, 18);
  m_pProgress->setRange(0, 100);
  m_pProgress->setTextVisible(false);
  m_pAbort = NamedControl(new QPushButton("Abort", this), kAbort);
  m_pAbort->setGeometry(516, 338, 98, 26);
  m_pCurrentCollection = NamedControl(new QLabel("current collection", this), kCurrentCollection);
  m_pCurrentCollection->setGeometry(516, 372, 200, 20);
  resize(724, 408);
  // Keeps GO as the button the Enter key presses, even when one of these has the focus.
  for (QPushButton* button : {m_pDone, m_pAbort, printAll}) button->setAutoDefault(false);

  platform::ConnectGuarded(m_pGo, &QPushButton::clicked, this, [this] { OnOK(); });
  // Calls the base class directly, past the running check in reject(); EnableControls(0) disables
  // this button during a run.
  platform::ConnectGuarded(m_pDone, &QPushButton::clicked, this, [this] { QDialog::reject(); });
  platform::ConnectGuarded(m_pAbort, &QPushButton::clicked, this, [this] { OnButtonAbort(); });
  platform::ConnectGuarded(m_pCollectionList, &QListWidget::itemSelectionChanged, this,
                           [this] { m_collections.OnSelchange(); });
}

CTavrixDlgPrintOuts::~CTavrixDlgPrintOuts() = default;

void CTavrixDlgPrintOuts::showEvent(QShowEvent* event) {
  if (!m_bInitialized) {
    // Set before the work starts, so a later show does not add the pages and reports again, even
    // if the first attempt failed.
    m_bInitialized = true;
    platform::RunGuarded([this] { OnInitDialog(); });
  }
  QDialog::showEvent(event);
}

void CTavrixDlgPrintOuts::OnInitDialog() {
  platform::CWaitCursor wait;
  // Removes the placeholder texts given to the two labels in the constructor.
  m_pCurrentCollection->clear();
  m_pProgressText->clear();
  m_pTabGroup->AddWindow(m_pSelect, "Competitions");
  m_pTabGroup->AddWindow(m_pReports, "Team Reports");
  m_pTabGroup->AddWindow(m_pConf, "Conf Reports");
  m_pTabGroup->AddWindow(m_pOther, "Other");
  m_pTabGroup->InitializeGroup();
  m_pTabGroup->ShowDesiredWindow(-1);
  m_pSelect->Initialize();
  EnableControls(1);
  // The report lists are filled before the collections are listed, since a collection can only
  // tick reports that already have a row.
  FillInAllReports();
  m_collections.ShowCollectionsToList();
  m_images = {EngineBannerImage()};
  UTavrixEngineBanner::SetUp(
      m_header, *this, "Print season cumulative or in-game reports",
      "First, select the season then the team.  Next, select the Team Reports tab and check the reports to view. "
      "Click GO to create the reports.  Hint: If you repeatedly run the same sets of reports use the Collections "
      "option at the far right to save you time and effort.",
      m_images, kBannerHeight);
}

void CTavrixDlgPrintOuts::FillInAllReports() {
  FillInGameReports();
  FillCumulativeReports();
  FillCbyCReports();
  FillSuperlativeReports();
  FillConferenceReports();
  // Comes after the fill, so that the conference page resets itself with its reports in place.
  m_pConf->ShowCollection({});
}

QListWidget* CTavrixDlgPrintOuts::GetInGameListBoxPointer() const { return m_pReports->GetInGameList(); }
QListWidget* CTavrixDlgPrintOuts::GetCumulativeListBoxPointer() const { return m_pReports->GetCumulativeList(); }
QListWidget* CTavrixDlgPrintOuts::GetCbyCListBoxPointer() const { return m_pReports->GetGameByGameList(); }
QListWidget* CTavrixDlgPrintOuts::GetSuperlativeListBoxPointer() const { return m_pReports->GetHighsList(); }
QListWidget* CTavrixDlgPrintOuts::GetConferenceListBoxPointer() const { return m_pConf->GetReportList(); }

// Hands out the page's own vector by reference, so changes made by the caller reach the page.
std::vector<CTavrixPOConfMainReport>& CTavrixDlgPrintOuts::GetConferenceDefinitions() {
  return m_pConf->GetDefinitions();
}

// The report id travels in the item's user data, apart from the title shown. A null list is
// ignored.
void CTavrixDlgPrintOuts::AddReportEntry(QListWidget* list, int reportId, const std::string& title) {
  if (!list) return;
  auto* item = new QListWidgetItem(QString::fromStdString(title));
  item->setData(Qt::UserRole, reportId);
  list->addItem(item);
}

void CTavrixDlgPrintOuts::SetProgressText(const std::string& text) {
  m_pProgressText->setText(QString::fromStdString(text));
}

// The position is a percentage, as the bar's range is 0 to 100.
void CTavrixDlgPrintOuts::SetProgressPos(int position) { m_pProgress->setValue(position); }

// Handles waiting events in the middle of a long job, so the progress is repainted and a click on
// Abort gets through. Other handlers can run here too, which is why the controls are disabled
// while reports are made.
void CTavrixDlgPrintOuts::MyMessagePump() { QApplication::processEvents(QEventLoop::AllEvents); }

// Nonzero is the idle state and 0 the running one; Abort works the other way round from the rest.
void CTavrixDlgPrintOuts::EnableControls(int enable) {
  for (QWidget* control : std::initializer_list<QWidget*>{m_pGo, m_pDone, m_pButtonSet, m_pCollectionList, m_pSelect,
                                                          m_pReports, m_pConf, m_pOther})
    control->setEnabled(enable);
  m_pTabGroup->EnableGroup(enable);
  m_pAbort->setEnabled(!enable);
  if (enable) {
    // The loop above enabled the button set as a whole, so the collections get to set its state
    // again.
    m_collections.UpdateButtons();
    m_pButtonSet->update();
  }
}

// Escape and the window's close button end up here, and are ignored while a run is under way.
void CTavrixDlgPrintOuts::reject() {
  if (!m_bRunning) QDialog::reject();
}

void CTavrixDlgPrintOuts::OnOK() {
  // The loop works on this copy of the selection, because DoSelectedReports changes the list's
  // selection for a while during a run of several. With nothing selected no report is made.
  const std::vector<int> selected = m_collections.GetSelectedIndexes();
  const bool several = selected.size() > 1;
  m_bRunning = true;
  EnableControls(0);
  for (int index : selected) {
    // Moves the current row to show the progress, while NoUpdate leaves the selection as it is.
    m_pCollectionList->setCurrentRow(index, QItemSelectionModel::NoUpdate);
    m_pCurrentCollection->setText(QString::fromStdString(GetText(index)));
    if (several) {
      // Data 0 marks the SCRATCH entry. It is refused only in a run of several; selected alone, it
      // runs.
      if (GetData(index) == 0) {
        platform::ShowMessage(
            "Can not have SCRATCH collection selected when generating multiple reports.\nSkipping SCRATCH collection.",
            {}, platform::MB_OK);
        continue;
      }
      // Only a run of several loads the collection. A single one runs with the pages as they
      // stand, including changes not yet saved.
      ShowCollection(GetText(index));
    }
    // A failed run is shown and ends there; the next collection still runs.
    platform::RunGuarded([&] { DoSelectedReports(index); });
    // Reached after a failed run too, since RunGuarded handles the failure, so the next collection
    // starts with a clean display.
    SetProgressPos(0);
    SetProgressText(" ");
    m_pCurrentCollection->setText(" ");
  }
  m_bRunning = false;
  EnableControls(1);
}

int CTavrixDlgPrintOuts::DoSelectedReports(int collectionIndex) {
  // The index was taken before the run began, so it is checked against the list as it is now.
  if (collectionIndex >= GetCount()) return 0;
  // Only the selected entry is saved into: in a run of several each is selected alone meanwhile.
  const QSignalBlocker quiet(m_pCollectionList);
  std::vector<int> selected = m_collections.GetSelectedIndexes();
  if (selected.size() > 1) SelectOnly(collectionIndex);
  const int result = m_run.DoSelectedReports();
  if (selected.size() > 1) {
    // The entry just run is still selected, so adding the others brings back the whole selection.
    for (int index : selected) m_pCollectionList->item(index)->setSelected(true);
  }
  return result;
}

void CTavrixDlgPrintOuts::ShowCollection(const std::string& name) {
  platform::CWaitCursor wait;
  ShowTabs(name);
}

void CTavrixDlgPrintOuts::ShowTabs(const std::string& name) {
  m_pOther->ShowCollection(name);
  m_pReports->ShowCollection(name);
  m_pConf->ShowCollection(name);
  m_pSelect->ShowCollection(name);
}

void CTavrixDlgPrintOuts::SaveTabs(const std::string& name) {
  m_pSelect->SaveCollection(name);
  m_pReports->SaveCollection(name);
  m_pConf->SaveCollection(name);
  m_pOther->SaveCollection(name);
}

bool CTavrixDlgPrintOuts::event(QEvent* event) {
  if (event->type() == static_cast<QEvent::Type>(CTavrixLBCompetition::kRightButtonUp)) {
    const auto* message = static_cast<CTavrixListMessage*>(event);
    if (message->m_wParam == reinterpret_cast<intptr_t>(m_pCollectionList)) {
      // The position is packed as two signed 16-bit halves, x in the low one and y in the high
      // one: 0x0014000A gives x 10 and y 20. The int16_t casts keep negative coordinates negative.
      const int x = static_cast<int16_t>(message->m_lParam & 0xFFFF);
      const int y = static_cast<int16_t>((message->m_lParam >> 16) & 0xFFFF);
      platform::RunGuarded([&] { OnLbRButtonUp(x, y); });
    }
    // The message counts as handled even when it comes from another list, so it goes no further.
    return true;
  }
  return QDialog::event(event);
}

void CTavrixDlgPrintOuts::OnLbRButtonUp(int x, int y) {
  // The commands act on one selected collection, so the menu stays closed without one, and also
  // during a run.
  if (m_bRunning || m_collections.GetSingleSelected() < 0) return;
  QMenu menu(this);
  menu.setObjectName("CollectionMenu");
  // A null text stands for a separator.
  const std::pair<const char*, int> items[] = {{"Rename", kMenuRename}, {"Save As", kMenuSaveAs}, {nullptr, 0},
                                               {"Add New", kMenuAddNew}, {"Save", kMenuSave},     {"Delete", kMenuDelete}};
  for (const auto& [text, command] : items) {
    if (!text) {
      menu.addSeparator();
      continue;
    }
    menu.addAction(text)->setData(command);
  }
  const QAction* chosen = menu.exec(m_pCollectionList->viewport()->mapToGlobal(QPoint(x, y)));
  // Closing the menu without a choice gives a null action, which becomes 0 and falls to the
  // default case.
  switch (chosen ? chosen->data().toInt() : 0) {
    case kMenuRename:
      m_collections.RenameCollection();
      break;
    case kMenuSaveAs:
      m_collections.SaveAsCollection();
      break;
    case kMenuAddNew:
      AddNewCollection();
      break;
    case kMenuSave:
      SaveSelectedCollection(1, 0);
      break;
    case kMenuDelete:
      // The second button, No, is the default, so pressing Enter by reflex does not delete the
      // collection.
      if (platform::ShowMessage("Please Verify.\nDo you want to delete the Report Collection named " +
                                    GetCollectionSelected() + "?",
                                {}, platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2) ==
          platform::IDYES)
        DeleteSelectedCollection();
      break;
    default:
      break;
  }
}

// The collections list.
int CTavrixDlgPrintOuts::GetCount() const { return m_pCollectionList->count(); }

// The item is used without a check, so the index must lie from 0 to GetCount() - 1; the same holds
// for GetData and IsSelected.
std::string CTavrixDlgPrintOuts::GetText(int index) const {
  return m_pCollectionList->item(index)->text().toStdString();
}

int CTavrixDlgPrintOuts::GetData(int index) const { return m_pCollectionList->item(index)->data(Qt::UserRole).toInt(); }

bool CTavrixDlgPrintOuts::IsSelected(int index) const { return m_pCollectionList->item(index)->isSelected(); }

// An index outside the list, such as -1, just clears the selection. Signals are blocked, so the
// caller has to bring the buttons up to date if that is needed.
void CTavrixDlgPrintOuts::SelectOnly(int index) {
  const QSignalBlocker quiet(m_pCollectionList);
  m_pCollectionList->clearSelection();
  if (index < 0 || index >= GetCount()) return;
  // Select adds to the selection instead of replacing it, which is why the list is cleared first.
  m_pCollectionList->setCurrentRow(index, QItemSelectionModel::Select);
}

int CTavrixDlgPrintOuts::AddEntry(const std::string& text, int data) {
  auto* item = new QListWidgetItem(QString::fromStdString(text));
  item->setData(Qt::UserRole, data);
  m_pCollectionList->addItem(item);
  // The list is sorted, so the new entry need not be last: adding "Away" to "Home" and "Season"
  // returns 0. Rows after it move down by one, and indexes taken earlier no longer fit them.
  return m_pCollectionList->row(item);
}

// takeItem hands the item over to the caller, so it has to be deleted here.
void CTavrixDlgPrintOuts::RemoveEntry(int index) { delete m_pCollectionList->takeItem(index); }

void CTavrixDlgPrintOuts::RemoveAll() { m_pCollectionList->clear(); }

// Delete and Save have their own switch, so they can be off while the rest of the set stays on.
void CTavrixDlgPrintOuts::EnableButtons(bool deleteAndSave, bool all) {
  m_pButtonSet->setEnabled(all);
  m_pButtonSet->GetButton(CXQelStaticButtonSet::kDelete)->setEnabled(deleteAndSave);
  m_pButtonSet->GetButton(CXQelStaticButtonSet::kSave)->setEnabled(deleteAndSave);
}
