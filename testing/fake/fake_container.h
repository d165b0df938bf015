#pragma once

#include "platform/container.h"
#include "testing/fake/trace_log.h"

namespace quorant::fake {

// The control's own surface: traces what the control sets.
class FakeContainer : public Container {
public:
    explicit FakeContainer(TraceLog& log) : log_(log) {}

    void setHeight(float twips) override;
    void setWidth(float twips) override;
    void setAutoRedraw(bool on) override;

private:
    void put(const char* property, TraceValue value);

    TraceLog& log_;
};

} // namespace quorant::fake
