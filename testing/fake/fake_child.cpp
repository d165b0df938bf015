/*
 * Holds the state and call tracing that the fake children share. Each traced call is checked
 * against the world's failure list at that moment, logged, and only then allowed to go on or
 * throw.
 */
#include "testing/fake/fake_child.h"

#include "host/child_properties.h"

namespace quorant::fake {

ChildCore::ChildCore(std::wstring name, std::wstring className, Extents designExtents, const FakeWorld& world,
                     TraceLog& log)
    : name_(std::move(name)), className_(std::move(className)), extents_(designExtents), world_(world), log_(log)
{
}

float* ChildCore::extent(std::wstring_view property) noexcept
{
    // The result points into extents_, so a caller that writes through it changes the stored
    // extent directly.
    float Extents::*member = childprops::extentMember(property);
    return member ? &(extents_.*member) : nullptr;
}

bool ChildCore::listedAsFailing(std::wstring_view member) const
{
    if (world_.childFails(name_, member))
        return true;
    const auto dot = member.find(L'.');
    return dot != std::wstring_view::npos && world_.childFails(name_, member.substr(0, dot));
}

void ChildCore::trace(TraceRecord record, std::wstring_view member, bool supported) const
{
    const bool fails = !supported || listedAsFailing(member);
    // Logged before the throw, so that a failing call still appears in the trace.
    log_.add(std::move(record), fails);
    if (fails)
        throw Failure::runtime(errors::MemberNotSupported);
}

} // namespace quorant::fake
