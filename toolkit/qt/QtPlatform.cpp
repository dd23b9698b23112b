#include "QtPlatform.h"

namespace toolkit::qt {

struct QtPlatform::Impl {};

QtPlatform::QtPlatform() : impl_(std::make_unique<Impl>()) {}
QtPlatform::~QtPlatform() = default;
QWidget* QtPlatform::widgetFor(const Window&) const { return nullptr; }
void QtPlatform::timerSwitched(Timer&) {}
void QtPlatform::timerDestroyed(Timer&) {}
void QtPlatform::windowShown(Window&) {}
void QtPlatform::windowHidden(Window&) {}
void QtPlatform::windowDestroyed(Window&) {}
void QtPlatform::windowChanged(Window&) {}
void QtPlatform::menuChanged(Window&, MenuItem&) {}
void QtPlatform::messageBoxShown(const MessageBox&) {}
void QtPlatform::quit() {}

} // namespace toolkit::qt
