/*
 * Builds the property pages that edit the webcast component's settings through Qt form controls.
 * One page class serves them all; a build function passed to its constructor decides which
 * controls it shows. The host calls SetObjects to supply the settings interface, then Activate to
 * create the controls, then Apply to write them back. Each control that edits a setting also
 * registers a store function, and Apply runs these over a fresh copy of the settings.
 */
#include "webcast/ui/WebCastPages.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <functional>
#include <memory>

#include "platform/com/Persist.h"
#include "webcast/api/WebCastInterfaces.h"
#include "webcast/component/WebCastComponent.h"
#include "webcast/component/WebCastPublish.h"

namespace {

// One page: its controls are made in Activate; Apply reads them into the
// component's current settings.
class CWebCastPage : public platform::IPropertyPage, private platform::CRefCounted {
 public:
  using Build = std::function<void(CWebCastPage& page, QFormLayout& form, const SWebCastSettings& settings)>;
  CWebCastPage(std::string title, Build build) : m_sTitle(std::move(title)), m_build(std::move(build)) {}

  platform::HRESULT QueryInterface(std::string_view name, void** out) override {
    if (!out) return platform::E_POINTER;
    *out = nullptr;
    // Answers only to IUnknown and IPropertyPage; another name leaves *out null and the reference
    // count unchanged.
    if (name != platform::IUnknown::kName && name != platform::IPropertyPage::kName) return platform::E_NOINTERFACE;
    *out = static_cast<platform::IPropertyPage*>(this);
    AddRef();
    return platform::S_OK;
  }
  uint32_t AddRef() override { return AddReference(); }
  uint32_t Release() override { return ReleaseReference(); }

  // Must succeed before Activate or Apply, which return E_FAIL without a settings interface. A
  // failed call keeps the object set earlier.
  platform::HRESULT SetObjects(platform::IUnknown* object) override {
    void* out = nullptr;
    if (!object || platform::FAILED(object->QueryInterface(IWebCastSettings::kName, &out))) return platform::E_NOINTERFACE;
    // Attach takes over the reference that QueryInterface returned, so no further AddRef is made
    // here.
    m_pSettings = platform::CComPtr<IWebCastSettings>::Attach(static_cast<IWebCastSettings*>(out));
    return platform::S_OK;
  }
  platform::HRESULT GetTitle(std::string* title) override {
    if (!title) return platform::E_POINTER;
    *title = m_sTitle;
    return platform::S_OK;
  }
  // The void pointer must hold a QWidget* exactly, since the cast back is unchecked. Rows added to
  // the layout become children of that widget, which then owns the controls.
  platform::HRESULT Activate(void* parentWidget) override {
    if (!m_pSettings || !parentWidget) return platform::E_FAIL;
    auto* form = new QFormLayout(static_cast<QWidget*>(parentWidget));
    m_build(*this, *form, m_pSettings->GetSettings());
    return platform::S_OK;
  }
  platform::HRESULT Apply() override {
    if (!m_pSettings) return platform::E_FAIL;
    // Starts from the component's current settings rather than those seen in Activate, so fields
    // this page doesn't edit keep changes made meanwhile, for instance by another page.
    SWebCastSettings settings = m_pSettings->GetSettings();
    for (const auto& store : m_stores) store(settings);
    m_pSettings->PutSettings(settings);
    return platform::S_OK;
  }

  // The controls, each named as the setting it edits.
  void AddText(QFormLayout& form, const char* label, const char* name, std::string SWebCastSettings::*field,
               const SWebCastSettings& settings, bool secret = false) {
    auto* edit = new QLineEdit(QString::fromStdString(settings.*field));
    edit->setObjectName(name);
    // Password mode only masks the display; text() still returns what was typed.
    if (secret) edit->setEchoMode(QLineEdit::Password);
    edit->setMinimumWidth(260);
    form.addRow(label, edit);
    m_stores.push_back([edit, field](SWebCastSettings& s) { s.*field = edit->text().toStdString(); });
  }
  // Shows the setting divided by scale and stores the shown value times scale. With scale 1000,
  // 15500 shows as 15 and is stored as 15000, so Apply drops the remainder even if the user
  // changed nothing.
  void AddNumber(QFormLayout& form, const char* label, const char* name, int32_t SWebCastSettings::*field,
                 const SWebCastSettings& settings, int minimum, int maximum, int scale = 1) {
    auto* spin = new QSpinBox;
    spin->setObjectName(name);
    // The range goes first because setValue clamps to it: under QSpinBox's default maximum of 99,
    // a port of 8080 would become 99.
    spin->setRange(minimum, maximum);
    spin->setValue(settings.*field / scale);
    form.addRow(label, spin);
    m_stores.push_back([spin, field, scale](SWebCastSettings& s) { s.*field = spin->value() * scale; });
  }
  // Edits one bit of m_nOutputs and leaves the rest alone: with outputs 5 and bit 4, unchecking
  // stores 1 and checking keeps 5.
  void AddOutput(QFormLayout& form, const char* label, const char* name, uint32_t bit,
                 const SWebCastSettings& settings) {
    auto* box = new QCheckBox(label);
    box->setObjectName(name);
    box->setChecked((settings.m_nOutputs & bit) != 0);
    form.addRow(box);
    m_stores.push_back([box, bit](SWebCastSettings& s) {
      s.m_nOutputs = box->isChecked() ? (s.m_nOutputs | bit) : (s.m_nOutputs & ~bit);
    });
  }
  // Any nonzero value shows as checked, but Apply stores exactly 1 or 0.
  void AddSwitch(QFormLayout& form, const char* label, const char* name, int32_t SWebCastSettings::*field,
                 const SWebCastSettings& settings) {
    auto* box = new QCheckBox(label);
    box->setObjectName(name);
    box->setChecked(settings.*field != 0);
    form.addRow(box);
    m_stores.push_back([box, field](SWebCastSettings& s) { s.*field = box->isChecked() ? 1 : 0; });
  }
  // Static and without a store function, as a note has nothing to write back.
  static void AddNote(QFormLayout& form, const QString& text) {
    auto* note = new QLabel(text);
    note->setWordWrap(true);
    form.addRow(note);
  }

