// The game in real Qt windows: what the main window shows, its menus and tool
// tips, and one winning play end to end with real timers.

#include "game/Form1.h"
#include "game/FrmWinner.h"
#include "game/Program.h"
#include "toolkit/qt/QtPlatform.h"
#include "toolkit/sim/SimRandom.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// Generous: a loaded machine makes waits longer, never the test fail.
constexpr int kPatienceMs = 15000;

// Builds the spin's 66 draws so that the reels stop on the given symbols.
std::vector<double> spinStoppingAt(const std::array<int, 4>& reels)
{
    // Aims at the middle of the symbol's fifth of the range 0 to 1, away from rounding at the
    // edges: symbol 2 gives 2.5 / 5 = 0.5 and symbol 4 gives 0.9. Symbols run from 0 to 4.
    const auto drawFor = [](int symbol) { return (symbol + 0.5) / 5.0; };
    std::vector<double> draws(60, drawFor(2));
    // The first reel's stop is draw 56, counted from zero. Six draws are then appended to the 60,
    // which puts the other stops at 60, 63 and 65 and makes 66 in all. The positions have to match
    // the order in which the game draws, so a change there needs a change here.
    draws[56] = drawFor(reels[0]);
    for (const int reel : {reels[1], 0, 1, reels[2], 0, reels[3]})
        draws.push_back(drawFor(reel));
    return draws;
}

// Starts the whole program on a Qt platform for each test, with random numbers that a test can
// script. Tests read the game's state from form() and the pixels from the drawing area, which
// leaves out the menu bar.
class GameOnQtTest : public ::testing::Test {
protected:
    GameOnQtTest() { program.start(); }

    game::Form1& form() { return program.form1(); }
    QWidget* area(const toolkit::Window& w) { return platform.drawingAreaFor(w); }
    QImage grab() { return area(form())->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The order of these four matters: each is built from the one before it, and destruction runs
    // backwards, so the program goes before its platform. The virtual clock is handed only to the
    // random source.
    toolkit::sim::VirtualClock clock;
    toolkit::sim::ScriptedRandom random{clock};
    toolkit::qt::QtPlatform platform{random};
    game::Program program{platform.desktop()};
};

// Searches depth-first, testing an action before its submenu, and compares the whole text before
// the tab. So "Sounds" matches "Sounds\tCtrl+S", but a mere beginning of a caption doesn't match.
// Returns null when nothing fits.
QAction* findAction(const QList<QAction*>& actions, const QString& caption)
{
    for (QAction* action : actions) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == caption)
            return action;
        if (action->menu())
            if (QAction* found = findAction(action->menu()->actions(), caption))
                return found;
    }
    return nullptr;
}

} // namespace

