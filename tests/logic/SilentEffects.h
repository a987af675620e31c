// An Effects that does nothing, for the programs that drive the core only for its state: the fuzzer and the benchmarks.
#pragma once

#include "logic/Effects.h"

namespace selvarin {

struct SilentEffects : Effects {
    void startClock(int) override {}
    void stopClock() override {}
    void beep() override {}
};

} // namespace selvarin
