#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace toolkit {
class MenuItem;
} // namespace toolkit

namespace toolkit::qt {

// A window's menu bar in Qt menus and actions, and which action shows which
// command. The actions carry no shortcuts: the shortcut text only labels the
// entry, and the keys themselves reach the desktop like every other key.
class MenuBarActions {
public:
    using Command = std::function<void(MenuItem&)>;

    // Fills the bar with the menus; choosing a command's entry calls `command`.
    void build(QMenuBar& bar, const std::vector<MenuItem*>& menus, const Command& command);
    // Shows the command's check mark as the model has it.
    void showCheck(const MenuItem& item);

private:
    void addEntries(QMenu& menu, const std::vector<MenuItem*>& entries, const Command& command);

    std::unordered_map<const MenuItem*, QAction*> actions_; // owned by their menus
};

} // namespace toolkit::qt
