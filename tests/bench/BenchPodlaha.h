#pragma once

#include "BenchMereni.h"

#include <QtGlobal>
#include <cstdio>

// A job against its floor, the plainest road to the same output: both times, wall and CPU, and
// their ratios, on one line that tests/bench/kola.sh reads.
namespace bench {

struct Cas
{
    double ms = 0;
    double cpuMs = 0;
};

// The time since the stopwatch was made.
inline Cas zmerit(const Stopky& stopky)
{
    return {stopky.msPresne(), stopky.cpuMs()};
}

// "<job> against <floor> (<size> bytes): <ms> ms (CPU <ms> ms) against <ms> ms (CPU <ms> ms),
// ratio wall <r>, CPU <r>"; `velikost` is the size of what both write or read, in `jednotka`
// ("bytes" or "rows").
inline void vypsatPodlahu(const char* prace, const char* podlaha, qint64 velikost, const Cas& beh,
                          const Cas& zaklad, const char* jednotka = "bytes")
{
    const auto pomer = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    std::printf("  %s against %s (%lld %s): %.0f ms (CPU %.0f ms) against %.0f ms (CPU %.0f "
                "ms), ratio wall %.2f, CPU %.2f\n",
                prace, podlaha, static_cast<long long>(velikost), jednotka, beh.ms, beh.cpuMs,
                zaklad.ms, zaklad.cpuMs, pomer(beh.ms, zaklad.ms), pomer(beh.cpuMs, zaklad.cpuMs));
    std::fflush(stdout);
}

} // namespace bench
