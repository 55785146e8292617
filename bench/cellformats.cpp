// Cell resource formats: time to load the same resource of about 1 MB (in
// its binary form) from the CEFS binary and from XML, each including the file
// read, with the file read alone as the baseline. The XML load is the
// resource loader's (the editors' plain form read in one pass); beside it the
// same load through the general XMLNode tree, and TinyXML's parse of the text
// alone (the floor of that tree's load). The resource is written by
// the test fixture writer into a private temporary directory at start-up.
//
// Results go to standard error with the ratios; the record destructors' log
// lines on standard output are discarded while the benchmarks run.
#include <benchmark/benchmark.h>

#include "bench/BenchRatioReporter.h"

#include <fcntl.h>
#include <stdlib.h>
#include <tinyxml.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "engine/quorvelsoft/cell/BINOutputLoader.h"
#include "engine/quorvelsoft/cell/XMLOutputLoader.h"
#include "engine/quorvelsoft/io/ByteArrayInputStream.h"
#include "engine/quorvelsoft/text/XMLNode.h"

// The fixture writer is test code and not part of any library; the benchmark
// builds its own copy of it.
#include "tests/support/qv/CellFixtureBytes.cpp"
#include "tests/support/qv/CellFixtureWriter.cpp"
#include "tests/support/qv/CellFixtureSamples.cpp"
#include "tests/support/qv/CellFixtureLarge.cpp"

namespace {

constexpr size_t kResourceBytes = 1024 * 1024;

struct Files {
    std::string dir, bin, xml;
    size_t binSize = 0, xmlSize = 0;
};
Files g_files;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool writeAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool makeFiles() {
    char dir[] = "/tmp/bench-cellformats-XXXXXX";
    if (!mkdtemp(dir)) return false;
    g_files.dir = dir;
    g_files.bin = g_files.dir + "/large.bin";
    g_files.xml = g_files.dir + "/large.xml";
    const qvtest::CellFixture f = qvtest::CellFixtureWriter::large(kResourceBytes);
    const std::string bin = qvtest::CellFixtureWriter::binary(f, 0x02000000);
    const std::string xml = qvtest::CellFixtureWriter::xml(f);
    g_files.binSize = bin.size();
    g_files.xmlSize = xml.size();
    return writeAll(g_files.bin, bin) && writeAll(g_files.xml, xml);
}

void BM_ReadFileOnly(benchmark::State& state) {
    for (auto _ : state) {
        std::string bytes = readAll(g_files.bin);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(g_files.binSize));
}

void BM_LoadBinary(benchmark::State& state) {
    for (auto _ : state) {
        const std::string bytes = readAll(g_files.bin);
        qv::ByteArrayInputStream in(reinterpret_cast<const unsigned char*>(bytes.data()),
                                    static_cast<int>(bytes.size()));
        qv::BINOutputLoader loader(&in, g_files.bin);
        if (!loader.isValid()) state.SkipWithError("binary resource refused");
        benchmark::DoNotOptimize(loader.maps.size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(g_files.binSize));
}

// As the resource loader reads a cell file's text: the editors' plain form
// in one pass.
void BM_LoadXML(benchmark::State& state) {
    for (auto _ : state) {
        std::string text = readAll(g_files.xml);
        std::string why;
        std::unique_ptr<qv::XMLOutputLoader> loader(qv::XMLOutputLoader::fromText(std::move(text), g_files.xml, &why));
        if (!loader) {
            state.SkipWithError("XML resource did not parse");
            break;
        }
        if (!loader->isValid()) state.SkipWithError("XML resource refused");
        benchmark::DoNotOptimize(loader->maps.size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(g_files.xmlSize));
}

// The same through the general XML tree (TinyXML's parse copied into
// XMLNode), the way any other document reads.
void BM_LoadXMLTree(benchmark::State& state) {
    for (auto _ : state) {
        const std::string text = readAll(g_files.xml);
        std::unique_ptr<qv::XMLNode> root(qv::XMLNode::parseString(text));
        if (!root) {
            state.SkipWithError("XML resource did not parse");
            break;
        }
        qv::XMLOutputLoader loader(root.get(), g_files.xml);
        if (!loader.isValid()) state.SkipWithError("XML resource refused");
        benchmark::DoNotOptimize(loader.maps.size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(g_files.xmlSize));
}

// The file read and TinyXML's document parse of it, freed: what any load
// through the XML tree pays before it reads one element.
void BM_ParseXMLAlone(benchmark::State& state) {
    for (auto _ : state) {
        const std::string text = readAll(g_files.xml);
        TiXmlDocument doc;
        doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
        if (doc.Error()) {
            state.SkipWithError("TinyXML refused the resource");
            break;
        }
        benchmark::DoNotOptimize(doc.FirstChildElement());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(g_files.xmlSize));
}

BENCHMARK(BM_ReadFileOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBinary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadXML)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadXMLTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseXMLAlone)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    std::fflush(stdout);
    const int out = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDOUT_FILENO);
    if (!makeFiles()) {
        std::fflush(stdout);
        if (out >= 0) dup2(out, STDOUT_FILENO);
        std::fprintf(stderr, "bench_cellformats: cannot write the resource files\n");
        return 1;
    }
    std::fprintf(stderr, "resource: %zu bytes binary, %zu bytes XML\n", g_files.binSize, g_files.xmlSize);

    RatioReporter reporter;
    reporter.runOnStandardError(&argc, argv);

    std::fflush(stdout);
    if (out >= 0) dup2(out, STDOUT_FILENO);
    if (null >= 0) close(null);
    // Medians when the run was repeated (--benchmark_repetitions).
    const double base = reporter.timeOf("BM_ReadFileOnly");
    const double bin = reporter.timeOf("BM_LoadBinary");
    const double xml = reporter.timeOf("BM_LoadXML");
    const double tree = reporter.timeOf("BM_LoadXMLTree");
    const double parse = reporter.timeOf("BM_ParseXMLAlone");
    if (bin > 0 && xml > 0) std::fprintf(stderr, "XML load / binary load: %.2f (aim: 3)\n", xml / bin);
    if (bin > 0 && tree > 0) std::fprintf(stderr, "XML load through the XMLNode tree / binary load: %.2f\n", tree / bin);
    if (bin > 0 && parse > 0) std::fprintf(stderr, "TinyXML parse alone / binary load: %.2f\n", parse / bin);
    if (base > 0 && bin > 0) std::fprintf(stderr, "binary load / file read alone: %.2f\n", bin / base);
    std::error_code ec;
    std::filesystem::remove_all(g_files.dir, ec);
    return 0;
}
