// libFuzzer target: any bytes handed to the Touchstone reader, as a file chosen by the user might
// hold, and whatever it accepts handed on to the matching maths the bench runs on a measured load.
// Nothing may crash, hang or read out of bounds; a refused file gives one of the known messages.
//
// Built only on request, with clang (see tests/fuzz/CMakeLists.txt):
//   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVELSARINO_FUZZ=ON -DVELSARINO_TESTS=OFF
//   cmake --build build-fuzz --target fuzz_touchstone
//   build-fuzz/tests/fuzz/fuzz_touchstone -max_total_time=600 corpus/

#include "common/matching.h"
#include "common/touchstone.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const touchstone::Reading r = touchstone::read(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!r.file) {
        if (touchstone::errorText(r.error).isEmpty())
            std::abort();
        return 0;
    }
    const auto file = std::make_shared<const touchstone::OnePort>(*r.file);
    if (file->points.empty())
        std::abort();
    const matching::Load load = matching::Load::measured(file);
    const Real first = load.lowest();
    const Real last = load.highest();
    const Real middle = first / 2 + last / 2;
    for (const Real f : {first, middle, last}) {
        const matching::Design d = matching::design(load, 50, f);
        if (d.outcome == matching::Outcome::Solutions && d.networks.empty())
            std::abort();
        for (const matching::Network& n : d.networks) {
            (void)matching::responseAt(n, load, 50, f);
            (void)matching::sweep(n, load, 50, first, last, 16);
            (void)matching::swrSpan(n, load, 50, f, 2);
        }
    }
    return 0;
}
