// "Configure Twitter" (5151): the tweet templates of the season in use, the
// Twitter user name with its validation, and the league profile. A thin
// adapter over the configuration controller.
#pragma once

#include <QDialog>
#include <memory>

#include "engine/liveoutputs/twitter/TwitterConfigCtrl.h"
#include "engine/ui/dialogs/DialogHeader.h"

class CTavrixButtonST;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The overrides read or write the widgets and store nothing besides, so the widgets hold what is
// on screen while m_ctrl works on it through the view interface.
class CTavrixDlgConfigureTwitter : public QDialog, public ITavrixTwitterConfigView {
 public:
  static constexpr int IDD = 5151;
  static constexpr int IDC_COMBO_TEMPLATES = 6725;
  static constexpr int IDC_EDIT_TEMPLATE_TEXT = 6726;
  static constexpr int IDC_CHECK_ENABLED = 6727;
  static constexpr int IDC_COMBO_PROFILES = 6732;
  static constexpr int IDC_COMBO_SEASON = 6729;
  static constexpr int IDC_EDIT_USERNAME = 6730;
  static constexpr int IDC_BUTTON_VALIDATE = 6733;
  // 6734 and 6735 are also used in the authorise dialog, for its button and its PIN field, so an
  // id picks out a control only within one dialog.
  static constexpr int IDC_BUTTON_DEFAULT = 6734;
  static constexpr int IDC_BUTTON_MARKUPS = 6735;
  static constexpr int IDC_STATIC_STATUS = 6736;

  CTavrixDlgConfigureTwitter(CTavrixTwitterConfigCtrl::TwitterSource source, QWidget* parent = nullptr);
  ~CTavrixDlgConfigureTwitter() override;

  int DoModal();
  void accept() override;
  void reject() override;
  CTavrixTwitterConfigCtrl& Controller() { return m_ctrl; }

  std::string GetSelectedSeason() const override;
  void SelectSeasonIndex(int index) override;
  // Returns -1 when no season is selected.
  int GetSeasonIndex() const override;
  void SetTemplateNames(const std::vector<std::string>& names) override;
  std::string GetSelectedTemplate() const override;
  void SetTemplateText(const std::string& text) override;
  std::string GetTemplateText() const override;
  void SetTemplateEnabled(bool checked) override;
  bool GetTemplateEnabled() const override;
  void EnableTemplateControls(bool enable) override;
  void SetUserName(const std::string& name) override;
  std::string GetUserName() const override;
  void FocusUserName() override;
  void SetValidated(bool validated) override;
  // Each pair is the text shown and the profile's id; selected is such an id, or 0 for none.
  void SetProfiles(const std::vector<std::pair<std::string, uint32_t>>& profiles, uint32_t selected) override;
  uint32_t GetSelectedProfileId() const override;
  void InsertIntoTemplateText(const std::string& text) override;

 private:
  void PopUpDoMarkups();

  // The widgets are children of the dialog, which deletes them; these pointers own nothing.
  QComboBox* m_pTemplates;
  QLineEdit* m_pText;
  QCheckBox* m_pEnabled;
  CTavrixButtonST* m_pDefault;
  QPushButton* m_pMarkups;
  QComboBox* m_pSeasons;
  QLineEdit* m_pUserName;
  QPushButton* m_pValidate;
  QLabel* m_pStatus;
  QComboBox* m_pProfiles;
  CQLDialogHeader m_banner;
  CQLDialogHeader::ImageList m_images;
  // Has to stay last: it is built with a reference to the dialog once the widget pointers are set,
  // and is destroyed first, while the banner and its images still stand.
  CTavrixTwitterConfigCtrl m_ctrl;
};
