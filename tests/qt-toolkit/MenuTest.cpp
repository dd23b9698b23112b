/*
 * Checks the menu bar that Qt shows for a SampleWindow, reading it back as text and triggering its
 * actions directly. Tests call showMain() first, because bar() searches the widget of the current
 * main window. The text view walks the actions depth-first, so one list comparison covers
 * captions, order, nesting and states together.
 */
#include "QtToolkitTesting.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace qt_toolkit_testing {

namespace {

// One line per entry, indented by depth: its text, then [off] when disabled,
// [x] when checked and [ ] when merely checkable; "---" for a separator.
void describe(const QList<QAction*>& actions, const QString& indent, QStringList& lines)
{
    for (const QAction* action : actions) {
        if (action->isSeparator()) {
            lines << indent + QStringLiteral("---");
            continue;
        }
        QString line = indent + action->text();
        if (!action->isEnabled())
            line += QStringLiteral(" [off]");
        if (action->isCheckable())
            line += action->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
        lines << line;
        // A submenu's lines follow directly after its own caption, two spaces deeper, so "&Theme"
        // at depth one puts "&Red" at four spaces.
        if (action->menu())
            describe(action->menu()->actions(), indent + QStringLiteral("  "), lines);
    }
}

QStringList describe(const QMenuBar& bar)
{
    QStringList lines;
    describe(bar.actions(), QString(), lines);
    return lines;
}

// The action whose text begins with the caption.
QAction* entry(const QMenuBar& bar, const QString& caption)
{
    for (QAction* action : bar.findChildren<QAction*>()) {
        // The action's text goes on after the caption with a tab and the shortcut, so "&New Game"
        // has to match "&New Game\tF2" by its beginning. The first match wins.
        if (action->text().startsWith(caption))
            return action;
    }
    return nullptr;
}

} // namespace

class MenuTest : public QtToolkitTest {
protected:
    QMenuBar& bar()
    {
        auto* found = widget(*main)->findChild<QMenuBar*>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
};

TEST_F(MenuTest, MenuBarShowsCaptionsShortcutsSeparatorsAndEntryStates)
{
    showMain();

    // Blue carries no "[ ]": an entry that starts unchecked is expected not to be checkable yet,
    // while Red starts checked and shows "[x]".
    const QStringList expected{
        "&Game",
        "  &New Game\tF2",
        "  ---",
        "  &View High Scores... [off]",
        "&Options",
        "  Sounds\tCtrl+S [off] [x]",
        "  &Theme",
        "    &Red\tCtrl+F1 [x]",
        "    &Blue\tCtrl+F2",
    };
    EXPECT_EQ(describe(bar()), expected);
}

TEST_F(MenuTest, ShortcutsOnlyLabelTheEntriesSoEveryKeyTakesTheDesktopsRoute)
{
    showMain();

    for (const QAction* action : bar().findChildren<QAction*>())
        EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
}

TEST_F(MenuTest, ChoosingAnEntryRunsItsCommand)
{
    SampleWindow& window = showMain();

    entry(bar(), "&New Game")->trigger();
    entry(bar(), "&View High Scores")->trigger(); // disabled: nothing happens

    EXPECT_EQ(window.newGames, 1);
}

TEST_F(MenuTest, CheckMarksFollowTheModel)
{
    SampleWindow& window = showMain();

    // Runs the sample's chooseTheme(), which sets both marks in the model; the actions are then
    // looked up afresh.
    entry(bar(), "&Blue")->trigger();
    EXPECT_TRUE(entry(bar(), "&Blue")->isChecked());
    EXPECT_FALSE(entry(bar(), "&Red")->isChecked());

    // Qt would flip a checked entry off; the handler keeps it on.
    entry(bar(), "&Blue")->trigger();
    EXPECT_TRUE(entry(bar(), "&Blue")->isChecked());

    // Changes the model without a trigger, so the action can only learn of it from the model.
    window.mnuRed.setChecked(true);
    EXPECT_TRUE(entry(bar(), "&Red")->isChecked());
}

} // namespace qt_toolkit_testing
