// SPDX-License-Identifier: GPL-3.0-or-later
// Expectations on the system's error type: the kind, and optionally a part of the description.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/error.h"

namespace corvana::test {

template <typename Body>
::testing::AssertionResult failsWith(Body&& body, base::ErrorKind kind,
                                     const std::string& descriptionPart = {})
{
    try {
        body();
    } catch (const base::Error& error) {
        if (error.kind() != kind)
            return ::testing::AssertionFailure()
                   << "failed with another kind: " << error.description();
        if (error.description().find(descriptionPart) == std::string::npos)
            return ::testing::AssertionFailure() << "description \"" << error.description()
                                                 << "\" lacks \"" << descriptionPart << "\"";
        return ::testing::AssertionSuccess();
    } catch (const std::exception& other) {
        return ::testing::AssertionFailure() << "failed outside the error type: " << other.what();
    }
    return ::testing::AssertionFailure()
           << "did not fail (expected " << base::ErrorKindText(kind).text() << ")";
}

}  // namespace corvana::test
