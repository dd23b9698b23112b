#pragma once

#include <memory>

namespace toolkit {
class Desktop;
}

namespace game {

class Form1;
class FrmWinner;

// The running program: owns its windows, each created at its first use and
// kept, hidden when not shown, until the program ends.
class Program {
public:
    explicit Program(toolkit::Desktop& desktop);
    ~Program();

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Creates the main window, runs its load step and shows it.
    void start();
    // Ends the program at once: every window goes and no handler runs after.
    void end();

    toolkit::Desktop& desktop() const { return desktop_; }
    Form1& form1() const { return *form1_; }
    FrmWinner& frmWinner();
    bool hasFrmWinner() const { return frmWinner_ != nullptr; }

private:
    toolkit::Desktop& desktop_;
    std::unique_ptr<Form1> form1_;
    std::unique_ptr<FrmWinner> frmWinner_;
};

} // namespace game
