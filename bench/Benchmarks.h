#pragma once

/// Registers the benchmarks in the order in which they run: those of one program together.
void registerBenchmarks();
