// Node-by-node input: 10^6 values in free format, read into one array.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/input/input.h"

namespace {

// Times free-format reading in two stages: prepass, which turns a stream into a ScratchCopy, and
// read_record, which fills an array from that copy through a LineCursor. The read benchmarks
// generate their text and run prepass once, untimed, then read the same copy in every iteration;
// BM_Prepass times the first stage alone. Rates are given in bytes, and for the reads also in
// values.
constexpr int kValues = 1'000'000;
constexpr int kPerLine = 10;

// Ten values a line, blank-separated, as a pre-processor would write them.
std::string node_values_text(char exponent_letter) {
  std::mt19937_64 gen(42);
  std::uniform_real_distribution<double> mant(-9.9999, 9.9999);
  std::uniform_int_distribution<int> expo(-5, 5);
  std::string text;
  // Twelve bytes is the longest entry: -1.2345E+03 has eleven characters and the separator is one
  // more, so the text never reallocates while growing.
  text.reserve(static_cast<std::size_t>(kValues) * 12);
  char buf[40];
  for (int k = 0; k < kValues; ++k) {
    double v = mant(gen);
    for (int e = expo(gen); e > 0; --e) v *= 10;
    std::snprintf(buf, sizeof buf, "%.4E", v);
    for (char* c = buf; *c; ++c)
      if (*c == 'E') *c = exponent_letter;
    text += buf;
    text += (k % kPerLine == kPerLine - 1) ? '\n' : ' ';
  }
  return text;
}

vorax::ScratchCopy scratch_of(const std::string& text) {
  std::istringstream in(text);
  std::vector<vorax::InputWarning> warnings;
  return vorax::prepass(in, "bench.dat", warnings);
}

std::size_t bytes_of(const vorax::ScratchCopy& copy) {
  std::size_t n = 0;
  // The added one counts a line end for each line, so a line holding "1 2" counts as four bytes.
  for (const auto& l : copy.lines) n += l.size() + 1;
  return n;
}

void read_reals(benchmark::State& state, char exponent_letter) {
  const vorax::ScratchCopy copy = scratch_of(node_values_text(exponent_letter));
  vorax::Array1<vorax::real8> v;
  v.allocate(kValues);
  for (auto _ : state) {
    state.PauseTiming();
    // A new cursor starts each read at the top of the copy; its construction is kept out of the
    // timing.
    vorax::LineCursor cur(copy);
    state.ResumeTiming();
    vorax::read_record(cur, "VALUES,[2.21]", v);
    benchmark::DoNotOptimize(v.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes_of(copy)));
  state.SetItemsProcessed(state.iterations() * kValues);
}

void BM_ReadRealsE(benchmark::State& state) { read_reals(state, 'E'); }
void BM_ReadRealsD(benchmark::State& state) { read_reals(state, 'D'); }

void BM_ReadIntegers(benchmark::State& state) {
  std::string text;
  // Values run from 0 to 99999 and repeat, so widths vary from one to five digits: k = 123456
  // writes 23456.
  for (int k = 0; k < kValues; ++k) text += std::to_string(k % 100000) + ((k % 10 == 9) ? "\n" : " ");
  const vorax::ScratchCopy copy = scratch_of(text);
  vorax::Array1<vorax::int4> v;
  v.allocate(kValues);
  for (auto _ : state) {
    state.PauseTiming();
    vorax::LineCursor cur(copy);
    state.ResumeTiming();
    vorax::read_record(cur, "CODES,[2.21]", v);
    benchmark::DoNotOptimize(v.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes_of(copy)));
  state.SetItemsProcessed(state.iterations() * kValues);
}

void BM_Prepass(benchmark::State& state) {
  const std::string text = node_values_text('E');
  for (auto _ : state) {
    // A stream is used up by one pass, so each iteration needs its own. Copying the text into it
    // is part of the measured time.
    std::istringstream in(text);
    std::vector<vorax::InputWarning> warnings;
    benchmark::DoNotOptimize(vorax::prepass(in, "bench.dat", warnings));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

}  // namespace

BENCHMARK(BM_ReadRealsE)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRealsD)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadIntegers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Prepass)->Unit(benchmark::kMillisecond);
