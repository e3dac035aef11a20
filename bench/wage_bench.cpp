// Compares the core's conversions with the standard library's on the same inputs, and times
// one whole calculation; after the table it prints each conversion's ratio to its standard
// counterpart.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "wage/number_text.h"
#include "wage/wage_calculator.h"

namespace {

// The texts are cycled so that each call takes the next one; they cover integers, decimals, a
// small fraction, sixteen digits and an exponent.
constexpr std::array<std::string_view, 8> RealTexts = {
    "10000", "1117", "13401.34", "0.00012345", "1234567890123456", "2500.125", "1E300", "42"};
// Cycled like RealTexts; 2.0 / 3.0 has no short decimal form.
constexpr std::array<double, 8> Figures = {
    13400, 451, 900.09, 13401.34, 2.0 / 3.0, 1234567890123456, 0.00012345, 9223372036854774784.0};

void BenchCalculateWage(benchmark::State& state) {
    // Every iteration times the same calculation, and the empty callback leaves little besides the
    // calculation to measure.
    const wage::WageInputs inputs{10000, 1, 1117, false};
    for (auto _ : state) {
        benchmark::DoNotOptimize(wage::CalculateWage(inputs, [](wage::WageFigure, double) {}));
    }
}
BENCHMARK(BenchCalculateWage);

void BenchParseReal(benchmark::State& state) {
    // Converted to UTF-16 once, outside the timed loop, so the conversion is not timed.
    std::array<std::u16string, RealTexts.size()> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i].assign(RealTexts[i].begin(), RealTexts[i].end());
    std::size_t i = 0;
    for (auto _ : state) {
        // The index wraps: with 8 texts, call 9 parses texts[0] again.
        benchmark::DoNotOptimize(wage::ParseReal(texts[i++ % texts.size()], u'.'));
    }
}
BENCHMARK(BenchParseReal);

void BenchFromChars(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string_view text = RealTexts[i++ % RealTexts.size()];
        double value = 0;
        // Parses the same eight texts as BenchParseReal, so both time identical inputs.
        std::from_chars(text.data(), text.data() + text.size(), value);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BenchFromChars);

void BenchFormatReal(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(wage::FormatReal(Figures[i++ % Figures.size()], u','));
    }
}
BENCHMARK(BenchFormatReal);

// The standard function writes into a buffer; building a string from it keeps the comparison
// fair with FormatReal, which returns one.
void BenchToChars(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        char buffer[32];
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, Figures[i++ % Figures.size()],
                          std::chars_format::general, 15);
        benchmark::DoNotOptimize(std::string(buffer, result.ptr));
    }
}
BENCHMARK(BenchToChars);

// Which extended arithmetic the core was built on.
#if defined(WAGE_HARDWARE_EXTENDED)
constexpr const char* Arithmetic = "";
#else
constexpr const char* Arithmetic = " (software extended arithmetic)";
#endif

// The console table, then the ratios of CPU time per call (CPU time, as other processes may
// share the machine).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Only per-iteration rows are kept. Aggregate rows from repetitions would count twice,
            // and a run with zero iterations has no time per call.
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            // Keyed by function name, so repeated runs of one benchmark add to one mean;
            // operator[] creates the entry on first sight.
            Mean& mean = cpuNanoseconds_[run.run_name.function_name];
            mean.Sum += run.GetAdjustedCPUTime();
            ++mean.Count;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        // The base class prints its table first, so the ratios follow it.
        ConsoleReporter::Finalize();
        PrintRatio("ParseReal", "std::from_chars", "BenchParseReal", "BenchFromChars");
        PrintRatio("FormatReal", "std::to_chars", "BenchFormatReal", "BenchToChars");
        // Nanoseconds gives zero when the benchmark did not run, for example when a filter left it
        // out, and then the line is skipped.
        if (const double calculation = Nanoseconds("BenchCalculateWage"); calculation > 0) {
            std::printf("CalculateWage%s: %.1f ns per call (aim: under 100 ns)\n", Arithmetic,
                        calculation);
        }
    }

private:
    struct Mean {
        double Sum = 0;
        int Count = 0;
    };

    double Nanoseconds(const std::string& name) const {
        const auto found = cpuNanoseconds_.find(name);
        // A found entry has Count of at least 1, because entries are created only while a run is
        // being added.
        return found == cpuNanoseconds_.end() ? 0 : found->second.Sum / found->second.Count;
    }

    void PrintRatio(const char* ours, const char* standard, const std::string& ourName,
                    const std::string& standardName) const {
        const double ourTime = Nanoseconds(ourName);
        const double standardTime = Nanoseconds(standardName);
        // When a filter ran only one of the pair, nothing is printed instead of dividing by zero;
        // for example, 40 ns against 50 ns prints ratio 0.80.
        if (ourTime <= 0 || standardTime <= 0) return;
        std::printf("%s: %.1f ns, %s: %.1f ns, ratio %.2f (aim: at most 1)\n", ours, ourTime,
                    standard, standardTime, ourTime / standardTime);
    }

    std::map<std::string, Mean> cpuNanoseconds_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Arguments left after Initialize has taken its own are unknown to it; they end the run with
    // status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
