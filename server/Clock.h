#pragma once
// Time for the server's limits, so that tests move it by hand.
#include <algorithm>
#include <chrono>
#include <cstdint>

namespace mgserver {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t NowMs() const = 0;
    // Calendar time in seconds since 1970, for what outlives the program (VIP time).
    virtual std::int64_t WallSeconds() const = 0;
};

class SteadyClock final : public Clock {
public:
    std::int64_t NowMs() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    std::int64_t WallSeconds() const override {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
};

class ManualClock final : public Clock {
public:
    std::int64_t NowMs() const override { return m_now; }
    std::int64_t WallSeconds() const override { return m_wall + (m_now - 1000000) / 1000; }
    void Advance(std::int64_t ms) { m_now += ms; }

private:
    std::int64_t m_now = 1000000;
    std::int64_t m_wall = 1700000000;
};

// At most `max` events in any window of `windowMs`.
class RateWindow {
public:
    RateWindow(int max, std::int64_t windowMs) : m_max(max < static_cast<int>(kSlots) ? max : static_cast<int>(kSlots)), m_windowMs(windowMs) {}
    // Counts the event when there is room for it.
    bool Allow(std::int64_t now) {
        Forget(now);
        if (static_cast<int>(m_count) >= m_max) return false;
        m_times[(m_first + m_count) % kSlots] = now;
        ++m_count;
        return true;
    }
    bool Full(std::int64_t now) {
        Forget(now);
        return static_cast<int>(m_count) >= m_max;
    }
    bool Empty(std::int64_t now) {
        Forget(now);
        return m_count == 0;
    }

private:
    static constexpr unsigned kSlots = 16;
    void Forget(std::int64_t now) {
        while (m_count > 0 && now - m_times[m_first] >= m_windowMs) {
            m_first = (m_first + 1) % kSlots;
            --m_count;
        }
    }
    int m_max;
    std::int64_t m_windowMs;
    std::int64_t m_times[kSlots] = {};
    unsigned m_first = 0;
    unsigned m_count = 0;
};

// A budget of `perSecond` units that refills continuously, holding at most one second's worth.
class TokenBucket {
public:
    TokenBucket(std::int64_t perSecond, std::int64_t now) : m_rate(perSecond < 1 ? 1 : perSecond), m_level(m_rate * 1000), m_at(now) {}
    // Takes `cost` when the budget holds it.
    bool Take(std::int64_t cost, std::int64_t now) {
        Refill(now);
        if (m_level < cost * 1000) return false;
        m_level -= cost * 1000;
        return true;
    }
    // Takes `cost` even beyond the budget: what it takes more waits until it has refilled.
    void Charge(std::int64_t cost, std::int64_t now) {
        Refill(now);
        m_level -= cost * 1000;
    }
    // How long until `cost` fits (0: now).
    std::int64_t WaitMs(std::int64_t cost, std::int64_t now) {
        Refill(now);
        const std::int64_t missing = cost * 1000 - m_level;
        return missing <= 0 ? 0 : (missing + m_rate - 1) / m_rate;
    }
    bool Full(std::int64_t now) {
        Refill(now);
        return m_level >= m_rate * 1000;
    }

private:
    void Refill(std::int64_t now) {
        if (now > m_at) m_level = std::min(m_rate * 1000, m_level + (now - m_at) * m_rate);
        m_at = now > m_at ? now : m_at;
    }
    std::int64_t m_rate;  // units a second
    std::int64_t m_level; // thousandths of a unit
    std::int64_t m_at;
};

} // namespace mgserver
