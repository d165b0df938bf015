#pragma once

#include "host/error_channel.h"
#include "host/failure.h"

#include <new>
#include <optional>
#include <string>

namespace quorant {

// The component's failure convention: every statement of a procedure is a
// step; a step that throws is dropped, reported under the procedure's name
// (or skipped silently), and the procedure goes on with its next step.
// A failure inside a callee that traps nothing reaches the caller's step and
// is reported under the caller's name.
class Trap {
public:
    Trap(ErrorChannel& reporting, std::wstring procName) : reporting_(&reporting), procName_(std::move(procName)) {}

    // Drops failed steps without a report.
    static Trap silent() { return Trap(); }

    // One step. Whatever it would have assigned keeps its old value.
    // Returns false when the step failed.
    template <typename Step> bool step(Step&& body) noexcept
    {
        try {
            body();
            return true;
        } catch (const Failure& failure) {
            handle(failure);
        } catch (const std::bad_alloc&) {
            handle(Failure::runtime(errors::OutOfMemory));
        }
        return false;
    }

    // The test of an if-decision: a test that fails counts as holding, so the
    // side taken when it holds runs and the else side does not.
    template <typename Test> bool test(Test&& condition) noexcept
    {
        bool holds = true;
        step([&] { holds = condition(); });
        return holds;
    }

    // The test of a multi-way selection: nullopt when it fails, and then no
    // case runs.
    template <typename Selector> auto select(Selector&& selector) noexcept -> std::optional<decltype(selector())>
    {
        std::optional<decltype(selector())> chosen;
        step([&] { chosen = selector(); });
        return chosen;
    }

private:
    Trap() = default;
    void handle(const Failure& failure) noexcept;

    ErrorChannel* reporting_ = nullptr;
    std::wstring procName_;
};

} // namespace quorant
