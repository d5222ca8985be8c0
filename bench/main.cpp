// budni_bench: the Google Benchmark programs, or with --report the figures against their goals.
#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>

#include "bench/report.h"

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "--report") == 0) return RunReport(argv[0], std::cout);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
