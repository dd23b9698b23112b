// The play keys, the pull command's tests and the lever animation.

#include "GameTesting.h"

using namespace game_testing;

class LeverTest : public GameTest {};

TEST_F(LeverTest, anAcceptedPullSpendsACreditAndRunsTheSixLeverFrames)
{
    game::Form1& f = form();
    insertAt(100);
    pullAt(200);
    sim.advanceTo(200);
    EXPECT_EQ(f.Credits, 0);
    EXPECT_EQ(f.lblShowCredits.text(), "0");
    EXPECT_TRUE(f.tmrPull.enabled());
    EXPECT_TRUE(shows(f.imgPull, f.imgP1)); // the first frame comes with the first tick

    const std::vector<std::pair<int, const toolkit::PictureHolder*>> frames{
        {49, &f.imgP1},  {50, &f.imgP2},  {100, &f.imgP3}, {150, &f.imgP4},
        {200, &f.imgP5}, {250, &f.imgP3}, {299, &f.imgP3}, {300, &f.imgP1},
    };
    for (const auto& [ms, frame] : frames) {
        sim.advanceTo(200 + ms);
        EXPECT_TRUE(shows(f.imgPull, *frame)) << ms << " ms after the pull";
    }
    EXPECT_EQ(f.LeverFrame, 0);
    EXPECT_FALSE(f.tmrPull.enabled());
    EXPECT_TRUE(f.Timer1.enabled());
    EXPECT_EQ(f.SpinTick, 0);
}

TEST_F(LeverTest, aClickOnTheLeverAndTheSpaceBarPullAlikeWithOrWithoutShift)
{
    struct Case {
        const char* name;
        std::function<void(toolkit::sim::SimPlatform&, game::Form1&)> pull;
    };
    const std::vector<Case> cases{
        {"click", [](auto& s, auto& f) { s.click(200, centreOf(f.imgPull)); }},
        {"click on the lever's black part",
         [](auto& s, auto&) {
             s.click(200, {530, 20});
         }},
        {"space", [](auto& s, auto&) { s.typeChar(200, ' '); }},
        {"shift+space", [](auto& s, auto&) { s.typeChar(200, ' ', Qt::ShiftModifier); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        s.insertAt(100);
        c.pull(s.sim, s.form());
        s.sim.advanceTo(200);
        EXPECT_EQ(s.form().Credits, 0);
        EXPECT_TRUE(s.form().tmrPull.enabled());
        EXPECT_EQ(s.sim.random().reseeds(), 2);
    }
}

TEST_F(LeverTest, otherCharactersDoNothing)
{
    game::Form1& f = form();
    insertAt(100);
    for (const QChar c : {QChar('a'), QChar('0'), QChar('\x1b'), QChar('\b'), QChar('\t')})
        typeAt(200, c);
    sim.advanceTo(300);
    EXPECT_EQ(f.Credits, 1);
    EXPECT_FALSE(f.tmrPull.enabled());
    EXPECT_EQ(sim.random().reseeds(), 1);
}

TEST_F(LeverTest, withNoCreditsThePullReseedsAndShowsTheBox)
{
    game::Form1& f = form();
    pullAt(100);
    sim.advanceTo(100);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->text, "You do not have enough credits! Click on Insert coin.");
    EXPECT_EQ(box()->title, "Brassola");
    EXPECT_EQ(sim.random().reseeds(), 2);
    EXPECT_FALSE(f.tmrPull.enabled());
    EXPECT_EQ(f.Coins, 15);
}

// What a pull with credits left does in each phase of a play.
TEST_F(LeverTest, pullsWhileTheLeverMovesOrTheReelsSpinAreIgnoredButReseed)
{
    struct Case {
        const char* phase;
        int msAfterPull;
    };
    const std::vector<Case> cases{
        {"lever going down", 20},         {"lever fully down", 210}, {"lever's last frame pending", 299},
        {"first spin tick", 375 + 1},     {"reels turning", 1000},   {"reels stopping", 1700},
        {"just before evaluation", 1949},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        Session s;
        s.insertAt(100);
        s.insertAt(110);
        s.pullAt(200);
        s.pullAt(200 + c.msAfterPull);
        s.sim.advanceTo(200 + c.msAfterPull);
        EXPECT_EQ(s.form().Credits, 1);
        EXPECT_EQ(s.form().lblShowCredits.text(), "1");
        EXPECT_EQ(s.sim.random().reseeds(), 3);
        EXPECT_EQ(s.box(), nullptr);
    }
}

TEST_F(LeverTest, pullInHandOverSpendsACreditButStartsNoSecondSpin)
{
    game::Form1& f = form();
    sim.random().script(spinStoppingAt({0, 1, 2, 3}));
    insertAt(100);
    insertAt(110);
    pullAt(200);
    pullAt(200 + 340); // between the lever's last frame and the spin's first tick
    sim.advanceTo(200 + 340);
    EXPECT_EQ(f.Credits, 0);
    EXPECT_TRUE(f.tmrPull.enabled());
    EXPECT_TRUE(f.Timer1.enabled());
    EXPECT_EQ(f.SpinTick, 0);

    // The second lever animation runs while the reels spin; its last frame
    // finds the spin timer on and leaves the spin's count alone.
    sim.advanceTo(200 + 375);
    EXPECT_EQ(f.SpinTick, 1);
    sim.advanceTo(200 + 340 + 300);
    EXPECT_FALSE(f.tmrPull.enabled());
    EXPECT_TRUE(shows(f.imgPull, f.imgP1));
    EXPECT_EQ(f.SpinTick, 4); // spin ticks at 575, 650, 725 and 800 ms

    sim.advanceTo(200 + kEvaluationMs);
    EXPECT_EQ(f.SpinTick, 0);
    EXPECT_FALSE(f.Timer1.enabled());
    EXPECT_EQ(f.Jackpot, 1); // one evaluation: one loss
    sim.advanceTo(10000);
    EXPECT_EQ(f.Jackpot, 1);
    EXPECT_EQ(sim.random().draws(), 66);
}

TEST_F(LeverTest, aPullWithTheLastCreditSpentDuringASpinShowsTheBoxOverTheRunningSpin)
{
    game::Form1& f = form();
    sim.random().script(spinStoppingAt({2, 0, 4, 1}));
    insertAt(100);
    pullAt(200);
    pullAt(700);
    sim.advanceTo(700);
    ASSERT_NE(box(), nullptr);
    sim.advanceTo(200 + kEvaluationMs);
    EXPECT_NE(box(), nullptr);
    EXPECT_EQ(f.Jackpot, 1); // evaluated underneath the box
    EXPECT_EQ(f.lblJackpot.text(), "1");
    EXPECT_FALSE(f.Timer1.enabled());
}

TEST_F(LeverTest, heldSpaceBarSpendsTwoCreditsOnOneSpinWhenARepeatFallsInTheHandOver)
{
    game::Form1& f = form();
    sim.random().script(spinStoppingAt({0, 1, 2, 3}));
    insertAt(100);
    insertAt(110);
    // Key repeat every 33 ms from the first press at 200 ms: 530 falls in the
    // hand-over, and 563 finds no credit left.
    for (int ms = 200; ms <= 200 + 600; ms += 33)
        pullAt(ms);
    sim.advanceTo(529);
    EXPECT_EQ(f.Credits, 1);
    sim.advanceTo(530);
    EXPECT_EQ(f.Credits, 0);
    EXPECT_TRUE(f.tmrPull.enabled());
    sim.advanceTo(563);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->text, "You do not have enough credits! Click on Insert coin.");

    // The box takes the remaining repeats; the spin runs on and is evaluated once.
    sim.advanceTo(200 + kEvaluationMs + 500);
    EXPECT_EQ(desktop().messageBoxes().size(), 1u);
    EXPECT_EQ(f.Jackpot, 1);
    EXPECT_FALSE(f.Timer1.enabled());
}

