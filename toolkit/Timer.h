#pragma once

#include <QString>

#include <functional>

namespace toolkit {

class Desktop;

// An interval timer. While on it ticks every interval, the first tick one
// interval after it was switched on. Switching on a timer that is already on
// changes nothing, and no tick follows switching it off.
class Timer {
public:
    Timer(Desktop& desktop, QString name, int intervalMs, bool onInDesign, std::function<void()> onTick);
    ~Timer();

    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const QString& name() const { return name_; }
    int interval() const { return interval_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

private:
    friend class Desktop;

    Desktop& desktop_;
    QString name_;
    int interval_;
    bool enabled_ = false;
    std::function<void()> onTick_;
};

} // namespace toolkit
