#pragma once

// What every fuzz target checks beyond "no crash": a property that must hold
// for any input. A broken one stops the run with its reason, and libFuzzer
// keeps the input that broke it.

#include <cstdio>
#include <cstdlib>

#define KV_VERIFIER(condition)                                                                  \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "propriété non tenue : %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (false)
