#include "MenuBarActions.h"

#include "toolkit/Menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace toolkit::qt {

namespace {

// Qt menus show what follows a tab as the entry's shortcut, right-aligned.
QString entryText(const MenuItem& item)
{
    if (item.shortcut().isEmpty())
        return item.caption();
    return item.caption() + QLatin1Char('\t') + item.shortcut().toString(QKeySequence::NativeText);
}

} // namespace

void MenuBarActions::build(QMenuBar& bar, const std::vector<MenuItem*>& menus, const Command& command)
{
    for (MenuItem* item : menus) {
        if (item->entries().empty()) {
            // A command right on the bar.
            QAction* action = bar.addAction(item->caption());
            action->setEnabled(item->enabled());
            QObject::connect(action, &QAction::triggered, action, [command, item] { command(*item); });
            actions_.emplace(item, action);
            continue;
        }
        QMenu* menu = bar.addMenu(item->caption());
        menu->menuAction()->setEnabled(item->enabled());
        addEntries(*menu, item->entries(), command);
    }
}

void MenuBarActions::addEntries(QMenu& menu, const std::vector<MenuItem*>& entries, const Command& command)
{
    for (MenuItem* item : entries) {
        if (item->isSeparator()) {
            menu.addSeparator();
            continue;
        }
        if (!item->entries().empty()) {
            QMenu* submenu = menu.addMenu(item->caption());
            submenu->menuAction()->setEnabled(item->enabled());
            addEntries(*submenu, item->entries(), command);
            continue;
        }
        QAction* action = menu.addAction(entryText(*item));
        action->setEnabled(item->enabled());
        actions_.emplace(item, action);
        showCheck(*item);
        QObject::connect(action, &QAction::triggered, action, [command, item] { command(*item); });
    }
}

void MenuBarActions::showCheck(const MenuItem& item)
{
    const auto found = actions_.find(&item);
    if (found == actions_.end())
        return;
    // Only a checked entry is checkable: an unchecked checkable one would show
    // an empty box in most styles, where the model's menus show nothing.
    found->second->setCheckable(item.checked());
    found->second->setChecked(item.checked());
}

} // namespace toolkit::qt
