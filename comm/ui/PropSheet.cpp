#include "comm/ui/PropSheet.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/NamedControl.h"

CVxCommPropSheet::CVxCommPropSheet(const QString& caption, QWidget* parent, int selectPage)
    : QDialog(parent), m_nSelectPage(selectPage) {
  setWindowTitle(caption);
  m_pages = new QStackedWidget(this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  m_back = Named(new QPushButton(tr("< &Back"), this), kBack);
  m_next = Named(new QPushButton(tr("&Next >"), this), kNext);
  m_finish = Named(new QPushButton(tr("Finish"), this), kFinish);
  auto* cancel = Named(new QPushButton(tr("Cancel"), this), platform::IDCANCEL);
  m_help = Named(new QPushButton(tr("&Help"), this), kHelp);
  for (QPushButton* button : {m_back, m_next, m_finish, cancel, m_help}) {
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  connect(m_back, &QPushButton::clicked, this, [this] { Back(); });
  connect(m_next, &QPushButton::clicked, this, [this] { Next(); });
  connect(m_finish, &QPushButton::clicked, this, [this] {
    if (CVxCommPPDllBase* page = GetPage(GetActiveIndex())) page->OnWizardFinish();
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pages);
  layout->addLayout(buttons);
}

void CVxCommPropSheet::AddPage(CVxCommPPDllBase* page) {
  page->m_pSheet = this;
  m_pages->addWidget(page);
}

void CVxCommPropSheet::RemovePage(int index) {
  CVxCommPPDllBase* page = GetPage(index);
  if (page == nullptr) return;
  m_pages->removeWidget(page);
  delete page;
}

int CVxCommPropSheet::GetPageCount() const { return m_pages->count(); }

CVxCommPPDllBase* CVxCommPropSheet::GetPage(int index) const {
  return static_cast<CVxCommPPDllBase*>(m_pages->widget(index));
}

int CVxCommPropSheet::GetActiveIndex() const { return m_pages->currentIndex(); }

void CVxCommPropSheet::SetWizardButtons(bool back, bool next, bool finish) {
  m_back->setEnabled(back);
  m_next->setEnabled(next);
  m_next->setVisible(next || !finish);
  m_finish->setEnabled(finish);
  m_finish->setVisible(finish);
}

int CVxCommPropSheet::DoModal() {
  SetActivePage(m_nSelectPage);
  OnInitDialog();
  return platform::RunModalDialog(*this) == QDialog::Accepted ? platform::IDOK : platform::IDCANCEL;
}

void CVxCommPropSheet::SetActivePage(int index) {
  CVxCommPPDllBase* page = GetPage(index);
  if (page == nullptr) return;
  m_pages->setCurrentIndex(index);
  page->OnSetActive();
}

void CVxCommPropSheet::Next() {
  CVxCommPPDllBase* page = GetPage(GetActiveIndex());
  if (page == nullptr || page->OnWizardNext() == -1) return;
  SetActivePage(GetActiveIndex() + 1);
}

void CVxCommPropSheet::Back() {
  CVxCommPPDllBase* page = GetPage(GetActiveIndex());
  if (page == nullptr) return;
  page->OnWizardBack();
  SetActivePage(GetActiveIndex() - 1);
}
