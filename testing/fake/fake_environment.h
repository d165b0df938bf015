#pragma once

#include "platform/environment.h"
#include "testing/fake/fake_world.h"

namespace quorant::fake {

// The world's environment variables; names compared without regard to
// letter case, as on the original platform.
class FakeEnvironment : public Environment {
public:
    explicit FakeEnvironment(const FakeWorld& world) : world_(world) {}

    std::size_t getVariable(std::wstring_view name, std::span<wchar_t> buffer) override;

private:
    const FakeWorld& world_;
};

} // namespace quorant::fake
