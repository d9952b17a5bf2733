// "Printouts": the season print-outs dialog. Its four pages choose the
// games, the team and conference reports and the output; the collections
// list keeps named sets of those choices; GO writes the reports of each
// selected collection, with the progress shown and Abort the only control
// that acts meanwhile. A sport derives its own dialog and supplies the
// report lists and the reports (the hooks of ITavrixPrintOutsHost).
#pragma once

#include <QDialog>
#include <string>

#include "engine/reports/conference/ConfMainReport.h"
#include "engine/reports/printouts/POCollections.h"
#include "engine/reports/printouts/PrintOutsHost.h"
#include "engine/reports/printouts/PrintOutsRun.h"
#include "engine/ui/buttons/PrintOutsCollections.h"
#include "engine/ui/dialogs/DialogHeader.h"

class CTavrixDlgPOConf;
class CTavrixDlgPOOther;
class CTavrixDlgPOReports;
class CTavrixDlgPOSelect;
class CTavrixLBCompetition;
class CTavrixTabGroup;
class CXQelStaticButtonSet;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

class CTavrixDlgPrintOuts : public QDialog,
                            public ITavrixPrintOutsHost,
                            public ITavrixPrintOutsCollections,
                            private ITavrixPOCollectionView {
 public:
  enum : int {
    kGo = 1,
    kDone = 2,
    kAbort = 6091,
    kPrintAll = 6093,
    kTabGroup = 6205,
    kCollectionsLabel = 6206,
    kCollections = 6207,
    kProgress = 6410,
    kProgressText = 6411,
    kCurrentCollection = 6412,
  };
  // The right-click menu's commands.
  enum : int { kMenuRename = 1, kMenuSaveAs = 2, kMenuAddNew = 3, kMenuSave = 4, kMenuDelete = 5 };

  explicit CTavrixDlgPrintOuts(QWidget* parent = nullptr);
  ~CTavrixDlgPrintOuts() override;

  // The sport's report lists, in this order.
  virtual void FillInAllReports();
  virtual void FillInGameReports() = 0;
  virtual void FillCumulativeReports() = 0;
  virtual void FillCbyCReports() = 0;
  virtual void FillSuperlativeReports() = 0;
  virtual void FillConferenceReports() = 0;

  // The check lists the sport fills; null when the page is gone.
  QListWidget* GetInGameListBoxPointer() const;
  QListWidget* GetCumulativeListBoxPointer() const;
  QListWidget* GetCbyCListBoxPointer() const;
  QListWidget* GetSuperlativeListBoxPointer() const;
  QListWidget* GetConferenceListBoxPointer() const;
  // The Conf Reports page's definitions, which FillConferenceReports appends to.
  std::vector<CTavrixPOConfMainReport>& GetConferenceDefinitions();
  // Adds a report entry (its title, its id as item data) to a list.
  static void AddReportEntry(QListWidget* list, int reportId, const std::string& title);

  // ITavrixPrintOutsCollections: the collection commands.
  void AddNewCollection() override { m_collections.AddNewCollection(); }
  void SaveSelectedCollection(int showMessages, int alsoWorkingSet) override {
    m_collections.SaveSelectedCollection(showMessages, alsoWorkingSet);
  }
  void DeleteSelectedCollection() override { m_collections.DeleteSelectedCollection(); }
  void SelectPreviousCollection() override { m_collections.SelectPreviousCollection(); }
  void SelectNextCollection() override { m_collections.SelectNextCollection(); }
  std::string GetCollectionSelected() const override { return m_collections.GetCollectionSelected(); }

  // ITavrixPrintOutsHost.
  void SetProgressText(const std::string& text) override;
  void SetProgressPos(int position) override;
  void MyMessagePump() override;

  // GO: every selected collection in turn.
  void OnOK();
  void OnButtonAbort() { m_run.Abort(); }
  // The run of the list entry at `collectionIndex`; 0 beyond the list.
  int DoSelectedReports(int collectionIndex);
  // The collection's settings in the four pages ("" their defaults).
  void ShowCollection(const std::string& name);
  // The right-click menu of the collections list at the point (list coordinates).
  void OnLbRButtonUp(int x, int y);

 protected:
  CTavrixPOReportIndex& GetReportIndex() { return m_run.GetReportIndex(); }
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  // Only Abort acts during a run.
  void reject() override;

 private:
  void OnInitDialog();
  // 1 enables everything but Abort; 0 the reverse.
  void EnableControls(int enable);

  // ITavrixPOCollectionView.
  int GetCount() const override;
  std::string GetText(int index) const override;
  int GetData(int index) const override;
  bool IsSelected(int index) const override;
  void SelectOnly(int index) override;
  int AddEntry(const std::string& text, int data) override;
  void RemoveEntry(int index) override;
  void RemoveAll() override;
  void EnableButtons(bool deleteAndSave, bool all) override;
  void ShowTabs(const std::string& name) override;
  void SaveTabs(const std::string& name) override;

  CTavrixDlgPOSelect* m_pSelect;
  CTavrixDlgPOReports* m_pReports;
  CTavrixDlgPOOther* m_pOther;
  CTavrixDlgPOConf* m_pConf;
  CQLDialogHeader m_header;
  CQLDialogHeader::ImageList m_images;
  QLabel* m_pCurrentCollection;
  QLabel* m_pProgressText;
  QPushButton* m_pDone;
  QProgressBar* m_pProgress;
  QPushButton* m_pAbort;
  CTavrixLBCompetition* m_pCollectionList;
  CTavrixTabGroup* m_pTabGroup;
  CXQelStaticButtonSet* m_pButtonSet;
  QPushButton* m_pGo;
  CTavrixPrintOutsRun m_run{*this};
  CTavrixPOCollections m_collections{*this};
  bool m_bInitialized = false;
  bool m_bRunning = false;
};