TEST_F(GameOnQtTest, drawingAreaIs640By348AndTheWindowCannotBeResized)
{
    QWidget* top = platform.widgetFor(form());
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
    EXPECT_EQ(area(form())->size(), QSize(640, 348));
    EXPECT_EQ(top->windowTitle(), "Brassola");
    // Equal minimum and maximum sizes are how Qt fixes a window's size.
    EXPECT_EQ(top->minimumSize(), top->maximumSize());
    EXPECT_FALSE(top->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(GameOnQtTest, grabShowsTheBackgroundTheReelsTheLeverStripAndTheCounters)
{
    const QImage shot = grab();
    game::Form1& f = form();

    // The red machine face on the left, the black lever strip on the right.
    const QColor face = shot.pixelColor(470, 120);
    // Bounds rather than an exact colour, since this point only has to be clearly red.
    EXPECT_GT(face.red(), 120);
    EXPECT_LT(face.green(), 60);
    EXPECT_EQ(shot.pixelColor(600, 344), QColor(Qt::black));

    // Each reel shows its start symbol, pixel for pixel.
    const std::array<const toolkit::PicturePlace*, 4> reels{&f.imgNum1, &f.imgNum2, &f.imgNum3, &f.imgNum4};
    for (std::size_t i = 0; i < reels.size(); ++i) {
        // Both images are brought to the same format because QImage's comparison looks at the
        // format as well as the pixels.
        const QImage symbol = f.imgFruit[i].picture().convertToFormat(QImage::Format_RGB32);
        const QRect place = reels[i]->rect();
        EXPECT_EQ(shot.copy(place), symbol) << "reel " << i + 1;
    }

    // White digits stand in the coin and credit fields, on black.
    const auto whitePixels = [&](const QRect& r) {
        int n = 0;
        // QRect's bottom() and right() are the last pixels inside, hence the <=. The area {470,
        // 250, 40, 20} covers x 470..509 and y 250..269, which is 800 pixels.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += shot.pixelColor(x, y).lightness() > 200 ? 1 : 0;
        return n;
    };
    // Low bounds, as the number of bright pixels depends on the font and its smoothing.
    EXPECT_GT(whitePixels(f.lblShowCoins.rect()), 20);
    EXPECT_GT(whitePixels(f.lblShowCredits.rect()), 10);
    EXPECT_GT(whitePixels(f.lblJackpot.rect()), 10);
    EXPECT_GT(whitePixels(f.lblJackpotMessage.rect()), 40);
    EXPECT_EQ(whitePixels({470, 250, 40, 20}), 0); // nothing drawn on the plain red
}

TEST_F(GameOnQtTest, jackpotValueAndCaptionShowTheSameToolTip)
{
    for (const toolkit::Label* label : {&form().lblJackpot, &form().lblJackpotMessage}) {
        const QPoint at = label->rect().center();
        // The event is built by hand and sent straight to the drawing area, so no hovering pointer
        // or delay is needed. It carries the same point in local and global coordinates.
        QHelpEvent help(QEvent::ToolTip, at, area(form())->mapToGlobal(at));
        QApplication::sendEvent(area(form()), &help);
        EXPECT_EQ(QToolTip::text(), "Current Jackpot") << label->name().toStdString();
        // Qt has one tool tip for the application, so the first label's tip is dismissed before
        // the second is tried.
        QToolTip::hideText();
    }
}

TEST_F(GameOnQtTest, menuBarShowsCaptionsShortcutsCheckMarksAndGreyedEntries)
{
    auto* bar = platform.widgetFor(form())->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QStringList menus;
    for (const QAction* action : bar->actions())
        menus << action->text();
    EXPECT_EQ(menus, (QStringList{"&Game", "&Options", "&Help"}));

    struct Entry {
        const char* caption;
        const char* shortcut;
        bool enabled;
        bool checked;
    };
    const std::vector<Entry> entries{
        {"&New Game", "F2", true, false},
        {"&View High Scores...", "", false, false},
        {"E&xit", "", true, false},
        {"Sounds", "Ctrl+S", false, true},
        {"Vegas Reds (Default)", "Ctrl+F1", true, true},
        {"Techno Blue", "Ctrl+F4", true, false},
        {"Winter Wonderland", "Ctrl+F7", true, false},
        {"&About...", "", true, false},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.caption);
        QAction* action = findAction(bar->actions(), e.caption);
        ASSERT_NE(action, nullptr);
        // The shortcut is part of the text, after the tab; an entry without one has no tab.
        EXPECT_EQ(action->text().section(QLatin1Char('\t'), 1), e.shortcut);
        EXPECT_EQ(action->isEnabled(), e.enabled);
        EXPECT_EQ(action->isChecked(), e.checked);
    }
}

TEST_F(GameOnQtTest, aWinningPlayRunsEndToEndWithRealTimers)
{
    game::Form1& f = form();
    QWidget* machine = area(f);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(platform.widgetFor(f)));
    // Has to come before the lever is pulled, because the spin takes its draws from this script.
    // Four times symbol 4 is the winning line.
    random.script(spinStoppingAt({4, 4, 4, 4}));

    QTest::keyClick(machine, Qt::Key_Return);
    EXPECT_EQ(f.Credits, 1);
    QTest::mouseClick(machine, Qt::LeftButton, {}, f.imgPull.rect().center());
    EXPECT_EQ(f.Credits, 0);
    EXPECT_TRUE(f.tmrPull.enabled());

    // The first condition guards the second: frmWinner() isn't asked for until the program has
    // one.
    QTRY_VERIFY_WITH_TIMEOUT(program.hasFrmWinner() && program.frmWinner().isVisible(), kPatienceMs);
    game::FrmWinner& winner = program.frmWinner();
    EXPECT_EQ(winner.lblMessage.text(), "You Win 15 coins!");
    QWidget* announcement = platform.widgetFor(winner);
    ASSERT_NE(announcement, nullptr);
    EXPECT_TRUE(announcement->isVisible());
    EXPECT_EQ(area(winner)->size(), QSize(261, 116));
    EXPECT_EQ(f.Coins, 14); // paid only once dismissed

    // Keys for the machine don't reach it while the announcement is up.
    QTest::keyClick(machine, Qt::Key_Return);
    // The same key bought a credit earlier, so unchanged coins show that it was blocked and not
    // merely without effect.
    EXPECT_EQ(f.Coins, 14);

    QTRY_VERIFY_WITH_TIMEOUT(!winner.imgWinner.picture().isNull(), kPatienceMs); // the beacon turns
    // Dismissing the announcement pays out at once: 14 coins and the 15 won make 29. The Qt widget
    // may disappear a little later, so its hiding is waited for at the end.
    QTest::keyClick(area(winner), Qt::Key_Space);
    EXPECT_FALSE(winner.isVisible());
    EXPECT_EQ(f.Coins, 29);
    EXPECT_EQ(f.lblShowCoins.text(), "29");
    EXPECT_EQ(f.Jackpot, 0);
    EXPECT_TRUE(f.imgCoinPop.visible());
    QTRY_VERIFY_WITH_TIMEOUT(!announcement->isVisible(), kPatienceMs);
}
