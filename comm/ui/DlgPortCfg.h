// Dialog 4011 "Enter Port Parameters": one port's name, type, switches,
// protocol and, per type, its channel settings, on a working copy that OK
// writes back into the caller's port (closing and reopening it when open).
// The port type list chooses the group shown. A DDE link dropped on the
// dialog fills its DDE fields.
#pragma once

#include <QPointer>
#include <array>
#include <vector>

#include "comm/dialogs/PortConfig.h"
#include "comm/ui/DlgDynamic.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTreeWidget;
class CVxCommSpinButton;

class CVxCommDlgPortCfg : public CVxCommDlgDynamic {
 public:
  CVxCommDlgPortCfg(CVxCommPort* port, int showRxOptions, QWidget* parent = nullptr);

  // The options the caller may set before the dialog shows.
  CVxCommPortConfig& Options() { return m_config; }

  // After initialisation: the warning that a DDE field change affects every
  // item, and its answer; 0 before.
  int ChangingDDEFields();
  // Fills the DDE fields from a dropped link's data; nothing for data that
  // holds no link.
  void DropDdeLink(const QByteArray& link);

 protected:
  void OnInitDialog() override;
  void OnSelectionChanged() override;
  void OnOK() override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildGroups();
  void Connect();
  void HandleModes();
  void LoadFields();
  CVxCommPortConfig::SFields ReadFields() const;
  void BrowsePath(QLineEdit* field);
  void BrowseDde(QLineEdit* field, const char* filter, bool keepExtension);
  // The port lists keep what the user typed.
  static void Refill(QComboBox* list, const std::vector<std::string>& entries);

  CVxCommPortConfig m_config;
  int m_nFullHeight = 0;
  bool m_bInitialised = false;

  QLineEdit* m_pName = nullptr;
  QComboBox* m_pType = nullptr;
  QCheckBox* m_pRx = nullptr;
  QCheckBox* m_pTx = nullptr;
  QComboBox* m_pProtocol = nullptr;
  QLineEdit* m_pMaxLength = nullptr;
  std::vector<QWidget*> m_protocolWidgets;
  std::vector<QWidget*> m_maxLengthWidgets;
  // COM
  QComboBox* m_pComPort = nullptr;
  QComboBox* m_pBaud = nullptr;
  std::array<QRadioButton*, 3> m_parity{};
  std::array<QRadioButton*, 2> m_dataBits{};
  std::array<QRadioButton*, 2> m_stopBits{};
  std::array<QComboBox*, CVxCommPortConfig::kCommEvents> m_commEvents{};
  std::vector<QWidget*> m_commEventWidgets;
  // IPX, UDP, TCP, HTTP
  QComboBox* m_pIpxSocket = nullptr;
  QComboBox* m_pUdpPort = nullptr;
  QComboBox* m_pTcpPort = nullptr;
  QLineEdit* m_pTcpDestinations = nullptr;
  QComboBox* m_pHttpPort = nullptr;
  QLineEdit* m_pHttpDestinations = nullptr;
  // File
  QLineEdit* m_pOutPath = nullptr;
  QLineEdit* m_pInPath = nullptr;
  QLineEdit* m_pReadInterval = nullptr;
  CVxCommSpinButton* m_pReadIntervalSpin = nullptr;
  std::vector<QWidget*> m_readIntervalWidgets;
  QCheckBox* m_pTextMode = nullptr;
  QLineEdit* m_pLineLength = nullptr;
  CVxCommSpinButton* m_pLineLengthSpin = nullptr;
  QLineEdit* m_pTabSize = nullptr;
  CVxCommSpinButton* m_pTabSizeSpin = nullptr;
  std::vector<QWidget*> m_textFieldWidgets;
  // DDE
  QLineEdit* m_pDdeServer = nullptr;
  QLineEdit* m_pDdeTopic = nullptr;
  QTreeWidget* m_pDdeItems = nullptr;
  QLineEdit* m_pDdeItemEntry = nullptr;
  QWidget* m_pDdeAdd = nullptr;
  QLineEdit* m_pDdeFieldLength = nullptr;
  QComboBox* m_pDdeJustification = nullptr;
};
