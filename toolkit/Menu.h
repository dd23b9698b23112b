#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>
#include <vector>

namespace toolkit {

class Window;

// An entry of a window's menu bar: a menu with entries of its own, a command,
// or a separator (caption "-"). An ampersand in the caption marks the access key.
class MenuItem {
public:
    struct Design {
        QString name;
        QString caption;
        QKeySequence shortcut;
        bool enabled = true;
        bool checked = false;
    };

    explicit MenuItem(const Design& design);

    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const QString& name() const { return name_; }
    const QString& caption() const { return caption_; }
    const QKeySequence& shortcut() const { return shortcut_; }
    bool isSeparator() const { return caption_ == QLatin1String("-"); }
    bool enabled() const { return enabled_; }
    bool checked() const { return checked_; }
    void setChecked(bool checked);
    const std::vector<MenuItem*>& entries() const { return entries_; }
    void setEntries(std::vector<MenuItem*> entries);

    // The command; menus and separators have none.
    std::function<void()> onClick;

private:
    friend class Window;

    QString name_;
    QString caption_;
    QKeySequence shortcut_;
    bool enabled_;
    bool checked_;
    std::vector<MenuItem*> entries_;
    Window* owner_ = nullptr;
};

} // namespace toolkit
