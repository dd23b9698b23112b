#pragma once

// What the backend's tests share: a fresh platform per test and ways to
// reach the widgets that show a window.

#include "SampleWindow.h"

#include "toolkit/qt/QtPlatform.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qt_toolkit_testing {

// How long a test waits for something Qt does in its event loop. Generous:
// a loaded machine only makes the wait longer, never the test fail.
constexpr int kPatienceMs = 10000;

class QtToolkitTest : public ::testing::Test {
protected:
    toolkit::Desktop& desktop() { return platform.desktop(); }

    // The main sample window, shown and taking input.
    SampleWindow& showMain()
    {
        main = std::make_unique<SampleWindow>(desktop());
        desktop().setMainWindow(*main);
        main->show();
        return *main;
    }

    QWidget* widget(const toolkit::Window& window) const { return platform.widgetFor(window); }
    QWidget* area(const toolkit::Window& window) const { return platform.drawingAreaFor(window); }
    QImage grab(const toolkit::Window& window) const { return area(window)->grab().toImage(); }

    // Declared first, so the windows go before the platform does.
    toolkit::qt::QtPlatform platform;
    std::unique_ptr<SampleWindow> main;
};

} // namespace qt_toolkit_testing
