#pragma once

#include "host/failure.h"
#include "platform/message_box.h"
#include "testing/fake/fake_world.h"
#include "testing/fake/trace_log.h"

#include <utility>

namespace quorant::fake {

// Traces the box and closes it at once, as if OK were pressed.
class FakeMessageBox : public MessageBox {
public:
    FakeMessageBox(const FakeWorld& world, TraceLog& log) : world_(world), log_(log) {}

    void show(const std::wstring& text, const std::wstring& title) override
    {
        // Built in place: a list of fields would be copied, text and all.
        TraceRecord record{"messagebox", {}};
        record.fields.reserve(3); // with room for the failure mark
        record.fields.push_back({"text", traceValue(text)});
        record.fields.push_back({"title", traceValue(title)});
        log_.add(std::move(record), world_.messageBoxFails);
        if (world_.messageBoxFails)
            throw Failure::runtime(errors::InvalidProcedureCall);
    }

private:
    const FakeWorld& world_;
    TraceLog& log_;
};

} // namespace quorant::fake
