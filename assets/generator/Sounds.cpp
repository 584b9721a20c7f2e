// The fixed sounds and effects, synthesised from noise and sine partials.
#include "Generator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

namespace gen {

namespace {

using Samples = std::vector<float>;
constexpr double kPi = std::numbers::pi;
constexpr double kRate = kSampleRate;

// Our own generator, so every build writes the same files.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : m_state(seed ? seed : 1) {}
    double Uniform() { // [0, 1)
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return double(m_state) / 4294967296.0;
    }
    double Signed() { return Uniform() * 2 - 1; }
    double Between(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

private:
    std::uint32_t m_state;
};

// Zero-delay state-variable filter; cutoff may change per sample.
class Filter {
public:
    enum Mode { LowPass, BandPass, HighPass };
    float Run(double in, double cutoff, double q, Mode mode) {
        const double g = std::tan(kPi * std::clamp(cutoff, 20.0, kRate * 0.45) / kRate);
        const double k = 1 / q;
        const double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        const double v3 = in - m_ic2;
        const double v1 = a1 * m_ic1 + a2 * v3;
        const double v2 = m_ic2 + a2 * m_ic1 + a3 * v3;
        m_ic1 = 2 * v1 - m_ic1;
        m_ic2 = 2 * v2 - m_ic2;
        switch (mode) {
        case LowPass:
            return float(v2);
        case BandPass:
            return float(v1);
        default:
            return float(in - k * v1 - v2);
        }
    }

private:
    double m_ic1 = 0, m_ic2 = 0;
};

Samples Silence(double seconds) {
    return Samples(std::size_t(seconds * kRate), 0.0f);
}

void Mix(Samples& into, const Samples& sound, double at, double gain) {
    const auto start = std::size_t(at * kRate);
    if (start >= into.size()) return;
    const std::size_t n = std::min(sound.size(), into.size() - start);
    for (std::size_t i = 0; i < n; ++i)
        into[start + i] += float(sound[i] * gain);
}

// Builds a sound of `seconds` from a function of time.
Samples Render(double seconds, const std::function<double(double)>& f) {
    Samples out = Silence(seconds);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = float(f(double(i) / kRate));
    return out;
}

double Attack(double t, double attack) {
    return t < attack ? t / attack : 1.0;
}

// Brings a ringing sound to silence over the last third of its length, so a cut never clicks.
double Release(double t, double seconds) {
    const double x = (t - seconds * 2 / 3) / (seconds / 3);
    return x <= 0 ? 1.0 : 0.5 + 0.5 * std::cos(kPi * std::min(x, 1.0));
}

// Decaying sine partials: ratio to the base frequency, amplitude, decay time in seconds.
struct Partial {
    double ratio, amp, tau;
};
Samples Partials(double seconds, double base, std::initializer_list<Partial> partials, double attack) {
    std::vector<Partial> kept;
    for (const Partial& p : partials)
        if (base * p.ratio < kRate * 0.43) // nothing above the band, so nothing folds back
            kept.push_back(p);
    return Render(seconds, [&](double t) {
        double v = 0;
        for (const Partial& p : kept)
            v += p.amp * std::exp(-t / p.tau) * std::sin(2 * kPi * base * p.ratio * t);
        return v * Attack(t, attack) * Release(t, seconds);
    });
}

// Band-passed noise sweeping from `from` to `to` Hz: the swish of a card over cloth.
Samples Swish(Rng& rng, double seconds, double from, double to, double q) {
    Filter filter;
    return Render(seconds, [&](double t) {
        const double x = t / seconds;
        const double cutoff = from * std::pow(to / from, x);
        const double env =
            std::sin(kPi * std::min(1.0, x * 2.5) / 2) * std::exp(-2.0 * x) * (1 - x) * (1 - x);
        return filter.Run(rng.Signed(), cutoff, q, Filter::BandPass) * env;
    });
}

// A very short burst of filtered noise.
Samples Burst(Rng& rng, double seconds, double cutoff, double q, Filter::Mode mode, double tau) {
    Filter filter;
    return Render(seconds,
                  [&](double t) { return filter.Run(rng.Signed(), cutoff, q, mode) * std::exp(-t / tau); });
}

// Ends every sound the same way: no clicks at its ends, and one loudness for all.
Samples Finish(Samples s, double peak) {
    const auto fadeIn = std::size_t(0.002 * kRate), fadeOut = std::size_t(0.015 * kRate);
    for (std::size_t i = 0; i < fadeIn && i < s.size(); ++i)
        s[i] *= float(double(i) / double(fadeIn));
    for (std::size_t i = 0; i < fadeOut && i < s.size(); ++i)
        s[s.size() - 1 - i] *= float(double(i) / double(fadeOut));
    float max = 0;
    for (float v : s)
        max = std::max(max, std::abs(v));
    if (max > 0)
        for (float& v : s)
            v *= float(peak / max);
    return s;
}

Samples Card(Rng& rng) {
    Samples s = Silence(0.16);
    Mix(s, Swish(rng, 0.13, 5000, 1400, 0.9), 0, 1);
    Mix(s, Burst(rng, 0.02, 900, 0.8, Filter::LowPass, 0.004), 0.11, 0.8); // the card lands
    return Finish(s, 0.55);
}

Samples Deal(Rng& rng) {
    Samples s = Silence(0.42);
    const double gains[] = {1.0, 0.85, 0.75};
    for (int i = 0; i < 3; ++i)
        Mix(s, Swish(rng, 0.11, rng.Between(4200, 5500), 1400, 0.9), 0.12 * i, gains[i]);
    return Finish(s, 0.55);
}

// A riffle shuffle: a run of tiny clicks as the two halves interleave, then the cards are squared.
Samples Shuffle(Rng& rng) {
    Samples s = Silence(0.9);
    double t = 0.04;
    while (t < 0.64) {
        const double hump = std::sin(kPi * (t - 0.04) / 0.6);
        Mix(s, Burst(rng, 0.004, 4000, 0.8, Filter::BandPass, 0.0012), t, 0.4 + 0.6 * hump);
        t += rng.Between(0.009, 0.015);
    }
    Filter bed;
    Samples rustle = Render(0.62, [&](double x) {
        return bed.Run(rng.Signed(), 2500, 0.7, Filter::BandPass) * std::sin(kPi * x / 0.62) * 0.35;
    });
    Mix(s, rustle, 0.03, 1);
    Mix(s, Swish(rng, 0.2, 3000, 900, 0.8), 0.67, 0.7);
    return Finish(s, 0.55);
}

Samples Ping(double base) {
    return Partials(0.5, base, {{1, 1, 0.2}, {2.76, 0.5, 0.12}, {5.4, 0.3, 0.07}, {8.93, 0.15, 0.04}}, 0.001);
}

Samples Coins(Rng& rng) {
    Samples s = Silence(0.65);
    const double at[] = {0, 0.06, 0.15};
    const double gains[] = {1, 0.8, 0.6};
    for (int i = 0; i < 3; ++i)
        Mix(s, Ping(rng.Between(1800, 2500)), at[i], gains[i]);
    return Finish(s, 0.5);
}

Samples WinMoney(Rng& rng) {
    Samples s = Silence(1.35);
    for (int i = 0; i < 12; ++i) {
        const double at = 0.07 * i + rng.Between(0, 0.03);
        Mix(s, Ping(rng.Between(1600, 2600)), at, 1.0 - 0.05 * i);
    }
    return Finish(s, 0.5);
}

// Plastic chips set down on a stack.
Samples BuyIn(Rng& rng) {
    Samples s = Silence(0.5);
    const double at[] = {0, 0.08, 0.15, 0.21};
    const double gains[] = {1, 0.8, 0.8, 0.7};
    for (int i = 0; i < 4; ++i) {
        Samples clack = Burst(rng, 0.05, 2200, 5, Filter::BandPass, 0.005);
        Mix(clack, Partials(0.05, rng.Between(1400, 1700), {{1, 0.25, 0.012}, {2.3, 0.1, 0.006}}, 0.0005), 0,
            1);
        Mix(s, clack, at[i], gains[i]);
    }
    return Finish(s, 0.7);
}

// A wooden piece or tile set down.
Samples Tock(Rng& rng) {
    Samples s = Partials(0.15, 680, {{1, 1, 0.03}, {2.54, 0.4, 0.012}}, 0.0008);
    Mix(s, Burst(rng, 0.01, 1500, 0.7, Filter::LowPass, 0.002), 0, 0.6);
    return Finish(s, 0.55);
}

// Two dice bouncing on the table.
Samples Dice(Rng& rng) {
    Samples s = Silence(0.65);
    const double at[] = {0, 0.085, 0.19, 0.31, 0.44};
    const double gains[] = {1, 0.8, 0.6, 0.45, 0.3};
    for (int i = 0; i < 5; ++i) {
        Samples hit = Burst(rng, 0.07, 1800, 2, Filter::BandPass, 0.004);
        Mix(hit, Partials(0.06, rng.Between(2500, 3400), {{1, 0.2, 0.01}}, 0.0005), 0, 1);
        Mix(hit, Partials(0.06, 220, {{1, 0.35, 0.02}}, 0.001), 0, 1);
        Mix(s, hit, at[i] + rng.Between(0, 0.012), gains[i]);
    }
    return Finish(s, 0.7);
}

Samples Bell(double base) {
    return Partials(0.8, base, {{1, 1, 0.32}, {2, 0.35, 0.2}, {3, 0.15, 0.12}, {4.2, 0.06, 0.08}}, 0.004);
}

Samples Connect() {
    Samples s = Silence(0.95);
    Mix(s, Bell(784), 0, 1);         // G5
    Mix(s, Bell(1174.7), 0.14, 0.9); // D6
    return Finish(s, 0.5);
}

// A soft square wave (odd harmonics only, quickly falling off).
Samples Beep(double seconds, double base) {
    return Render(seconds, [=](double t) {
        const double env = Attack(t, 0.008) * std::min(1.0, (seconds - t) / 0.02);
        const double w = 2 * kPi * base * t;
        return (std::sin(w) + std::sin(3 * w) / 6 + std::sin(5 * w) / 20) * env;
    });
}

Samples NoTime() {
    Samples s = Silence(0.5);
    Mix(s, Beep(0.16, 330), 0, 1);
    Mix(s, Beep(0.16, 330), 0.26, 1);
    return Finish(s, 0.35);
}

Samples Blip(double seconds, double from, double to) {
    double phase = 0;
    return Render(seconds, [=](double t) mutable {
        const double f = from + (to - from) * t / seconds;
        phase += 2 * kPi * f / kRate;
        const double env = std::pow(std::sin(kPi * t / seconds), 2);
        return std::sin(phase) * env;
    });
}

Samples MoveOk() {
    return Finish(Blip(0.12, 620, 930), 0.35);
}

Samples ShowOk() {
    Samples s = Silence(0.26);
    Mix(s, Blip(0.09, 700, 720), 0, 1);
    Mix(s, Blip(0.11, 1050, 1080), 0.13, 1);
    return Finish(s, 0.35);
}

} // namespace

bool MakeSounds(const QString& root) {
    const QString sound = root + "/Sound";
    if (!MakeDir(sound) || !MakeDir(sound + "/effects") || !MakeDir(sound + "/English")) return false;
    Rng rng(0x4d47u);
    const struct {
        const char* path;
        Samples samples;
    } files[] = {
        {"0", Tock(rng)},
        {"dice", Dice(rng)},
        {"connect", Connect()},
        {"no_time", NoTime()},
        {"moveok", MoveOk()},
        {"showok", ShowOk()},
        {"effects/deal", Deal(rng)},
        {"effects/rand_cards", Shuffle(rng)},
        {"effects/coins", Coins(rng)},
        {"effects/win_money", WinMoney(rng)},
        {"effects/card", Card(rng)},
        {"effects/buyin", BuyIn(rng)},
    };
    for (const auto& f : files)
        if (!WriteWav(f.samples, sound + "/" + f.path + ".wav")) return false;
    return true;
}

} // namespace gen
