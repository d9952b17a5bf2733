// The port panel: one protocol port from a record file, configured, opened
// and closed with its status in view, monitored, and given receive
// transactions and an output script. Every confirmed change is saved.
#pragma once

#include <QWidget>
#include <memory>

#include "comm/port/CommPortEx.h"
#include "tools/commpanel/PanelRecord.h"

class QLabel;
class QListWidget;

class CCommPanel : public QWidget {
 public:
  explicit CCommPanel(const std::filesystem::path& record, QWidget* parent = nullptr);
  ~CCommPanel() override;

  CVxCommPortEx& GetPort() { return m_port; }

 private:
  void Configure();
  void Open();
  void Close();
  void AddTransaction();
  void EditTransaction();
  void RemoveTransaction();
  void EditScript();
  // Saves the record (a failure is shown) and shows the state.
  void Save();
  void Refresh();
  // Runs a change that the port takes only while closed, reopening it.
  void WhileClosed(const std::function<void()>& change);

  CCommPanelRecord m_record;
  CVxCommPortEx m_port;
  QLabel* m_pStatus;
  QLabel* m_pDescription;
  QListWidget* m_pTransactions;
};
