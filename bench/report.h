#pragma once
// budni_bench --report: each figure of the game against its yardstick, both measured in this one run,
// printed as a table with the goals (Markdown, as the README shows it).
#include <iosfwd>
#include <string>

// `self` is this program's path: the game, the bare window and the probe are built beside it.
int RunReport(const std::string& self, std::ostream& out);
