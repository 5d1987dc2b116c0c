// Randomized undo round trips over many generated scenes, outside the test
// suite: roundtrip_run [count [first seed]] runs count seeds (10000 unless
// given) from first seed on (1 unless given); roundtrip_run --seed N replays
// one. Every failing seed is printed with what failed; the summary gives the
// count and the time. Exits with 1 when any seed failed.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "RoundTrip.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// The seed running now, for a run that ends in a crash or a sanitizer's
// report (both end in abort or a fatal signal): the seed is the only way back.
volatile uint32_t currentSeed = 0;

void PrintSeed() { std::fprintf(stderr, "\nCRASHED at seed %u\n", currentSeed); }

extern "C" void OnFatalSignal(int sig) {
    PrintSeed();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

bool ParseNumber(const char* text, unsigned long& out) {
    char* end = nullptr;
    out = std::strtoul(text, &end, 10);
    return end != text && *end == '\0';
}

int Usage() {
    std::fprintf(stderr, "usage: roundtrip_run [count [first-seed]] | roundtrip_run --seed N\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    unsigned long count = 10000, first = 1;
    if (argc == 3 && std::strcmp(argv[1], "--seed") == 0) {
        if (!ParseNumber(argv[2], first)) return Usage();
        count = 1;
    } else if (argc > 3 || (argc >= 2 && !ParseNumber(argv[1], count)) ||
               (argc == 3 && !ParseNumber(argv[2], first))) {
        return Usage();
    }

    for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, OnFatalSignal);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(PrintSeed);
#endif

    const auto start = std::chrono::steady_clock::now();
    unsigned long failed = 0, material = 0, line = 0, steps = 0, changed = 0;
    for (unsigned long i = 0; i < count; ++i) {
        currentSeed = static_cast<uint32_t>(first + i);
        RoundTripResult r = RunRoundTrip(currentSeed);
        (r.command.compare(0, 4, "line") == 0 ? line : material) += 1;
        if (r.madeStep) ++steps;
        if (r.sceneChanged) ++changed;
        if (!r.failure.empty()) {
            ++failed;
            std::printf("FAILED %s\n", r.failure.c_str());
            std::fflush(stdout);
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "%lu scenes (seeds %lu..%lu): %lu starting with the material command, %lu with the "
        "line command; %lu made undo steps, %lu of them changing the scene; %lu failed; %.1f s\n",
        count, first, first + count - 1, material, line, steps, changed, failed, seconds);
    return failed == 0 ? 0 : 1;
}
