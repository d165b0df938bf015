/*
 * Holds the state that fake children share and passes their calls through trace(), which records a
 * call and then either returns or throws. The world and the log are kept by reference and must
 * outlive the child.
 */
#include "testing/fake/fake_child.h"

#include "host/text.h"

namespace quorant::fake {

ChildCore::ChildCore(std::wstring name, std::wstring className, Extents designExtents, const FakeWorld& world,
                     TraceLog& log)
    : name_(std::move(name)), className_(std::move(className)), extents_(designExtents), world_(world), log_(log)
{
}

// The pointer leads into extents_, so a put through it changes what extents() returns.
float* ChildCore::extent(std::wstring_view property) noexcept
{
    if (equalsIgnoringCase(property, property::Left))
        return &extents_.Left;
    if (equalsIgnoringCase(property, property::Top))
        return &extents_.Top;
    if (equalsIgnoringCase(property, property::Width))
        return &extents_.Width;
    if (equalsIgnoringCase(property, property::Height))
        return &extents_.Height;
    return nullptr;
}

bool ChildCore::listedAsFailing(std::wstring_view member) const
{
    if (world_.childFails(name_, member))
        return true;
    const auto dot = member.find(L'.');
    // Only the part before the first dot is tried, so listing "Size" does not fail "Font.Size".
    return dot != std::wstring_view::npos && world_.childFails(name_, member.substr(0, dot));
}

void ChildCore::trace(TraceRecord record, std::wstring_view member, bool supported) const
{
    const bool fails = !supported || listedAsFailing(member);
    // Recording comes before the throw, so that failed calls show up in the log too.
    log_.add(std::move(record), fails);
    if (fails)
        throw Failure::runtime(errors::MemberNotSupported);
}

} // namespace quorant::fake
