#pragma once

#include <QByteArrayView>

#include <cstdint>

/// Each fuzzer defines this: it feeds any bytes to the code, and requires what must hold for all of them.
void tryInput(QByteArrayView input);

/// Ends the run, upon which libFuzzer keeps the input.
inline void require(bool holds, const char* what) {
    if (!holds)
        qFatal("not so: %s", what);
}

extern "C" [[gnu::used]] inline int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tryInput(QByteArrayView(data, static_cast<qsizetype>(size)));
    return 0;
}