 private:
  std::string m_sTitle;
  Build m_build;
  platform::CComPtr<IWebCastSettings> m_pSettings;
  // Filled by the Add functions during Activate and run in that order by Apply.
  std::vector<std::function<void(SWebCastSettings&)>> m_stores;
};

void BuildUpload(CWebCastPage& page, QFormLayout& form, const SWebCastSettings& s) {
  page.AddText(form, "Upload folder or URL:", "UploadURL", &SWebCastSettings::m_sUploadURL, s);
  page.AddText(form, "User name:", "UserName", &SWebCastSettings::m_sUserName, s);
  page.AddText(form, "Password:", "Password", &SWebCastSettings::m_sPassword, s, true);
  page.AddNumber(form, "Port:", "Port", &SWebCastSettings::m_nPort, s, 0, 65535);
  CWebCastPage::AddNote(form, "A folder (or a file: URL) receives the webcast file; without one it goes to the "
                              "program's data folder.");
}

void BuildPublishing(CWebCastPage& page, QFormLayout& form, const SWebCastSettings& s) {
  // The limits are in shown seconds, the setting in thousandths: 1 to 3600 is stored as 1000 to
  // 3600000. A setting of 500 divides to 0, is clamped to 1 and is stored as 1000.
  page.AddNumber(form, "Refresh every (seconds):", "RefreshTime", &SWebCastSettings::m_nRefreshTime, s, 1, 3600,
                 1000);
  page.AddOutput(form, "Publish the webcast page (HTML)", "HtmlOutput", ITavrixWebCast::kHtmlOutput, s);
  page.AddOutput(form, "Publish the game document (XML) instead", "XmlOutput", ITavrixWebCast::kXmlOutput, s);
}

// These bits share m_nOutputs with the Publishing page; as each store changes only its own bit,
// applying one page preserves the other's choices.
void BuildOutputs(CWebCastPage& page, QFormLayout& form, const SWebCastSettings& s) {
  page.AddOutput(form, "CSTV", "CstvOutput", ITavrixWebCast::kCstvOutput, s);
  page.AddOutput(form, "Ventora synchronisation", "VentoraOutput", ITavrixWebCast::kVentoraOutput, s);
  page.AddOutput(form, "Live score", "LiveScoreOutput", ITavrixWebCast::kLiveScoreOutput, s);
  page.AddOutput(form, "PlayScope", "PlayScopeOutput", ITavrixWebCast::kPlayScopeOutput, s);
  CWebCastPage::AddNote(form, "These outputs are not published by this webcast: each one enabled is noted in "
                              "\"WebCast.log\" when the webcast starts.");
}

void BuildLog(CWebCastPage& page, QFormLayout& form, const SWebCastSettings& s) {
  page.AddSwitch(form, "Keep a log", "Log", &SWebCastSettings::m_bLog, s);
  CWebCastPage::AddNote(form, "Log file: " + QString::fromStdString((CommonDataFolder() / "WebCast.log").string()));
}

}  // namespace

platform::IUnknown* CreateWebCastPage(const std::string& progId) {
  const auto& ids = CTavrixWebCastComponent::PageIds();
  // Matched to PageIds() by position, so both lists must keep the same order, and this one needs
  // an entry for every id; a new page means adding to both.
  const std::pair<const char*, CWebCastPage::Build> pages[] = {
      {"Upload", BuildUpload}, {"Publishing", BuildPublishing}, {"Outputs", BuildOutputs}, {"Log", BuildLog}};
  for (size_t index = 0; index < ids.size(); ++index)
    if (ids[index] == progId) return new CWebCastPage(pages[index].first, pages[index].second);
  return nullptr;
}
