// The console reporter that also keeps each benchmark's adjusted real time
// by name, so a program can print its ratios against the bare peers it ran
// in the same process once every benchmark has run.
//
//   RatioReporter reporter;
//   benchmark::RunSpecifiedBenchmarks(&reporter);
//   auto a = reporter.nanos.find("BM_Mine/16"), b = reporter.nanos.find("BM_Bare/16");
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() = default;
    explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}

    std::map<std::string, double> nanos;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // A run that failed or was skipped has no time worth a ratio.
            if (r.iterations > 0) nanos[r.benchmark_name()] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // "label: a/b" on standard error, when both ran.
    void printRatio(const char* label, const char* a, const char* b) const {
        const auto x = nanos.find(a);
        const auto y = nanos.find(b);
        if (x != nanos.end() && y != nanos.end() && y->second > 0) {
            std::fprintf(stderr, "%s: %.2f\n", label, x->second / y->second);
        }
    }
};
