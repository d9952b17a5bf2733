// The message list of the Ventora message centre: one row per stored message
// (date, sender, subject), the hidden ones only while asked for. The list
// owns the message manager it shows. User-interface thread only.
#pragma once

#include <QTreeWidget>
#include <memory>

#include "engine/centralsync/QelSyncMessageManager.h"

class CTavrixListCtrlMessageCenter : public QTreeWidget {
 public:
  enum eColumn { COL_DATE = 0, COL_FROM = 1, COL_SUBJECT = 2 };

  explicit CTavrixListCtrlMessageCenter(QWidget* parent = nullptr);

  // The columns "Date", "From" and "Subject".
  void InitColumns();
  void SetShowHidden(int showHidden) { m_bShowHidden = showHidden; }
  int GetShowHidden() const { return m_bShowHidden; }
  // Refills the rows from the manager's store. The duplicates flag of the
  // start page (games sharing a league id) changes nothing in the list.
  void PopulateList(int duplicates);

  CTavrixQelSyncMessageManager& GetMessageManager() { return *m_pManager; }
  // Replaces the manager (a scripted one in tests).
  void SetMessageManager(std::unique_ptr<CTavrixQelSyncMessageManager> manager);

 private:
  std::unique_ptr<CTavrixQelSyncMessageManager> m_pManager;
  int m_bShowHidden = 0;
};
