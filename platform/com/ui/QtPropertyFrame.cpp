/*
 * Shows an object's property pages as the tabs of a modal Qt dialog. ShowFrame creates each page
 * by its id, hands it the object and lets it fill a tab, and leaves out a page that fails at one
 * of these steps.
 */
#include "platform/com/ui/QtPropertyFrame.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <vector>

#include "platform/app/MainWindow.h"
#include "platform/com/ComCreate.h"
#include "platform/com/Persist.h"
#include "platform/com/PropertyFrame.h"
#include "platform/ui/qt/DialogButtons.h"
#include "platform/ui/qt/ModalDialog.h"

namespace platform {

namespace {

HRESULT ShowFrame(IMainWindow* owner, int x, int y, const std::string& caption, IUnknown* object,
                  const std::vector<std::string>& pageIds) {
  // An owner that is no widget gives null here, and the dialog then has no parent and is not
  // moved.
  QWidget* parent = owner ? dynamic_cast<QWidget*>(owner) : QApplication::activeWindow();
  QDialog frame(parent);
  frame.setObjectName("TavrixPropertyFrame");
  frame.setWindowTitle(QString::fromStdString(caption));
  auto* layout = new QVBoxLayout(&frame);
  auto* tabs = new QTabWidget(&frame);
  tabs->setObjectName("PropertyPages");
  layout->addWidget(tabs);
  // Declared after the frame, so the pages are released before the dialog and its tabs are
  // destroyed.
  std::vector<CComPtr<IPropertyPage>> pages;
  for (const std::string& id : pageIds) {
    CComPtr<IPropertyPage> page;
    if (FAILED(CoCreateInstance(id, page)) || FAILED(page->SetObjects(object))) continue;
    std::string title;
    page->GetTitle(&title);
    auto* tab = new QWidget(tabs);
    tab->setObjectName(QString::fromStdString(id));
    if (FAILED(page->Activate(tab))) {
      // The tab is already a child of the tab widget and would otherwise stay there as a stray.
      delete tab;
      continue;
    }
    tabs->addTab(tab, QString::fromStdString(title));
    pages.push_back(std::move(page));
  }
  layout->addWidget(MakeOkCancelButtons(&frame));
  if (parent) frame.move(parent->mapToGlobal(QPoint(x, y)));
  if (RunModalDialog(frame) == QDialog::Accepted)
    for (const auto& page : pages) page->Apply();
  // Cancel gives S_OK too; it only skips the Apply calls.
  return S_OK;
}

}  // namespace

void InstallQtPropertyFrame() { SetPropertyFrameHost(ShowFrame); }

}  // namespace platform
