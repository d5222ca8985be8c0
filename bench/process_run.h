#pragma once
// Whole programs timed from outside: started with the present probe preloaded, on SDL's dummy video and
// audio drivers, and ended by the probe at their first frame or some seconds after it.
#include <string>
#include <vector>

struct ProcessRun {
  double firstPresentMs = 0;  // from the start of the process to its first frame presented
  double peakRssMb = 0;       // its peak resident memory, up to the end
  std::string error;          // empty when it ran
};

// Runs `argv` (the program first) until it presents its first frame, and `secondsMore` after; `probe` is
// the path of the probe library. Extra `env` entries ("NAME=value") are added to this process's environment.
ProcessRun RunToPresent(const std::vector<std::string>& argv, const std::string& probe, int secondsMore,
                        const std::vector<std::string>& env = {});
