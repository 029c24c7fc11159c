// SPDX-License-Identifier: GPL-3.0-or-later
// The C library's numbers in a locale that writes a decimal comma (German), for the tests that
// read and write numbers: a Qt program takes the user's locale at start, and every strtod,
// printf or stod under it then reads "8.33" as 8. The former locale comes back with the fixture.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace corvana::test {

// The names a German locale goes by: glibc's (made by `localedef -i de_DE -f UTF-8 de_DE.UTF-8`;
// the test command makes it where it is missing) and the Windows C runtime's.
inline constexpr const char* kCommaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "German_Germany.1252",
                                                "de-DE"};

class CommaLocale {
public:
    CommaLocale()
    {
        if (const char* current = std::setlocale(LC_NUMERIC, nullptr))
            m_previous = current;
        for (const char* name : kCommaLocales)
            if (std::setlocale(LC_NUMERIC, name) != nullptr) {
                m_active = std::string(std::localeconv()->decimal_point) == ",";
                if (m_active)
                    break;
            }
    }
    ~CommaLocale() { std::setlocale(LC_NUMERIC, m_previous.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // Whether the C library now writes "0,5": a test without it would prove nothing.
    bool active() const { return m_active; }

private:
    std::string m_previous = "C";
    bool m_active = false;
};

}  // namespace corvana::test

// In a test body: the German numbers for the rest of the test, or the test fails on Linux, where
// the test command provides the locale (and is skipped on another system that lacks it).
#ifdef _WIN32
#define CORVANA_WITH_COMMA_LOCALE(name) \
    corvana::test::CommaLocale name;    \
    if (!name.active())                 \
    GTEST_SKIP() << "no locale with a decimal comma on this system"
#else
#define CORVANA_WITH_COMMA_LOCALE(name)                                                      \
    corvana::test::CommaLocale name;                                                         \
    ASSERT_TRUE(name.active()) << "no de_DE.UTF-8 locale: run `localedef -i de_DE -f UTF-8 " \
                                  "de_DE.UTF-8`"
#endif
