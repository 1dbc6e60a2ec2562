// Listing throughput: 10^6 values a write, the size of a node-by-node listing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <streambuf>
#include <vector>

#include "common/format/format.h"

namespace {

// Times how fast vorax::write and vorax::format_lines turn a million reals or integers, or one
// caption line, into text. The inputs and the Format are built before the timed loop, so each
// iteration pays for formatting and, on the string path, for making and freeing the result. Item
// counts turn the times into values a second, or lines a second for the caption.
constexpr std::size_t kValues = 1'000'000;

// Magnitudes from 1e-6 to 1e6 with both signs: both branches of G, all decades.
std::vector<double> listing_values() {
  // The fixed seed gives each benchmark of reals the same values, so their times differ by layout
  // and output path only.
  std::mt19937_64 rng(42);
  std::uniform_real_distribution<double> exponent(-6.0, 6.0);
  std::vector<double> v(kValues);
  // Indices 0, 3, 6 and so on are negative; an exponent of -2 at index 3 gives -0.01.
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = (i % 3 == 0 ? -1.0 : 1.0) * std::pow(10.0, exponent(rng));
  return v;
}

// A stream that drops what it is given, so only the formatting is timed.
class NullBuffer : public std::streambuf {
 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
  // No put area is ever set, so single characters arrive here. Returning the character reports
  // success; an end-of-file value would set the stream's badbit and later writes would be skipped.
  int overflow(int c) override { return c; }
};

void real_to_string(benchmark::State& state, const char* layout) {
  const std::vector<double> v = listing_values();
  const vorax::Format f(layout);
  for (auto _ : state) {
    std::string out = vorax::format_lines(f, v);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * v.size()));
}

void BM_General1PToString(benchmark::State& state) { real_to_string(state, "(1P,10G12.4)"); }
void BM_FixedToString(benchmark::State& state) { real_to_string(state, "(11F11.3)"); }
void BM_Exponent1PToString(benchmark::State& state) { real_to_string(state, "(1P,10E12.4)"); }

void BM_General1PToStream(benchmark::State& state) {
  const std::vector<double> v = listing_values();
  const vorax::Format f("(1P,10G12.4)");
  NullBuffer sink;
  std::ostream os(&sink);
  for (auto _ : state) vorax::write(os, f, v);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * v.size()));
}

void BM_IntegersToString(benchmark::State& state) {
  std::vector<std::int32_t> v(kValues);
  // The product reaches about 7.9e9 and needs the 64-bit size_t. Index 1 gives 7919 - 1000000 =
  // -992081; results stay within -1000000 to 1000002, at most eight characters for the I10 field.
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<std::int32_t>(i * 7919 % 2000003) - 1000000;
  const vorax::Format f("(12I10)");
  for (auto _ : state) {
    std::string out = vorax::format_lines(f, v);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * v.size()));
}

// One short line a write, as the captions of a listing are written.
void BM_CaptionLine(benchmark::State& state) {
  const vorax::Format f("(/,10X,A65,A,I6)");
  for (auto _ : state) {
    std::string out = vorax::format_lines(f, "Number of nodes ....", " NXYZ . ", 123456);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

}  // namespace

BENCHMARK(BM_General1PToString)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_General1PToStream)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixedToString)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Exponent1PToString)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntegersToString)->Unit(benchmark::kMillisecond);
// Stays in the default nanoseconds, as an iteration formats one line.
BENCHMARK(BM_CaptionLine);
