/*
 * Runs a set of pages in a tab widget, either with visible tabs or as wizard steps with the tab
 * bar hidden. Pages are added first; DoModal then sets m_bRunning, activates the chosen page and
 * runs the dialog. Page changes pass through Activated, which records the page in m_shown and
 * calls its OnSetActive. In tab mode Ok asks the recorded pages to write back, while in wizard
 * mode Next, Back and Finish call the active page's handlers.
 */
#include "comm/ui/PropSheet.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <QVBoxLayout>

#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/NamedControl.h"

CVxCommPropSheet::CVxCommPropSheet(const QString& caption, QWidget* parent, int selectPage, Mode mode)
    : QDialog(parent), m_nSelectPage(selectPage), m_mode(mode) {
  setWindowTitle(caption);
  m_pages = new QTabWidget(this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  if (mode == Mode::kTabs) {
    auto* ok = Named(new QPushButton(tr("OK"), this), platform::IDOK);
    ok->setDefault(true);
    buttons->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
  } else {
    m_pages->tabBar()->hide();
  }
  m_back = Named(new QPushButton(tr("< &Back"), this), kBack);
  m_next = Named(new QPushButton(tr("&Next >"), this), kNext);
  m_finish = Named(new QPushButton(tr("Finish"), this), kFinish);
  auto* cancel = Named(new QPushButton(tr("Cancel"), this), platform::IDCANCEL);
  m_help = Named(new QPushButton(tr("&Help"), this), kHelp);
  // Without auto-default, none of these buttons becomes the default by taking the focus, so Enter
  // in tab mode stays with OK.
  for (QPushButton* button : {m_back, m_next, m_finish, cancel, m_help}) {
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  if (mode == Mode::kTabs) {
    for (QPushButton* button : {m_back, m_next, m_finish, m_help}) button->hide();
  }
  connect(m_back, &QPushButton::clicked, this, [this] { Back(); });
  connect(m_next, &QPushButton::clicked, this, [this] { Next(); });
  connect(m_finish, &QPushButton::clicked, this, [this] {
    if (CVxCommPPDllBase* page = GetPage(GetActiveIndex())) page->OnWizardFinish();
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) { Activated(index); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pages);
  layout->addLayout(buttons);
}

void CVxCommPropSheet::AddPage(CVxCommPPDllBase* page) {
  page->m_pSheet = this;
  m_pages->addTab(page, page->windowTitle());
}

void CVxCommPropSheet::RemovePage(int index) {
  CVxCommPPDllBase* page = GetPage(index);
  if (page == nullptr) return;
  // removeTab only takes the page out of the tab widget, so the page is deleted below.
  m_pages->removeTab(index);
  // A pointer left in m_shown could match a later page allocated at the same address, which would
  // then count as shown.
  m_shown.erase(std::remove(m_shown.begin(), m_shown.end(), page), m_shown.end());
  delete page;
}

int CVxCommPropSheet::GetPageCount() const { return m_pages->count(); }

CVxCommPPDllBase* CVxCommPropSheet::GetPage(int index) const {
  // The cast holds because only AddPage puts widgets in. An index out of range gives null.
  return static_cast<CVxCommPPDllBase*>(m_pages->widget(index));
}

int CVxCommPropSheet::GetActiveIndex() const { return m_pages->currentIndex(); }

void CVxCommPropSheet::SetWizardButtons(bool back, bool next, bool finish) {
  m_back->setEnabled(back);
  m_next->setEnabled(next);
  // Next gives way to Finish only when Finish is offered without it; with both false, Next stays
  // visible but disabled.
  m_next->setVisible(next || !finish);
  m_finish->setEnabled(finish);
  m_finish->setVisible(finish);
}

int CVxCommPropSheet::DoModal() {
  m_bRunning = true;  // pages count as shown from here on
  SetActivePage(m_nSelectPage);
  OnInitDialog();
  return platform::RunModalDialog(*this) == QDialog::Accepted ? platform::IDOK : platform::IDCANCEL;
}

void CVxCommPropSheet::SetActivePage(int index) {
  if (GetPage(index) == nullptr) return;
  if (m_pages->currentIndex() != index) {
    m_pages->setCurrentIndex(index);  // Activated follows
  } else {
    // The tab widget sends no signal when the index stays the same, as for a first page already
    // current since AddPage, so Activated is called directly.
    Activated(index);
  }
}

void CVxCommPropSheet::Activated(int index) {
  CVxCommPPDllBase* page = GetPage(index);
  // Adding the first page already makes it current; that signal arrives before DoModal and must
  // not count as showing it.
  if (page == nullptr || !m_bRunning) return;
  if (std::find(m_shown.begin(), m_shown.end(), page) == m_shown.end()) m_shown.push_back(page);
  page->OnSetActive();
}

void CVxCommPropSheet::Ok() {
  for (int i = 0; i < GetPageCount(); ++i) {
    CVxCommPPDllBase* page = GetPage(i);
    if (std::find(m_shown.begin(), m_shown.end(), page) == m_shown.end()) continue;
    if (!page->OnOK()) {
      // The pages before this one have already written back and are asked again at the next OK.
      m_pages->setCurrentIndex(i);
      return;
    }
  }
  accept();
}

void CVxCommPropSheet::Next() {
  CVxCommPPDllBase* page = GetPage(GetActiveIndex());
  if (page == nullptr || page->OnWizardNext() == -1) return;
  // Past the last page GetPage gives null, so SetActivePage leaves the current page where it is.
  SetActivePage(GetActiveIndex() + 1);
}

void CVxCommPropSheet::Back() {
  CVxCommPPDllBase* page = GetPage(GetActiveIndex());
  if (page == nullptr) return;
  page->OnWizardBack();
  SetActivePage(GetActiveIndex() - 1);
}
