// The string-mask matcher grows with the text times the pattern, never with the ways a pattern of
// closures could split the text: a*a*...a*b against a run of letters a is the worst case of a search.
#include "edit/engine/string_mask.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_ClosuresAgainstARun(benchmark::State& state) {
    const std::string text(static_cast<std::size_t>(state.range(0)), 'a');
    std::string pattern;
    for (int closure = 0; closure < state.range(1); ++closure) {
        pattern += "a*";
    }
    pattern += 'b';
    for (auto _ : state) {
        benchmark::DoNotOptimize(edit::MatchStringMask(text, pattern));
    }
    state.SetComplexityN(state.range(0) * state.range(1));
}
BENCHMARK(BM_ClosuresAgainstARun)->ArgsProduct({{255, 1024, 4096}, {1, 12, 48}})->Complexity(benchmark::oN);

} // namespace
