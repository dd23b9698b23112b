/*
 * Keeps a menu entry's design values and state, and reports check mark changes to the owning
 * window.
 */
#include "Menu.h"

#include "Window.h"

#include <utility>

namespace toolkit {

MenuItem::MenuItem(const Design& design)
    : name_(design.name)
    , caption_(design.caption)
    , shortcut_(design.shortcut)
    , enabled_(design.enabled)
    , checked_(design.checked)
{
}

void MenuItem::setChecked(bool checked)
{
    if (checked == checked_)
        return;
    checked_ = checked;
    // Before a window owns the item, the mark is just stored.
    if (owner_)
        owner_->menuChanged(*this);
}

void MenuItem::setEntries(std::vector<MenuItem*> entries)
{
    entries_ = std::move(entries);
}

} // namespace toolkit
