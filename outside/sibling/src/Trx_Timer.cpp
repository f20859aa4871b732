// Trx_Timer.cpp - timers of the standards calculation.
#include "Trx_Timer.h"

// Adds up time over start/end pairs that may nest: depth_ lets only the outermost pair measure and
// count, and an end without a start is ignored.
void Trx_Timer::start()
{
    if (depth_++ == 0)
        started_ = Clock::now();
}

void Trx_Timer::end()
{
    if (depth_ == 0)
        return;
    if (--depth_ == 0) {
        seconds_ += std::chrono::duration<double>(Clock::now() - started_).count();
        ++count_;
    }
}

void Trx_Timer::start(Clock::time_point now)
{
    if (depth_++ == 0)
        started_ = now;
}

void Trx_Timer::end(Clock::time_point now)
{
    if (depth_ == 0)
        return;
    if (--depth_ == 0) {
        seconds_ += std::chrono::duration<double>(now - started_).count();
        ++count_;
    }
}

void Trx_Timer::reset()
{
    seconds_ = 0;
    count_ = 0;
    // An end still due from before the reset is then ignored.
    depth_ = 0;
}
