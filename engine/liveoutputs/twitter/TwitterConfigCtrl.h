// What the Twitter configuration dialog does, without its widgets: the
// templates of the season in use with their working copies, the user name
// and its validation, the league profile, and the save on OK. The dialog
// works on the last opened season; its Twitter object is the main window's
// while that season is the open game's, none otherwise.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class CTavrixTwitter;

class ITavrixTwitterConfigView {
 public:
  virtual ~ITavrixTwitterConfigView() = default;
  virtual std::string GetSelectedSeason() const = 0;
  virtual void SelectSeasonIndex(int index) = 0;
  virtual int GetSeasonIndex() const = 0;
  virtual void SetTemplateNames(const std::vector<std::string>& names) = 0;
  // The selected template's display name; "" when none.
  virtual std::string GetSelectedTemplate() const = 0;
  virtual void SetTemplateText(const std::string& text) = 0;
  virtual std::string GetTemplateText() const = 0;
  virtual void SetTemplateEnabled(bool checked) = 0;
  virtual bool GetTemplateEnabled() const = 0;
  // The text field, "Enabled", the default button and ">>".
  virtual void EnableTemplateControls(bool enable) = 0;
  virtual void SetUserName(const std::string& name) = 0;
  virtual std::string GetUserName() const = 0;
  virtual void FocusUserName() = 0;
  virtual void SetValidated(bool validated) = 0;
  // Display texts with their profile numbers; the entry of that number
  // selected (none for 0).
  virtual void SetProfiles(const std::vector<std::pair<std::string, uint32_t>>& profiles, uint32_t selected) = 0;
  virtual uint32_t GetSelectedProfileId() const = 0;
  // Replaces the text field's selection and puts the caret after it.
  virtual void InsertIntoTemplateText(const std::string& text) = 0;
};

class CTavrixTwitterConfigCtrl {
 public:
  using TwitterSource = std::function<CTavrixTwitter*()>;

  CTavrixTwitterConfigCtrl(ITavrixTwitterConfigView& view, TwitterSource source);

  CTavrixTwitter* GetTwitter() const { return m_pTwitter; }
  bool HasPendingToken() const { return !m_sPendingKey.empty(); }

  // After the view has listed the seasons with the last opened one selected.
  void OnInitDialog();
  void OnSelchangeSeason();
  void OnSelchangeTemplates();
  void OnChangeTemplateText();
  void OnCheckTemplateEnabled();
  void OnUseDefaultTemplate();
  // The markup of that number into the text field, when it is enabled.
  void OnInsertMarkup(int32_t number);
  void OnChangeUsername();
  void OnSelchangeProfile() { m_bCredentialsChanged = true; }
  void OnTestConnection();
  // True when the dialog may close.
  bool OnOK();
  void OnCancel();
  int SaveChanges();

 private:
  struct SSuppress;
  void UpdateStatus() { m_view.SetValidated(HasPendingToken()); }

  ITavrixTwitterConfigView& m_view;
  TwitterSource m_source;
  CTavrixTwitter* m_pTwitter = nullptr;
  int m_nSeasonIndex = -1;
  bool m_bCredentialsChanged = false;
  bool m_bTemplatesChanged = false;
  bool m_bSuppress = false;
  bool m_bTemplateControlsEnabled = false;
  std::string m_sPendingKey;
  std::string m_sPendingSecret;
};
