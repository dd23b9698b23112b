// Test entry point for tests that need fonts, images and other Qt Gui
// services but no real display: runs GoogleTest inside a QGuiApplication
// on Qt's offscreen platform.
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
