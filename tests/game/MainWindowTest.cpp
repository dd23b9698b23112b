// The main window at the start, New Game, Exit and closing the window.

#include "GameTesting.h"

#include "toolkit/Menu.h"

using namespace game_testing;

namespace {

// Runs the whole program on a simulated desktop and checks how the main window starts, how its
// parts and menus are laid out, and what New Game, Exit and closing do. The GameTest fixture gives
// each test a freshly started session. Inputs are scheduled at simulated milliseconds and take
// effect only when the clock is advanced, so the checks come after an advance. Spins whose result
// matters are scripted to stop on known symbols. The helper lists the theme entries without their
// separator, for checking that just the default one is ticked.
std::vector<const toolkit::MenuItem*> themeEntries(const game::Form1& f)
{
    return {&f.mnuVegasReds, &f.mnuArtistic, &f.mnuCubic, &f.mnuTech, &f.mnuSolidGold, &f.mnuStarryNight, &f.mnuWinter};
}

} // namespace

class MainWindowTest : public GameTest {};

TEST_F(MainWindowTest, startsWithFifteenCoinsAndTheStartSymbolsInTheVegasDress)
{
    game::Form1& f = form();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(desktop().inputWindow(), &f);
    EXPECT_EQ(f.design().caption, "Brassola");
    EXPECT_EQ(f.design().size, QSize(640, 348));

    expectFreshGame(f);
    EXPECT_EQ(f.lblJackpotMessage.text(), "Jackpot:");
    EXPECT_TRUE(shows(f.imgInsert, f.imgInsertCoin[0]));
    EXPECT_TRUE(shows(f.imgPull, f.imgP1));
    EXPECT_EQ(f.backgroundPicture().cacheKey(), f.imgVegas.picture().cacheKey());
    EXPECT_EQ(f.backColor(), QColor(Qt::black));
    EXPECT_FALSE(f.imgCoinPop.visible());

    EXPECT_EQ(f.lblShowCoins.foreColor(), QColor(Qt::white));
    EXPECT_EQ(f.lblShowCredits.foreColor(), QColor(Qt::white));
    for (const toolkit::MenuItem* entry : themeEntries(f))
        EXPECT_EQ(entry->checked(), entry == &f.mnuVegasReds) << entry->name().toStdString();
}

TEST_F(MainWindowTest, loadStepReseedsOnceAndLeavesTheOtherFieldsAndTimersAsCreated)
{
    game::Form1& f = form();
    // Starting the program accounts for this one reseed. Each pull adds another, accepted or not,
    // so tests that count reseeds begin from 1.
    EXPECT_EQ(sim.random().reseeds(), 1);
    for (const game::Counter field :
         {f.Reel1, f.Reel2, f.Reel3, f.Reel4, f.SpinTick, f.WinAmount, f.BlinkFrame, f.LeverFrame})
        EXPECT_EQ(field, 0);
    // The insert timer runs from the start. An accepted pull turns on tmrPull, whose last tick
    // turns on Timer1, so both must be off before the first play.
    EXPECT_TRUE(f.tmrInsert.enabled());
    EXPECT_FALSE(f.tmrPull.enabled());
    EXPECT_FALSE(f.Timer1.enabled());
    EXPECT_EQ(f.tmrInsert.interval(), 700);
    EXPECT_EQ(f.tmrPull.interval(), 50);
    // The intervals fix the times used throughout these tests: 6 lever ticks of 50 ms and 22 spin
    // ticks of 75 ms make the 1950 ms of kEvaluationMs.
    EXPECT_EQ(f.Timer1.interval(), 75);
    EXPECT_FALSE(program.hasFrmWinner());
}

