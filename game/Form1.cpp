/*
 * Runs the machine as a chain of timers. An accepted pull spends a credit and starts the lever
 * timer, whose sixth tick starts the spin timer; that one draws the reels tick by tick and
 * evaluates them on its last. A loss raises the jackpot, while a win opens the announcement and
 * leaves the payout to the callback handed to showModal. Counts and labels are separate, so code
 * that changes a count must also set its label.
 */
#include "Form1.h"

#include "Evaluation.h"
#include "FrmWinner.h"
#include "Pictures.h"
#include "Program.h"

#include "toolkit/Desktop.h"
#include "toolkit/Random.h"
#include "toolkit/Version.h"

#include <cmath>

namespace game {

namespace {

const QString kProductName = QString::fromLatin1(toolkit::kProductName);

constexpr Counter kStartCoins = 15;

// Being a function, it reads the icon when the window is made. A constant at namespace scope would
// read it during static initialisation, when the Qt resources may not be registered yet.
toolkit::Window::Design form1Design()
{
    return {
        .name = "Form1",
        .caption = kProductName,
        .size = {640, 348},
        .backColor = Qt::black,
        .border = toolkit::Border::Fixed,
        .placement = toolkit::Placement::CenterScreen,
        .icon = builtInPicture("icon-dollar-16.gif"),
    };
}

const toolkit::FontDesign kCounterFont{.family = "Arial Black", .points = 12};

constexpr int kKeySpace = 32;
constexpr int kKeyEnter = 13;

// The spin: at each tick the reels from this one (1 to 4) to reel 4 draw a
// new symbol; 0 means every reel stands. Reels stop one after another, and
// the tick after the table's last evaluates them.
constexpr std::array<int, 22> kFirstTurningReel{
    0,                                           // (no tick 0)
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, // ticks 1 to 15: all four turn
    2, 0, 3, 0, 4, 0,                            // ticks 16 to 21: they stop in turn
};
// One past the table's last index, 21. Timer1_Timer returns at this tick before it looks anything
// up, so the table is not read beyond its end.
constexpr Counter kEvaluationTick = 22;

// The coin's fall after each coin paid: from the tray to the bottom edge.
constexpr int kCoinLeftMin = 40;
constexpr int kCoinLeftRange = 401; // left edges 40 to 440
constexpr int kCoinTrayTop = 296;
constexpr int kDrawingAreaBottom = 348;

// Expects next() to give at least 0 and less than 1; the result then runs from offset to offset +
// range - 1. A draw of 0.5 with range 401 and offset 40 gives floor(240.5) = 240. A draw of
// exactly 1 would land one past the end, outside the symbol pictures.
int randomInt(toolkit::RandomSource& random, int range, int offset = 0)
{
    return static_cast<int>(std::floor(random.next() * range + offset));
}

} // namespace

// The timers and click handlers capture this, so the window must keep its address for as long as
// they can run. The lamp timer is the one built switched on; the lever and spin timers wait for a
// pull. Starting coins and the first reel, lamp and lever pictures are left to Form_Load.
Form1::Form1(Program& program)
    : Window(program.desktop(), form1Design())
    // Visible parts, topmost first.
    , imgCoinPop({.name = "imgCoinPop", .rect = {440, 288, 48, 48}, .visible = false})
    , lblShowCoins({.name = "lblShowCoins",
                    .rect = {397, 163, 71, 23},
                    .font = kCounterFont,
                    .foreColor = Qt::white,
                    .alignment = Qt::AlignHCenter})
    , lblJackpotMessage({.name = "lblJackpotMessage",
                         .rect = {40, 280, 78, 23},
                         .text = "Jackpot:",
                         .font = kCounterFont,
                         .foreColor = Qt::white,
                         .autoSize = true,
                         .toolTip = "Current Jackpot"})
    , lblJackpot({.name = "lblJackpot",
                  .rect = {120, 280, 0, 23},
                  .font = kCounterFont,
                  .foreColor = Qt::white,
                  .autoSize = true,
                  .toolTip = "Current Jackpot"})
    , imgInsert({.name = "imgInsert", .rect = {400, 32, 115, 70}, .toolTip = "Insert a coin [Enter]"})
    , imgPull({.name = "imgPull", .rect = {524, 8, 116, 330}, .toolTip = "Pull bar to play [Space Bar]"})
    , imgNum4({.name = "imgNum4", .rect = {279, 145, 64, 64}, .stretch = true})
    , lblShowCredits({.name = "lblShowCredits",
                      .rect = {400, 212, 65, 25},
                      .font = kCounterFont,
                      .foreColor = Qt::white,
                      .alignment = Qt::AlignHCenter})
    , imgNum3({.name = "imgNum3", .rect = {194, 145, 64, 64}, .stretch = true})
    , imgNum2({.name = "imgNum2", .rect = {110, 145, 64, 64}, .stretch = true})
    , imgNum1({.name = "imgNum1", .rect = {25, 145, 64, 64}, .stretch = true})
    , Image1({.name = "Image1", .rect = {35, 281, 457, 69}})
    // Hidden picture holders.
    , imgFruit{{
          {"imgFruit(0)", builtInPicture("fruit-0.gif")},
          {"imgFruit(1)", builtInPicture("fruit-1.gif")},
          {"imgFruit(2)", builtInPicture("fruit-2.gif")},
          {"imgFruit(3)", builtInPicture("fruit-3.gif")},
          {"imgFruit(4)", builtInPicture("fruit-4.gif")},
      }}
    , imgInsertCoin{{
          {"imgInsertCoin(0)", builtInPicture("insert-coin-0.gif")},
          {"imgInsertCoin(1)", builtInPicture("insert-coin-1.gif")},
      }}
    , imgP1("imgP1", builtInPicture("lever-1.gif"))
    , imgP2("imgP2", builtInPicture("lever-2.gif"))
    , imgP3("imgP3", builtInPicture("lever-3.gif"))
    , imgP4("imgP4", builtInPicture("lever-4.gif"))
    , imgP5("imgP5", builtInPicture("lever-5.gif"))
    , imgVegas("imgVegas", builtInPicture("theme-vegas.gif"))
    // Timers.
    , tmrInsert(desktop(), "tmrInsert", 700, true, [this] { tmrInsert_Timer(); })
    , tmrPull(desktop(), "tmrPull", 50, false, [this] { tmrPull_Timer(); })
    , Timer1(desktop(), "Timer1", 75, false, [this] { Timer1_Timer(); })
    // The menu bar.
    , mnuNewGame({.name = "mnuNewGame", .caption = "&New Game", .shortcut = QKeySequence(Qt::Key_F2)})
    , sep1({.name = "sep1", .caption = "-"})
    , mnuScores({.name = "mnuScores", .caption = "&View High Scores...", .enabled = false})
    , sep2({.name = "sep2", .caption = "-"})
    , mnuExit({.name = "mnuExit", .caption = "E&xit"})
    , mnuGame({.name = "mnuGame", .caption = "&Game"})
    , mnuSounds({.name = "mnuSounds",
                 .caption = "Sounds",
                 .shortcut = QKeySequence(Qt::CTRL | Qt::Key_S),
                 .enabled = false,
                 .checked = true})
    , mnuVegasReds({.name = "mnuVegasReds",
                    .caption = "Vegas Reds (Default)",
                    .shortcut = QKeySequence(Qt::CTRL | Qt::Key_F1),
                    .checked = true})
    , sep3({.name = "sep3", .caption = "-"})
    , mnuArtistic({.name = "mnuArtistic", .caption = "Artistic", .shortcut = QKeySequence(Qt::CTRL | Qt::Key_F2)})
    , mnuCubic({.name = "mnuCubic", .caption = "Cubic", .shortcut = QKeySequence(Qt::CTRL | Qt::Key_F3)})
    , mnuTech({.name = "mnuTech", .caption = "Techno Blue", .shortcut = QKeySequence(Qt::CTRL | Qt::Key_F4)})
    , mnuSolidGold({.name = "mnuSolidGold", .caption = "Solid Gold", .shortcut = QKeySequence(Qt::CTRL | Qt::Key_F5)})
    , mnuStarryNight(
          {.name = "mnuStarryNight", .caption = "Starry Night", .shortcut = QKeySequence(Qt::CTRL | Qt::Key_F6)})
    , mnuWinter({.name = "mnuWinter", .caption = "Winter Wonderland", .shortcut = QKeySequence(Qt::CTRL | Qt::Key_F7)})
    , mnuTheme({.name = "mnuTheme", .caption = "&Theme"})
    , mnuOptions({.name = "mnuOptions", .caption = "&Options"})
    , mnuAbout({.name = "mnuAbout", .caption = "&About..."})
    , mnuHelp({.name = "mnuHelp", .caption = "&Help"})
    , program_(program)
{
    setDrawingOrder({&imgCoinPop, &lblShowCoins, &lblJackpotMessage, &lblJackpot, &imgInsert, &imgPull, &imgNum4,
                     &lblShowCredits, &imgNum3, &imgNum2, &imgNum1, &Image1});
    Image1.setPicture(builtInPicture("tray.gif"));
    imgCoinPop.setPicture(builtInPicture("coin.gif"));

    mnuGame.setEntries({&mnuNewGame, &sep1, &mnuScores, &sep2, &mnuExit});
    mnuTheme.setEntries(
        {&mnuVegasReds, &sep3, &mnuArtistic, &mnuCubic, &mnuTech, &mnuSolidGold, &mnuStarryNight, &mnuWinter});
    mnuOptions.setEntries({&mnuSounds, &mnuTheme});
    mnuHelp.setEntries({&mnuAbout});
    setMenuBar({&mnuGame, &mnuOptions, &mnuHelp});

    imgInsert.onClick = [this] { imgInsert_Click(); };
    imgPull.onClick = [this] { imgPull_Click(); };
    mnuNewGame.onClick = [this] { mnuNewGame_Click(); };
    mnuExit.onClick = [this] { mnuExit_Click(); };
}

// Credits is not set here: it still has the 0 from its declaration, and only its label needs
// filling.
void Form1::Form_Load()
{
    desktop().random().reseed();
    imgInsert.setPicture(imgInsertCoin[0].picture());
    imgPull.setPicture(imgP1.picture());
    setBackgroundPicture(imgVegas.picture());
    Coins = kStartCoins;
    lblShowCoins.setText(counterText(Coins));
    lblShowCredits.setText(counterText(Credits));
    Jackpot = 0;
    lblJackpot.setText(counterText(Jackpot));
    showStartSymbols();
}

// Changes the pictures only. Reel1 to Reel4 keep their values until the next spin, whose first
// tick draws all four before anything is evaluated.
void Form1::showStartSymbols()
{
    imgNum1.setPicture(imgFruit[0].picture());
    imgNum2.setPicture(imgFruit[1].picture());
    imgNum3.setPicture(imgFruit[2].picture());
    imgNum4.setPicture(imgFruit[3].picture());
}

void Form1::mnuNewGame_Click()
{
    // A lever pull or spin under way runs on and is paid against the new state.
    Coins = kStartCoins;
    lblShowCoins.setText(counterText(Coins));
    Credits = 0;
    lblShowCredits.setText(counterText(Credits));
    Jackpot = 0;
    lblJackpot.setText(counterText(Jackpot));
    showStartSymbols();
}

void Form1::mnuExit_Click()
{
    program_.end();
}

// Closing the main window takes the same way out as the Exit entry.
void Form1::Form_Unload()
{
    program_.end();
}

// Space and Enter go through the click handlers, so keys and mouse meet the same checks. Other
// characters do nothing.
void Form1::Form_KeyPress(std::int16_t& KeyAscii)
{
    if (KeyAscii == kKeySpace)
        imgPull_Click();
    else if (KeyAscii == kKeyEnter)
        imgInsert_Click();
}

void Form1::imgInsert_Click()
{
    if (Coins <= 0) {
        desktop().messageBox("You do not have enough coins! Start a new game.", kProductName);
        return;
    }
    // A full credit counter can't take the coin; keep it rather than lose it.
    if (Credits == kCounterMax)
        return;
    // Neither step needs clamping: the checks above leave Coins at 1 or more and Credits at 32,766
    // or less.
    Coins -= 1;
    Credits += 1;
    lblShowCoins.setText(counterText(Coins));
    lblShowCredits.setText(counterText(Credits));
}

// Looks at the counters on each tick instead of being told of changes, so the lamp may follow a
// coin or a pull up to one 700 ms interval late.
void Form1::tmrInsert_Timer()
{
    // The lamp asks for a coin while there are coins and no credit.
    if (Coins > 0 && Credits == 0) {
        // Shows the frame first and flips it afterwards, giving 0, 1, 0, 1. The steady branch
        // leaves BlinkFrame alone, so blinking can resume with either picture.
        imgInsert.setPicture(imgInsertCoin[static_cast<std::size_t>(BlinkFrame)].picture());
        BlinkFrame = static_cast<Counter>((BlinkFrame + 1) % 2);
    } else {
        imgInsert.setPicture(imgInsertCoin[0].picture());
    }
}

void Form1::imgPull_Click()
{
    desktop().random().reseed();
    // Comes before the lever and spin checks, so a pull without credit brings the message even
    // while the reels turn. With credit left, a pull that comes too early is ignored without a
    // word.
    if (Credits == 0) {
        desktop().messageBox("You do not have enough credits! Click on Insert coin.", kProductName);
        return;
    }
    const bool leverMoving = tmrPull.enabled();
    if (SpinTick == 0 && Credits > 0 && !leverMoving) {
        tmrPull.setEnabled(true);
        Credits -= 1;
        lblShowCredits.setText(counterText(Credits));
    }
}

void Form1::tmrPull_Timer()
{
    // Down through frames 2 to 5, back through 3 to the resting frame 1.
    const std::array<const toolkit::PictureHolder*, 6> frames{&imgP2, &imgP3, &imgP4, &imgP5, &imgP3, &imgP1};
    // Counts from 1, so the first tick shows frames[0], imgP2, and the sixth shows frames[5],
    // imgP1. The count then goes back to 0, ready for the next pull; the range check keeps the
    // index inside the array.
    LeverFrame += 1;
    if (LeverFrame < 1 || LeverFrame > static_cast<Counter>(frames.size()))
        return;
    imgPull.setPicture(frames[static_cast<std::size_t>(LeverFrame - 1)]->picture());
    if (LeverFrame == static_cast<Counter>(frames.size())) {
        LeverFrame = 0;
        tmrPull.setEnabled(false);
        Timer1.setEnabled(true); // already on when this pull came between lever and spin
    }
}

void Form1::Timer1_Timer()
{
    SpinTick += 1;
    if (SpinTick >= kEvaluationTick) {
        // The timer is off and the count back at 0 before the evaluation, so the machine is at
        // rest whatever that opens. A count left at 22 would make imgPull_Click ignore every later
        // pull.
        Timer1.setEnabled(false);
        SpinTick = 0;
        evaluateSpin();
        return;
    }
    const std::array<Counter*, 4> reels{&Reel1, &Reel2, &Reel3, &Reel4};
    const std::array<toolkit::PicturePlace*, 4> places{&imgNum1, &imgNum2, &imgNum3, &imgNum4};
    // On tick 16 this is 2, so reel 1 keeps its symbol from tick 15 while reels 2 to 4 draw again.
    // Tick 17 gives 0 and changes nothing; tick 20 gives 4 and redraws reel 4 alone.
    const int first = kFirstTurningReel[static_cast<std::size_t>(SpinTick)];
    if (first == 0)
        return;
    // All of a tick's draws come before its pictures.
    for (int reel = first; reel <= 4; ++reel)
        *reels[reel - 1] = static_cast<Counter>(randomInt(desktop().random(), kSymbolCount));
    for (int reel = first; reel <= 4; ++reel)
        places[reel - 1]->setPicture(imgFruit[static_cast<std::size_t>(*reels[reel - 1])].picture());
}

// The amount from winAmount already includes the jackpot: three watermelons with a jackpot of 7
// win 3 + 7 = 10. On a win the jackpot stays on show until payOut clears it.
void Form1::evaluateSpin()
{
    const std::optional<Counter> win = winAmount({Reel1, Reel2, Reel3, Reel4}, Jackpot);
    if (!win) {
        Jackpot = addClamped(Jackpot, 1);
        lblJackpot.setText(counterText(Jackpot));
        return;
    }
    // Kept in a member because payOut runs from the callback, which captures only this and can't
    // reach the local win.
    WinAmount = *win;
    FrmWinner& winner = program_.frmWinner();
    // Needed for each win: the window is reused, and dismissing it switches its timer off.
    winner.Timer1.setEnabled(true);
    winner.lblMessage.setText("You Win " + counterText(WinAmount) + " coins!");
    winner.showModal([this] { payOut(); });
}

// Adds the win coin by coin through addClamped. Coins stops at 32,767 although the loop runs on:
// 32,760 coins and a win of 10 end at 32,767, and the last three coins add nothing.
void Form1::payOut()
{
    // Runs straight through with no repaint: the player sees the new total at once.
    imgCoinPop.setVisible(true);
    // Amount and loop counter are int on purpose of range: a 16-bit counter could never exceed an
    // amount of 32,767, so the loop would not end.
    const int amount = WinAmount;
    for (int coin = 1; coin <= amount; ++coin) {
        imgCoinPop.setLeft(randomInt(desktop().random(), kCoinLeftRange, kCoinLeftMin));
        imgCoinPop.setTop(kCoinTrayTop);
        Coins = addClamped(Coins, 1);
        lblShowCoins.setText(counterText(Coins));
        // Moves the coin 52 times, from 296 to 348. The loop ends on equality, so the starting top
        // must lie above the bottom edge.
        do {
            imgCoinPop.setTop(imgCoinPop.top() + 1);
        } while (imgCoinPop.top() != kDrawingAreaBottom);
    }
    // WinAmount has already carried the jackpot to the player, so it starts again from nothing.
    Jackpot = 0;
    lblJackpot.setText(counterText(Jackpot));
}

} // namespace game
