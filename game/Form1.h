#pragma once

#include "Counters.h"

#include "toolkit/Menu.h"
#include "toolkit/Part.h"
#include "toolkit/Timer.h"
#include "toolkit/Window.h"

#include <array>

namespace game {

class Program;

// The slot machine itself and the program's main window: four reels, the
// insert-coin lamp, the lever, the coin and credit counters and the jackpot
// over the coin tray. Members follow the window's design sheet; handlers are
// named after the part and the event that run them.
class Form1 final : public toolkit::Window {
public:
    explicit Form1(Program& program);

    // The machine state. Nothing stores it: every run starts afresh.
    Counter Reel1 = 0; // symbol index each reel stands on
    Counter Reel2 = 0;
    Counter Reel3 = 0;
    Counter Reel4 = 0;
    Counter SpinTick = 0; // ticks of the spin so far; 0 while no spin runs
    Counter Jackpot = 0;
    Counter Credits = 0;
    Counter Coins = 0;
    Counter WinAmount = 0; // coins paid by the last winning spin

    // Kept by the lamp and lever timers from one tick to the next.
    Counter BlinkFrame = 0; // the lamp picture the next blinking tick shows
    Counter LeverFrame = 0; // lever frames shown so far in this pull

    // Visible parts.
    toolkit::PicturePlace imgCoinPop;
    toolkit::Label lblShowCoins;
    toolkit::Label lblJackpotMessage;
    toolkit::Label lblJackpot;
    toolkit::PicturePlace imgInsert;
    toolkit::PicturePlace imgPull;
    toolkit::PicturePlace imgNum4;
    toolkit::Label lblShowCredits;
    toolkit::PicturePlace imgNum3;
    toolkit::PicturePlace imgNum2;
    toolkit::PicturePlace imgNum1;
    toolkit::PicturePlace Image1;

    // Hidden picture holders.
    std::array<toolkit::PictureHolder, 5> imgFruit;
    std::array<toolkit::PictureHolder, 2> imgInsertCoin;
    toolkit::PictureHolder imgP1;
    toolkit::PictureHolder imgP2;
    toolkit::PictureHolder imgP3;
    toolkit::PictureHolder imgP4;
    toolkit::PictureHolder imgP5;
    toolkit::PictureHolder imgVegas;

    toolkit::Timer tmrInsert;
    toolkit::Timer tmrPull;
    toolkit::Timer Timer1;

    // The menu bar.
    toolkit::MenuItem mnuNewGame;
    toolkit::MenuItem sep1;
    toolkit::MenuItem mnuScores;
    toolkit::MenuItem sep2;
    toolkit::MenuItem mnuExit;
    toolkit::MenuItem mnuGame;
    toolkit::MenuItem mnuSounds;
    toolkit::MenuItem mnuVegasReds;
    toolkit::MenuItem sep3;
    toolkit::MenuItem mnuArtistic;
    toolkit::MenuItem mnuCubic;
    toolkit::MenuItem mnuTech;
    toolkit::MenuItem mnuSolidGold;
    toolkit::MenuItem mnuStarryNight;
    toolkit::MenuItem mnuWinter;
    toolkit::MenuItem mnuTheme;
    toolkit::MenuItem mnuOptions;
    toolkit::MenuItem mnuAbout;
    toolkit::MenuItem mnuHelp;

    // Run once by the program when it creates the window, before it shows.
    void Form_Load();

    void Form_KeyPress(std::int16_t& KeyAscii) override;
    void Form_Unload() override;

private:
    void imgInsert_Click();
    void imgPull_Click();
    void tmrInsert_Timer();
    void tmrPull_Timer();
    void Timer1_Timer();
    void mnuNewGame_Click();
    void mnuExit_Click();

    void showStartSymbols();
    void evaluateSpin();
    void payOut();

    Program& program_;
};

} // namespace game
