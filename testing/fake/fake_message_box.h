#pragma once

#include "host/failure.h"
#include "platform/message_box.h"
#include "testing/fake/fake_world.h"
#include "testing/fake/trace_log.h"

namespace quorant::fake {

// Traces the box and closes it at once, as if OK were pressed.
class FakeMessageBox : public MessageBox {
public:
    FakeMessageBox(const FakeWorld& world, TraceLog& log) : world_(world), log_(log) {}

    void show(const std::wstring& text, const std::wstring& title) override
    {
        log_.add({"messagebox", {{"text", traceValue(text)}, {"title", traceValue(title)}}}, world_.messageBoxFails);
        if (world_.messageBoxFails)
            throw Failure::runtime(errors::InvalidProcedureCall);
    }

private:
    const FakeWorld& world_;
    TraceLog& log_;
};

} // namespace quorant::fake
