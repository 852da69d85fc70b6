#pragma once

#include <gtest/gtest.h>

#include <ostream>

// Records that could not have been drawn, each refused with its reason: every kind's
// test file instantiates the suite with a table of its own.
struct RecordRotto {
    const char* json;
    const char* motivo;  // a piece of the reason
};

inline void PrintTo(const RecordRotto& caso, std::ostream* uscita) {
    *uscita << caso.json;
}

class DomandeRifiutate : public testing::TestWithParam<RecordRotto> {};
