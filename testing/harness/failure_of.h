#pragma once

#include "host/failure.h"

#include <cstdint>
#include <optional>

namespace quorant::harness {

// The failure that body throws; nullopt when it throws none.
template <typename Body> std::optional<Failure> failureOf(Body&& body)
{
    try {
        body();
    } catch (const Failure& failure) {
        return failure;
    }
    return std::nullopt;
}

// The number of the failure that body throws; 0 when it throws none.
template <typename Body> std::int32_t failureNumberOf(Body&& body)
{
    const std::optional<Failure> failure = failureOf(body);
    return failure ? failure->number() : 0;
}

} // namespace quorant::harness
