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
#include <iostream>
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

    // Runs the benchmarks the command line names, the table on standard error
    // so standard output keeps only the program's own figures.
    void runOnStandardError(int* argc, char** argv) {
        benchmark::Initialize(argc, argv);
        SetOutputStream(&std::cerr);
        SetErrorStream(&std::cerr);
        benchmark::RunSpecifiedBenchmarks(this);
        benchmark::Shutdown();
    }

    // The median of a benchmark's repetitions when it was repeated, else its
    // one run; 0 when it did not run.
    double timeOf(const std::string& name) const {
        auto it = nanos.find(name + "_median");
        if (it == nanos.end()) it = nanos.find(name);
        return it != nanos.end() ? it->second : 0.0;
    }

    // "label: a/b" on standard error, when both ran.
    void printRatio(const char* label, const char* a, const char* b) const {
        const double x = timeOf(a);
        const double y = timeOf(b);
        if (x > 0 && y > 0) {
            std::fprintf(stderr, "%s: %.2f\n", label, x / y);
        }
    }
};