TEST_F(LeverTest, aPressHeldWhileABoxComesUpDoesNotSwallowTheNextClick)
{
    game::Form1& f = form();
    sim.mousePress(100, centreOf(f.imgInsert));   // held down...
    pullAt(110);                                  // ...while the no-credits box comes up
    sim.mouseRelease(120, centreOf(f.imgInsert)); // the box has the mouse now
    sim.closeMessageBox(130);
    insertAt(140);
    sim.click(150, centreOf(f.imgPull));
    sim.advanceTo(150);
    EXPECT_EQ(f.Coins, 14);
    EXPECT_EQ(f.Credits, 0);
    EXPECT_TRUE(f.tmrPull.enabled());
}

TEST_F(LeverTest, afterNewGameMidPlayPullsWaitForTheOldSpinButTheHandOverTakesOne)
{
    game::Form1& f = form();
    sim.random().script(spinStoppingAt({0, 1, 2, 3}));
    insertAt(100);
    pullAt(200);
    sim.shortcut(250, QKeySequence(Qt::Key_F2)); // lever moving; its credit is spent
    pullAt(260);
    sim.advanceTo(260);
    ASSERT_NE(box(), nullptr); // no credits after New Game
    sim.closeMessageBox(270);
    insertAt(280);
    pullAt(290); // the old lever still moves: ignored
    sim.advanceTo(290);
    EXPECT_EQ(f.Credits, 1);
    pullAt(200 + 340); // hand-over of the old play: accepted
    sim.advanceTo(200 + 340);
    EXPECT_EQ(f.Credits, 0);
    EXPECT_TRUE(f.tmrPull.enabled());
    insertAt(200 + 1000);
    pullAt(200 + 1010); // the old spin turns: ignored
    sim.advanceTo(200 + 1010);
    EXPECT_EQ(f.Credits, 1);
    pullAt(200 + kEvaluationMs + 10); // the old spin has ended: accepted
    sim.advanceTo(200 + kEvaluationMs + 10);
    EXPECT_EQ(f.Credits, 0);
    EXPECT_EQ(f.Jackpot, 1);
}
