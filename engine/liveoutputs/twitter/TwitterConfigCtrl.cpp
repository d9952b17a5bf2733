/*
 * Turns the view's notices into edits on working copies and writes them to the Twitter object only
 * in SaveChanges. Template edits go to the pending fields of the templates themselves, the token
 * under validation to m_sPendingKey and m_sPendingSecret. A season change loads these copies and
 * then refills the template controls; two changed flags decide whether leaving the season or
 * pressing OK asks to save. While the controller fills the view, m_bSuppress stops the user name
 * and text handlers from treating the fill as typing.
 */
#include "engine/liveoutputs/twitter/TwitterConfigCtrl.h"

#include "engine/centralsync/VentoraProfile.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/liveoutputs/twitter/TwitterConnection.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

// Keeps the view's change notices from counting as the scorer's edits.
struct CTavrixTwitterConfigCtrl::SSuppress {
  // The earlier value is remembered, not assumed false, so an inner guard that ends leaves an
  // outer one in force.
  explicit SSuppress(bool& flag) : m_flag(flag), m_previous(flag) { m_flag = true; }
  ~SSuppress() { m_flag = m_previous; }
  bool& m_flag;
  bool m_previous;
};

CTavrixTwitterConfigCtrl::CTavrixTwitterConfigCtrl(ITavrixTwitterConfigView& view, TwitterSource source)
    : m_view(view), m_source(std::move(source)) {}

// The season load can return early when no season is selected; the flag is then still false, and
// the last call makes the view show the controls disabled.
void CTavrixTwitterConfigCtrl::OnInitDialog() {
  OnSelchangeSeason();
  m_view.EnableTemplateControls(m_bTemplateControlsEnabled);
}

// Leaving a changed season first offers to save. Answering No makes SaveChanges return 1, so the
// switch goes on and the edits are lost; a 0 puts the selection back to m_nSeasonIndex, the season
// still loaded.
void CTavrixTwitterConfigCtrl::OnSelchangeSeason() {
  if ((m_bCredentialsChanged || m_bTemplatesChanged) && !SaveChanges()) {
    m_view.SelectSeasonIndex(m_nSeasonIndex);
    return;
  }
  // Needed after a No, which leaves both flags set.
  m_bCredentialsChanged = m_bTemplatesChanged = false;
  m_nSeasonIndex = m_view.GetSeasonIndex();
  const std::string season = m_view.GetSelectedSeason();
  if (season.empty()) return;
  m_pTwitter = nullptr;
  std::vector<CTavrixVentoraProfile> profiles;
  CTavrixVentoraProfile::GetArray(profiles);
  // The blank entry with number 0 stands for no profile; SaveChanges reads 0 the same way.
  std::vector<std::pair<std::string, uint32_t>> entries = {{"", 0}};
  for (const CTavrixVentoraProfile& profile : profiles)
    if (platform::EqualsNoCase(profile.GetSeason(), season)) entries.emplace_back(profile.GetString(), profile.GetProfileId());
  // Only the open game's season gets the Twitter object. For another season m_pTwitter stays null,
  // and the template handlers then do nothing.
  if (m_source && platform::EqualsNoCase(season, GTavrixActiveCompClient::GetOpenSeason())) m_pTwitter = m_source();
  uint32_t selected = 0;
  std::vector<std::string> names;
  if (m_pTwitter) {
    {
      // Without the guard, a change notice from this fill would run OnChangeUsername and mark the
      // credentials as edited.
      SSuppress suppress(m_bSuppress);
      m_view.SetUserName(m_pTwitter->GetUsername());
    }
    m_sPendingKey = m_pTwitter->GetOAuthKey();
    m_sPendingSecret = m_pTwitter->GetOAuthSecret();
    UpdateStatus();
    selected = m_pTwitter->GetProfile()->GetProfileId();
    // Each working copy is overwritten from the stored template, so edits abandoned earlier do not
    // come back.
    for (TwitterTemplate& held : m_pTwitter->GetTemplates()) {
      held.m_sPendingText = held.m_sText;
      held.m_bPendingEnabled = held.m_bEnabled;
      names.push_back(held.m_sName);
    }
  } else {
    UpdateStatus();
  }
  {
    SSuppress suppress(m_bSuppress);
    m_view.SetProfiles(entries, selected);
    m_view.SetTemplateNames(names);
  }
  OnSelchangeTemplates();
}

void CTavrixTwitterConfigCtrl::OnSelchangeTemplates() {
  {
    // The new template is already selected here, so an unguarded notice would store the blank text
    // as its pending text.
    SSuppress suppress(m_bSuppress);
    m_view.SetTemplateText({});
  }
  m_view.SetTemplateEnabled(true);
  TwitterTemplate* held = m_pTwitter ? m_pTwitter->GetTemplateByName(m_view.GetSelectedTemplate()) : nullptr;
  m_bTemplateControlsEnabled = held != nullptr;
  m_view.EnableTemplateControls(m_bTemplateControlsEnabled);
  if (!held) return;
  // The fill counts as an edit: from the first choice on the templates are changed.
  m_view.SetTemplateText(held->m_sPendingText);
  OnChangeTemplateText();
  m_view.SetTemplateEnabled(held->m_bPendingEnabled != 0);
}

