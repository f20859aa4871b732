// Trx_Timer.h - timers of the standards calculation.
#pragma once

#include <chrono>
#include <string>

/// Adds up the time spent between start and end. Nested starts are counted,
/// and only the outermost start and end measure; an end without a start is
/// ignored. Nothing in the module reads the figures.
class Trx_Timer {
public:
    explicit Trx_Timer(const char* name = "") : name_(name ? name : "") {}

    using Clock = std::chrono::steady_clock;

    void start();
    void end();
    /// As start and end, at a moment the caller read from the clock: one
    /// reading may end one step and start the next.
    void start(Clock::time_point now);
    void end(Clock::time_point now);

    [[nodiscard]] const std::string& name() const { return name_; }
    /// Measured time in seconds, finished spans only.
    [[nodiscard]] double seconds() const { return seconds_; }
    /// Finished outermost spans.
    [[nodiscard]] int count() const { return count_; }
    [[nodiscard]] bool running() const { return depth_ > 0; }
    void reset();

private:
    std::string name_;
    std::chrono::steady_clock::time_point started_{};
    double seconds_ = 0;
    int count_ = 0;
    int depth_ = 0;
};

/// Times the scope it lives in with a Trx_Timer.
class Trx_FunctionTimer {
public:
    explicit Trx_FunctionTimer(Trx_Timer& timer) : timer_(timer) { timer_.start(); }
    ~Trx_FunctionTimer() { timer_.end(); }
    Trx_FunctionTimer(const Trx_FunctionTimer&) = delete;
    Trx_FunctionTimer& operator=(const Trx_FunctionTimer&) = delete;

private:
    Trx_Timer& timer_;
};