TEST_F(MainWindowTest, partsLieInTheirPlacesInDrawingOrder)
{
    game::Form1& f = form();
    struct Place {
        const toolkit::Part* part;
        QRect rect;
    };
    const std::vector<Place> places{
        {&f.imgCoinPop, {440, 288, 48, 48}}, {&f.lblShowCoins, {397, 163, 71, 23}},
        {&f.imgInsert, {400, 32, 115, 70}},  {&f.imgPull, {524, 8, 116, 330}},
        {&f.imgNum4, {279, 145, 64, 64}},    {&f.lblShowCredits, {400, 212, 65, 25}},
        {&f.imgNum3, {194, 145, 64, 64}},    {&f.imgNum2, {110, 145, 64, 64}},
        {&f.imgNum1, {25, 145, 64, 64}},     {&f.Image1, {35, 281, 457, 69}},
    };
    for (const Place& place : places)
        EXPECT_EQ(place.part->rect(), place.rect) << place.part->name().toStdString();
    // Only the corner is checked for the two jackpot labels, because the width of lblJackpot
    // follows its text.
    EXPECT_EQ(f.lblJackpotMessage.rect().topLeft(), QPoint(40, 280));
    EXPECT_EQ(f.lblJackpot.rect().topLeft(), QPoint(120, 280));

    // The order decides which part owns a point where rectangles overlap. The point (45, 290) is
    // inside Image1, which spans 35 to 491 across and 281 to 349 down, yet it must belong to the
    // label in front.
    const std::vector<const toolkit::Part*> topmostFirst{
        &f.imgCoinPop, &f.lblShowCoins,   &f.lblJackpotMessage, &f.lblJackpot, &f.imgInsert, &f.imgPull,
        &f.imgNum4,    &f.lblShowCredits, &f.imgNum3,           &f.imgNum2,    &f.imgNum1,   &f.Image1};
    // Comparing the whole list also catches a part that was added or left out, not just two that
    // changed places.
    EXPECT_EQ(std::vector<const toolkit::Part*>(f.parts().begin(), f.parts().end()), topmostFirst);
    // The jackpot line lies over the tray, which begins a pixel below it.
    EXPECT_EQ(f.partAt({45, 290}), &f.lblJackpotMessage);
}

TEST_F(MainWindowTest, jackpotLabelsShareATipAndTheValueGrowsToTheRight)
{
    game::Form1& f = form();
    EXPECT_EQ(f.lblJackpot.toolTip(), "Current Jackpot");
    EXPECT_EQ(f.lblJackpotMessage.toolTip(), "Current Jackpot");
    EXPECT_EQ(f.imgInsert.toolTip(), "Insert a coin [Enter]");
    EXPECT_EQ(f.imgPull.toolTip(), "Pull bar to play [Space Bar]");

    // Ten losing plays take the jackpot to two digits.
    const int oneDigit = f.lblJackpot.rect().width();
    // No three neighbouring reels agree on 0, 1, 2, 3, so every play loses and adds one to the
    // jackpot. Each play uses up one coin, so the 15 at the start are enough for ten.
    for (int play = 0; play < 10; ++play) {
        const std::int64_t pull = playAt(sim.now() + 100, {0, 1, 2, 3});
        // The play has to be evaluated before the next one begins, since a pull during the spin
        // would be ignored.
        sim.advanceTo(pull + kEvaluationMs);
    }
    ASSERT_EQ(f.lblJackpot.text(), "10");
    // The left edge stays put while the width grows, so a longer number cannot run into the
    // caption on its left.
    EXPECT_EQ(f.lblJackpot.left(), 120);
    EXPECT_GT(f.lblJackpot.rect().width(), oneDigit);
    EXPECT_EQ(f.lblJackpotMessage.left(), 40);
}

