/*
 * Turns a fuzzer's raw bytes into the text lines the parsers take, and ends the process when a
 * checked property does not hold, which libFuzzer reports as a crash.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

// The tool's output as the runner hands it over: UTF-8 text split at line feeds.
inline QStringList linesOf(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), int(size)).split(QLatin1Char('\n'));
}

inline bool hasSpace(const QString &s)
{
    for (QChar c : s)
        if (c.isSpace())
            return true;
    return false;
}

// Unlike assert, abort() stays in builds with NDEBUG; the do-while makes the check one statement.
#define FUZZ_CHECK(cond)                                                                                     \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            std::abort();                                                                                    \
    } while (0)
