/*
 * Turns menu actions into calls on the command object. AddCommand ties each action to a handler
 * and stores it with the method that reports its state; when the menu opens, UpdateItems rebuilds
 * the season sub-menu and then applies the stored states. Between openings the states may be out
 * of date. The class also gives the commands their text prompt and message centre, by passing
 * itself to them as their windows.
 */
#include "engine/shell/ventora/ui/VentoraMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "engine/shell/frame/MainFrame.h"
#include "engine/shell/views/TavrixViewWelcome.h"
#include "engine/ui/dialogs/DlgGetString.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

// The position of the action whose whole text is `text` (without case); -1
// when none.
int FindMenuItem(const QList<QAction*>& actions, const char* text) {
  // The whole text counts, mnemonic sign included: "Ventora" would not find "&Ventora".
  for (int position = 0; position < actions.size(); ++position)
    if (actions[position]->text().compare(QString::fromUtf8(text), Qt::CaseInsensitive) == 0) return position;
  return -1;
}

}  // namespace

CTavrixVentoraMenu::CTavrixVentoraMenu(CTavrixMainFrame& frame)
    : QObject(&frame), m_frame(frame), m_commands(frame, *this), m_pMenu(frame.menuBar()->addMenu(kMenuTitle)) {
  m_pMenu->setObjectName("VentoraMenu");
  platform::ConnectGuarded(m_pMenu, &QMenu::aboutToShow, this, [this] { UpdateItems(); });
}

QAction* CTavrixVentoraMenu::AddCommand(uint32_t id, const char* text, Handler handler, Update update) {
  QAction* action = m_pMenu->addAction(QString::fromUtf8(text));
  action->setObjectName(QString::number(id));
  action->setData(id);
  platform::ConnectGuarded(action, &QAction::triggered, this, [this, handler] { (m_commands.*handler)(); });
  // The pointer is not owned here; the menu is the action's parent.
  m_items.push_back({action, update});
  return action;
}

void CTavrixVentoraMenu::AddSeparator() { m_pMenu->addSeparator(); }

void CTavrixVentoraMenu::UpdateItems() {
  // The season sub-menu is not in m_items, so the loop below leaves its enabled state alone.
  ConfigureVentoraSeasonMenuItem();
  for (const SItem& item : m_items) {
    const STavrixCommandState state = (m_commands.*item.update)();
    item.action->setEnabled(state.m_bEnabled);
    // Set before the check mark, which does not show on an action that is not checkable.
    item.action->setCheckable(state.m_bCheckable);
    item.action->setChecked(state.m_bChecked);
  }
}

void CTavrixVentoraMenu::ConfigureVentoraSeasonMenuItem() {
  const QList<QAction*> topLevel = m_frame.menuBar()->actions();
  const int ventora = FindMenuItem(topLevel, kMenuTitle);
  if (ventora < 0 || !topLevel[ventora]->menu()) return;
  QMenu* menu = topLevel[ventora]->menu();
  // The previous sub-menu is taken out first, or each opening would add another one.
  if (const int old = FindMenuItem(menu->actions(), kSeasonMenuTitle); old >= 0) {
    QAction* item = menu->actions()[old];
    menu->removeAction(item);
    // Deleted from the event loop rather than at once, since this runs while the parent menu is
    // opening.
    if (item->menu()) item->menu()->deleteLater();
  }

  auto* season = new QMenu(QString::fromUtf8(kSeasonMenuTitle), menu);
  season->setObjectName(kSeasonMenuName);
  season->menuAction()->setObjectName(kSeasonMenuName);
  for (const CTavrixVentoraProfile& profile : m_commands.LoadSeasonMenuProfiles()) {
    const uint32_t command = CTavrixVentoraCommands::SeasonMenuCommand(profile);
    QAction* item = season->addAction(QString::fromStdString(profile.GetString()));
    item->setObjectName(QString(kSeasonMenuName) + QString::number(command));
    item->setData(command);
    // The action keeps just the id, so it does not depend on the loop's profile object.
    const uint32_t profileId = profile.GetProfileId();
    platform::ConnectGuarded(item, &QAction::triggered, this,
                             [this, profileId] { m_commands.OnVentoraSeasonProfile(profileId); });
  }
  // Read after the old sub-menu is gone, so the position counts the other items. With five left,
  // the sub-menu goes before items[2] and becomes the third; with two or fewer, the null makes Qt
  // append it.
  const QList<QAction*> items = menu->actions();
  menu->insertMenu(kSeasonMenuPosition < items.size() ? items[kSeasonMenuPosition] : nullptr, season);
  season->menuAction()->setEnabled(!season->isEmpty());
}

int CTavrixVentoraMenu::AskForText(const std::string& caption, const std::string& prompt, std::string& text) {
  CXQelDlgGetString dialog(&m_frame);
  return dialog.DoGetString2(caption, prompt, text, 1);
}

void CTavrixVentoraMenu::ShowHideMessageCenter() {
  // Any other view, or none, fails the cast and nothing happens.
  if (auto* page = dynamic_cast<CTavrixViewWelcome*>(m_frame.GetView())) page->ShowHideMessageCenter();
}