TEST_F(MainWindowTest, menuBarHoldsTheGameOptionsAndHelpMenus)
{
    game::Form1& f = form();
    struct Entry {
        const toolkit::MenuItem* item;
        const char* caption;
        QKeySequence shortcut;
        bool enabled;
        bool checked;
    };
    // An empty shortcut means that the entry has none. Sounds is both disabled and ticked, so the
    // two states have to be checked separately.
    const std::vector<Entry> entries{
        {&f.mnuGame, "&Game", {}, true, false},
        {&f.mnuNewGame, "&New Game", QKeySequence(Qt::Key_F2), true, false},
        {&f.mnuScores, "&View High Scores...", {}, false, false},
        {&f.mnuExit, "E&xit", {}, true, false},
        {&f.mnuOptions, "&Options", {}, true, false},
        {&f.mnuSounds, "Sounds", QKeySequence(Qt::CTRL | Qt::Key_S), false, true},
        {&f.mnuTheme, "&Theme", {}, true, false},
        {&f.mnuVegasReds, "Vegas Reds (Default)", QKeySequence(Qt::CTRL | Qt::Key_F1), true, true},
        {&f.mnuArtistic, "Artistic", QKeySequence(Qt::CTRL | Qt::Key_F2), true, false},
        {&f.mnuCubic, "Cubic", QKeySequence(Qt::CTRL | Qt::Key_F3), true, false},
        {&f.mnuTech, "Techno Blue", QKeySequence(Qt::CTRL | Qt::Key_F4), true, false},
        {&f.mnuSolidGold, "Solid Gold", QKeySequence(Qt::CTRL | Qt::Key_F5), true, false},
        {&f.mnuStarryNight, "Starry Night", QKeySequence(Qt::CTRL | Qt::Key_F6), true, false},
        {&f.mnuWinter, "Winter Wonderland", QKeySequence(Qt::CTRL | Qt::Key_F7), true, false},
        {&f.mnuHelp, "&Help", {}, true, false},
        {&f.mnuAbout, "&About...", {}, true, false},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.caption);
        EXPECT_EQ(e.item->caption(), e.caption);
        EXPECT_EQ(e.item->shortcut(), e.shortcut);
        EXPECT_EQ(e.item->enabled(), e.enabled);
        EXPECT_EQ(e.item->checked(), e.checked);
    }
    using Items = std::vector<toolkit::MenuItem*>;
    // The lists are compared by address and in order, which also fixes where the separators stand.
    EXPECT_EQ(f.menuBar(), (Items{&f.mnuGame, &f.mnuOptions, &f.mnuHelp}));
    EXPECT_EQ(f.mnuGame.entries(), (Items{&f.mnuNewGame, &f.sep1, &f.mnuScores, &f.sep2, &f.mnuExit}));
    EXPECT_EQ(f.mnuOptions.entries(), (Items{&f.mnuSounds, &f.mnuTheme}));
    EXPECT_EQ(f.mnuTheme.entries(), (Items{&f.mnuVegasReds, &f.sep3, &f.mnuArtistic, &f.mnuCubic, &f.mnuTech,
                                           &f.mnuSolidGold, &f.mnuStarryNight, &f.mnuWinter}));
    EXPECT_TRUE(f.sep3.isSeparator());
}

TEST_F(MainWindowTest, disabledEntriesStayGreyedAndCtrlSDoesNothing)
{
    game::Form1& f = form();
    sim.shortcut(100, QKeySequence(Qt::CTRL | Qt::Key_S));
    sim.chooseMenu(200, f.mnuScores);
    sim.chooseMenu(300, f.mnuSounds);
    // The clock goes far beyond the last input at 300 ms, so that a delayed effect would show as
    // well.
    sim.advanceTo(10000);
    EXPECT_FALSE(f.mnuSounds.enabled());
    EXPECT_TRUE(f.mnuSounds.checked());
    EXPECT_FALSE(f.mnuScores.enabled());
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(f.Coins, 15);
}

TEST_F(MainWindowTest, newGameRightAfterTheStartChangesNothingVisible)
{
    game::Form1& f = form();
    // This goes through the F2 shortcut, while the next test picks the same command from the menu.
    sim.shortcut(100, QKeySequence(Qt::Key_F2));
    sim.advanceTo(100);
    expectFreshGame(f);
}

TEST_F(MainWindowTest, newGameResetsTheCountersAndReelsButNotTheLampLeverThemeOrRandomSource)
{
    game::Form1& f = form();
    // A few plays: coins in, a spin lost, a lamp that has blinked.
    insertAt(100);
    // The coin goes in at 150 and the pull follows at 160. With the coin from 100 that makes two
    // inserted and one credit spent, hence 13 coins and 1 credit. The spin is evaluated at 2110,
    // well before the clock stops at 3150.
    playAt(150, {0, 1, 2, 3});
    sim.advanceTo(200 + kEvaluationMs + 1000);
    ASSERT_EQ(f.Credits, 1);
    ASSERT_EQ(f.Coins, 13);
    f.Jackpot = 4;
    f.mnuVegasReds.setChecked(false); // as a theme command would leave it
    f.mnuSolidGold.setChecked(true);
    f.lblShowCoins.setForeColor(Qt::black);
    // Not zero, so that a reset of the field would be noticed.
    f.BlinkFrame = 1;
    // A copied QImage shares its data and keeps its cache key, so equal keys later mean that the
    // very same picture is still in place.
    const QImage lamp = f.imgInsert.picture();
    const QImage lever = f.imgPull.picture();
    const QImage background = f.backgroundPicture();
    const auto reels = std::array{f.Reel1, f.Reel2, f.Reel3, f.Reel4};
    const int reseeds = sim.random().reseeds();
    const int draws = sim.random().draws();

    // Only 10 ms pass between taking these values and checking them. The insert timer keeps
    // running, and a longer wait could change the lamp without New Game having touched it.
    sim.chooseMenu(sim.now() + 10, f.mnuNewGame);
    sim.advanceBy(10);

    expectFreshGame(f);

    EXPECT_EQ(sim.random().reseeds(), reseeds);
    EXPECT_EQ(sim.random().draws(), draws);
    // The reel fields stay as the spin left them; it is the pictures that expectFreshGame has
    // found back at the start symbols.
    EXPECT_EQ((std::array{f.Reel1, f.Reel2, f.Reel3, f.Reel4}), reels);
    EXPECT_EQ(f.BlinkFrame, 1);
    EXPECT_EQ(f.imgInsert.picture().cacheKey(), lamp.cacheKey());
    EXPECT_EQ(f.imgPull.picture().cacheKey(), lever.cacheKey());
    EXPECT_EQ(f.backgroundPicture().cacheKey(), background.cacheKey());
    EXPECT_TRUE(f.mnuSolidGold.checked());
    EXPECT_FALSE(f.mnuVegasReds.checked());
    EXPECT_EQ(f.lblShowCoins.foreColor(), QColor(Qt::black));
    EXPECT_TRUE(f.tmrInsert.enabled());
    EXPECT_FALSE(f.tmrPull.enabled());
    EXPECT_FALSE(f.Timer1.enabled());
}

