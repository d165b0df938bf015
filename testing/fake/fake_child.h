#pragma once

#include "host/child_control.h"
#include "host/design.h"
#include "host/failure.h"
#include "testing/fake/fake_world.h"
#include "testing/fake/trace_log.h"

#include <string>
#include <string_view>

namespace quorant::fake {

// The container's extents of a child, twips.
using Extents = design::Extent;

// What every fake child shares: its name, its extents as the container
// holds them, and the tracing of its calls. A call that the world lists
// as failing for this child is traced with "failed": true and throws 438.
class ChildCore {
public:
    ChildCore(std::wstring name, std::wstring className, Extents designExtents, const FakeWorld& world, TraceLog& log);

    const std::wstring& name() const noexcept { return name_; }
    const std::wstring& className() const noexcept { return className_; }
    const Extents& extents() const noexcept { return extents_; }
    const FakeWorld& world() const noexcept { return world_; }
    TraceLog& log() const noexcept { return log_; }

    // nullptr for a name that is not one of the four extents.
    float* extent(std::wstring_view property) noexcept;
    // "Font" stands for every property of the font, such as "Font.Size".
    bool listedAsFailing(std::wstring_view member) const;
    // Traces the call, failed when listed or when the child lacks it, and
    // then throws 438 in that case.
    void trace(TraceRecord record, std::wstring_view member, bool supported = true) const;

private:
    std::wstring name_;
    std::wstring className_;
    Extents extents_;
    const FakeWorld& world_;
    TraceLog& log_;
};

// A fake child implementing one of the child interfaces. Beyond the
// extents, a child answers the properties that ownProperty knows.
template <typename Interface> class FakeChild : public Interface {
public:
    FakeChild(std::wstring name, std::wstring className, Extents designExtents, const FakeWorld& world, TraceLog& log)
        : core_(std::move(name), std::move(className), designExtents, world, log)
    {
    }

    std::wstring className() const override { return core_.className(); }

    Variant getProperty(std::wstring_view name) override
    {
        float* extent = core_.extent(name);
        core_.trace({"child.get", {{"child", traceValue(core_.name())}, {"property", traceValue(name)}}}, name,
                    extent != nullptr || hasOwnProperty(name));
        return extent ? Variant::r4(*extent) : ownProperty(name);
    }

    void putProperty(std::wstring_view name, const Variant& value) override
    {
        float* extent = core_.extent(name);
        core_.trace(
            {"child.put",
             {{"child", traceValue(core_.name())}, {"property", traceValue(name)}, {"value", traceValue(value)}}},
            name, extent != nullptr || hasOwnProperty(name));
        if (extent)
            *extent = value.toFloat();
        else
            putOwnProperty(name, value);
    }

    const std::wstring& name() const noexcept { return core_.name(); }
    // As the container holds them, read without a traced call.
    const Extents& extents() const noexcept { return core_.extents(); }

protected:
    virtual bool hasOwnProperty(std::wstring_view) const { return false; }
    virtual Variant ownProperty(std::wstring_view) { throw Failure::runtime(errors::MemberNotSupported); }
    virtual void putOwnProperty(std::wstring_view, const Variant&)
    {
        throw Failure::runtime(errors::MemberNotSupported);
    }

    const ChildCore& core() const noexcept { return core_; }

private:
    ChildCore core_;
};

} // namespace quorant::fake
