/*
 * Creates the main window inside the desktop's run callback and the announcement on demand.
 */
#include "Program.h"

#include "Form1.h"
#include "FrmWinner.h"

#include "toolkit/Desktop.h"

namespace game {

Program::Program(toolkit::Desktop& desktop)
    : desktop_(desktop)
{
}

// Defined here because unique_ptr needs Form1 and FrmWinner as complete types to delete them.
Program::~Program() = default;

void Program::start()
{
    desktop_.run([this] {
        form1_ = std::make_unique<Form1>(*this);
        desktop_.setMainWindow(*form1_);
        form1_->Form_Load();
        form1_->show();
    });
}

void Program::end()
{
    desktop_.quit();
}

FrmWinner& Program::frmWinner()
{
    if (!frmWinner_)
        frmWinner_ = std::make_unique<FrmWinner>(desktop_);
    return *frmWinner_;
}

} // namespace game
