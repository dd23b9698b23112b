/*
 * Sends Qt mouse, key and close events to a sample window and checks which of its handlers they
 * reach. A mouse event goes to the part under it, or to the window's own handlers if no part takes
 * it. A key goes to the menu shortcuts first, and to the window's key handler if it types a
 * character. The sample window notes what arrives in lists and counters, so a test that runs
 * several cases on one window empties the lists before each.
 */
#include "QtToolkitTesting.h"

#include <QApplication>
#include <QKeyEvent>

namespace qt_toolkit_testing {

using InputTest = QtToolkitTest;

TEST_F(InputTest, ClickOnAPartRunsItsClickAndNotTheWindowsMouseHandlers)
{
    SampleWindow& window = showMain();

    // The upper of two overlapping pictures lies here. The press and the release both belong to
    // its click, so neither may show up in the window's lists.
    QTest::mouseClick(area(window), Qt::LeftButton, {}, QPoint(62, 22));

    EXPECT_EQ(window.topClicks, 1);
    EXPECT_TRUE(window.downs.empty());
    EXPECT_TRUE(window.ups.empty());
}

TEST_F(InputTest, PressAndReleaseOverTheBackgroundReachTheWindowWithButtonAndPoint)
{
    struct Case {
        const char* what;
        Qt::MouseButton button;
        QPoint point;
    };
    // A frame shape doesn't take the mouse, so a click on its line counts as one on the
    // background. (0, 149) is the bottom left pixel of the drawing area.
    const Case cases[] = {
        {"left button on the background", Qt::LeftButton, {180, 130}},
        {"right button on the background", Qt::RightButton, {0, 149}},
        {"middle button on a frame shape's line", Qt::MiddleButton, {5, 50}},
    };
    SampleWindow& window = showMain();

    for (const Case& c : cases) {
        window.downs.clear();
        window.ups.clear();
        QTest::mouseClick(area(window), c.button, {}, c.point);
        EXPECT_EQ(window.downs, (std::vector<MouseReport>{{c.button, c.point}})) << c.what;
        EXPECT_EQ(window.ups, (std::vector<MouseReport>{{c.button, c.point}})) << c.what;
    }
    EXPECT_EQ(window.topClicks, 0);
}

TEST_F(InputTest, ReleaseOutsideTheDrawingAreaStillReachesTheWindow)
{
    SampleWindow& window = showMain();

    QTest::mousePress(area(window), Qt::LeftButton, {}, QPoint(180, 130));
    // The point lies left of and below the 200 by 150 area and must arrive as it is, negative x
    // included, not clamped to the edge.
    QTest::mouseRelease(area(window), Qt::LeftButton, {}, QPoint(-20, 300));

    EXPECT_EQ(window.ups, (std::vector<MouseReport>{{Qt::LeftButton, {-20, 300}}}));
}

TEST_F(InputTest, KeysThatTypeACharacterReachTheWindowsKeyPress)
{
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        std::int16_t code;
    };
    // The handler gets the character's code and not the key, so both Enter keys give 13, and A
    // gives 97 or 65 depending on Shift.
    const Case cases[] = {
        {"a letter", Qt::Key_A, Qt::NoModifier, "a", 'a'},
        {"a capital letter", Qt::Key_A, Qt::ShiftModifier, "A", 'A'},
        {"Enter", Qt::Key_Return, Qt::NoModifier, "\r", 13},
        {"Enter on the keypad", Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
        {"Space", Qt::Key_Space, Qt::NoModifier, " ", 32},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, "\x1b", 27},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
        {"Tab, which the focus chain must not take", Qt::Key_Tab, Qt::NoModifier, "\t", 9},
    };
    SampleWindow& window = showMain();

    for (const Case& c : cases) {
        window.keys.clear();
        QTest::sendKeyEvent(QTest::Click, widget(window), c.key, c.text, c.modifiers);
        // A click sends a press and a release; comparing the whole list shows that the release
        // adds no second code.
        EXPECT_EQ(window.keys, std::vector<std::int16_t>{c.code}) << c.what;
    }
}

TEST_F(InputTest, KeysThatTypeNothingRaiseNoKeyPress)
{
    SampleWindow& window = showMain();

    for (const Qt::Key key : {Qt::Key_F5, Qt::Key_Left, Qt::Key_Up, Qt::Key_Shift})
        QTest::keyClick(widget(window), key);
    // X11 reports Delete as typing DEL; it is an editing key all the same.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    // This event carries a text, unlike the keys above, so a check for empty text alone would let
    // it through as code 127.
    QApplication::sendEvent(widget(window), &del);

    EXPECT_TRUE(window.keys.empty());
}

TEST_F(InputTest, AutoRepeatedKeyPressesReachTheWindowToo)
{
    SampleWindow& window = showMain();

    for (int press = 0; press < 3; ++press) {
        // The last argument marks a repeat: the first press is a real one, the next two come from
        // holding the key down.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), press > 0);
        QCoreApplication::sendEvent(widget(window), &repeat);
    }

    EXPECT_EQ(window.keys, (std::vector<std::int16_t>{32, 32, 32}));
}

// A shortcut has to match with its modifiers. F2 is pressed three times with different ones, yet
// newGames must end at 1, so neither Shift+F2 nor Ctrl+F2 may count as plain F2.
TEST_F(InputTest, MenuShortcutKeysChooseTheirEntryAndTypeNothing)
{
    SampleWindow& window = showMain();

    QTest::keyClick(widget(window), Qt::Key_F2);
    QTest::keyClick(widget(window), Qt::Key_F2, Qt::ShiftModifier);  // no entry's shortcut
    QTest::keyClick(widget(window), Qt::Key_S, Qt::ControlModifier); // a disabled entry's: swallowed
    QTest::keyClick(widget(window), Qt::Key_F2, Qt::ControlModifier);

    EXPECT_EQ(window.newGames, 1);
    EXPECT_TRUE(window.mnuBlue.checked());
    EXPECT_TRUE(window.keys.empty());
}

TEST_F(InputTest, CloseButtonAsksTheWindowAndLeavesItUp)
{
    SampleWindow& window = showMain();

    // close() returns false when the widget refuses the close event. The request goes to the
    // window's unload handler, and as the sample doesn't close itself there, both the widget and
    // the window stay visible.
    EXPECT_FALSE(widget(window)->close());

    EXPECT_EQ(window.unloads, 1);
    EXPECT_TRUE(widget(window)->isVisible());
    EXPECT_TRUE(window.isVisible());
}

} // namespace qt_toolkit_testing