void CTavrixTwitterConfigCtrl::OnChangeTemplateText() {
  if (m_bSuppress || !m_pTwitter) return;
  m_bTemplatesChanged = true;
  if (TwitterTemplate* held = m_pTwitter->GetTemplateByName(m_view.GetSelectedTemplate()))
    held->m_sPendingText = m_view.GetTemplateText();
}

void CTavrixTwitterConfigCtrl::OnCheckTemplateEnabled() {
  if (!m_pTwitter) return;
  m_bTemplatesChanged = true;
  if (TwitterTemplate* held = m_pTwitter->GetTemplateByName(m_view.GetSelectedTemplate()))
    held->m_bPendingEnabled = m_view.GetTemplateEnabled() ? 1 : 0;
}

// The default text takes the same way as typing: into the view, then back into the pending text
// through OnChangeTemplateText. The stored text is untouched until the save.
void CTavrixTwitterConfigCtrl::OnUseDefaultTemplate() {
  if (!m_pTwitter) return;
  if (const TwitterTemplate* held = m_pTwitter->GetTemplateByName(m_view.GetSelectedTemplate())) {
    m_view.SetTemplateText(held->m_sDefaultText);
    OnChangeTemplateText();
  }
}

// Number 7, for instance, inserts "<<ScoreHome>>", the form CTavrixTwitter::Replace looks for. An
// unknown number inserts nothing.
void CTavrixTwitterConfigCtrl::OnInsertMarkup(int32_t number) {
  if (!m_pTwitter || !m_bTemplateControlsEnabled) return;
  if (const TwitterMarkup* markup = m_pTwitter->GetMarkupById(number)) {
    m_view.InsertIntoTemplateText("<<" + markup->m_sName + ">>");
    OnChangeTemplateText();
  }
}

// The pending token belongs to the name it was validated for, so an edit to the name drops it, and
// SaveChanges refuses until a new test succeeds.
void CTavrixTwitterConfigCtrl::OnChangeUsername() {
  if (m_bSuppress) return;
  m_bCredentialsChanged = true;
  m_sPendingKey.clear();
  m_sPendingSecret.clear();
  UpdateStatus();
}

// Tests on a separate CTavrixTwitter, so the object in use keeps its name and token until the
// save. Key and secret are read back from the trial after a success and cleared after a failure;
// either way the credentials count as changed.
void CTavrixTwitterConfigCtrl::OnTestConnection() {
  const std::string name = m_view.GetUserName();
  if (name.empty()) {
    platform::ShowMessage("Please enter in a username.");
    m_view.FocusUserName();
    return;
  }
  CTavrixTwitter trial;
  trial.SetUsername(name);
  trial.SetOAuthKey(m_sPendingKey);
  trial.SetOAuthSecret(m_sPendingSecret);
  if (trial.TestConnection()) {
    platform::ShowMessage("Test connection was successful.");
    m_sPendingKey = trial.GetOAuthKey();
    m_sPendingSecret = trial.GetOAuthSecret();
  } else {
    platform::ShowMessage("Test connection failed.");
    m_sPendingKey.clear();
    m_sPendingSecret.clear();
  }
  m_bCredentialsChanged = true;
  UpdateStatus();
}

bool CTavrixTwitterConfigCtrl::OnOK() {
  if (!m_bCredentialsChanged && !m_bTemplatesChanged) return true;
  return SaveChanges() != 0;
}

// Only the working copies are reset; stored texts and enabled states were never touched by the
// edits.
void CTavrixTwitterConfigCtrl::OnCancel() {
  if (!m_pTwitter) return;
  for (TwitterTemplate& held : m_pTwitter->GetTemplates()) {
    held.m_sPendingText.clear();
    held.m_bPendingEnabled = 1;
  }
}

// Returns 1 when the caller may go on, which includes a No to the question, and 0 when there is no
// Twitter object, no season or no pending token.
int CTavrixTwitterConfigCtrl::SaveChanges() {
  const std::string season = m_view.GetSelectedSeason();
  if (!m_pTwitter || season.empty()) return 0;
  if (platform::ShowMessage("Would you like to save your changes?", {},
                            platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2) !=
      platform::IDYES)
    return 1;
  const std::string name = m_view.GetUserName();
  // Checked before the first write, so a refusal leaves the Twitter object as it was and the edits
  // still pending.
  if (!HasPendingToken()) {
    platform::ShowMessage(platform::Format(
        "To proceed, the username '%s' needs to be validated.\nPlease click the validate connection button.",
        name.c_str()));
    return 0;
  }
  m_pTwitter->SetOAuthKey(m_sPendingKey);
  m_pTwitter->SetOAuthSecret(m_sPendingSecret);
  for (TwitterTemplate& held : m_pTwitter->GetTemplates()) {
    held.m_sText = held.m_sPendingText;
    held.m_bEnabled = held.m_bPendingEnabled;
    held.m_sPendingText.clear();
    held.m_bPendingEnabled = 1;
  }
  CTavrixVentoraProfile profile;
  // With number 0 the profile stays empty, and storing it removes the earlier choice.
  if (const uint32_t id = m_view.GetSelectedProfileId()) profile.Set(id);
  m_pTwitter->SetProfile(profile);
  m_sPendingKey.clear();
  m_sPendingSecret.clear();
  UpdateStatus();
  m_pTwitter->SetUsername(name);
  m_pTwitter->SaveCredentials(season);
  m_pTwitter->SaveTemplates(season);
  m_bCredentialsChanged = m_bTemplatesChanged = false;
  return 1;
}
