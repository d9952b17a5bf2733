#include "engine/shell/frame/SystemPreferences.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QLabel>
#include <QVBoxLayout>

#include "engine/foundation/app/NotAvailable.h"
#include "engine/shell/tabs/PageSheet.h"

namespace {

constexpr const char* kPages[] = {"Seasons", "Tournaments", "Database Utilities"};

QWidget* StandInPage(const char* name) {
  auto* page = new QWidget;
  page->setObjectName(name);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel(QString::fromStdString(GTavrixNotAvailable::Text(name)), page));
  layout->addStretch();
  return page;
}

}  // namespace

CTavrixDlgSystemPreferences::CTavrixDlgSystemPreferences(const std::string& openSeason, QWidget* parent)
    : QDialog(parent), m_pSheet(new CTavrixPageSheet(this)), m_sSeason(openSeason) {
  setWindowTitle(kCaption);
  m_pSheet->setObjectName(kSheetName);
  for (const char* page : kPages) m_pSheet->addTab(StandInPage(page), page);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName("1");
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("2");
  QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pSheet);
  layout->addWidget(buttons);
  resize(480, 320);
}