TEST_F(MainWindowTest, newGameLeavesTheCoinWhereTheLastPayoutDroppedIt)
{
    game::Form1& f = form();
    // Three of symbol 0 on reels 1 to 3 pay 1 with an empty jackpot. This returns with the
    // announcement still up and nothing paid yet.
    winWith({0, 0, 0, 3});
    // Any typed character will do here: it takes the announcement down, and the payout that drops
    // the coin follows.
    typeAt(sim.now() + 1, 'x');
    sim.advanceBy(1);
    // Taken after the payout, because the coin is still hidden before it.
    const QRect coin = f.imgCoinPop.rect();
    sim.shortcut(sim.now() + 10, QKeySequence(Qt::Key_F2));
    sim.advanceBy(10);
    EXPECT_TRUE(f.imgCoinPop.visible());
    EXPECT_EQ(f.imgCoinPop.rect(), coin);
}

TEST_F(MainWindowTest, exitEndsTheProgramAtOnceEvenMidSpin)
{
    game::Form1& f = form();
    // Four of symbol 4 would win 15 at 2150 ms, so a spin that outlived Exit would bring up the
    // announcement.
    sim.random().script(spinStoppingAt({4, 4, 4, 4}));
    insertAt(100);
    pullAt(200);
    sim.chooseMenu(200 + 1000, f.mnuExit);
    sim.advanceTo(200 + 1000);
    EXPECT_TRUE(sim.ended());
    // The session still owns the form after the program has ended, so its fields can be read. The
    // spin began at 500 ms, and by 1200 ms nine ticks of 75 ms have passed.
    const game::Counter spinTick = f.SpinTick;

    // Far beyond the time at which the spin would have been evaluated, so a timer left running
    // would have changed the count.
    sim.advanceTo(20000);
    EXPECT_EQ(f.SpinTick, spinTick);
    EXPECT_FALSE(program.hasFrmWinner());
    EXPECT_EQ(f.Jackpot, 0);
    // With the program ended, no window is left to take input.
    EXPECT_EQ(desktop().inputWindow(), nullptr);
}

TEST_F(MainWindowTest, closingTheMainWindowEndsTheProgram)
{
    sim.closeWindow(500, form());
    sim.advanceTo(500);
    EXPECT_TRUE(sim.ended());
}

TEST_F(MainWindowTest, closingAfterAWinAnnouncementHasComeAndGoneEndsTheProgram)
{
    // Three of symbol 1 on reels 1 to 3 win, so a second window has been shown by the time the
    // main one is closed.
    sim.random().script(spinStoppingAt({1, 1, 1, 0}));
    insertAt(100);
    pullAt(200);
    sim.advanceTo(200 + kEvaluationMs);
    ASSERT_TRUE(winnerShown());
    typeAt(sim.now() + 500, 'x');
    // Both times count from the same moment, as scheduling does not move the clock. The
    // announcement therefore goes 500 ms before the main window is closed, and the close does not
    // meet it still up.
    sim.closeWindow(sim.now() + 1000, form());
    sim.advanceBy(1000);
    EXPECT_FALSE(winnerShown());
    EXPECT_TRUE(sim.ended());
}
