#pragma once

#include "platform/fake/trace_log.h"
#include "platform/message_box.h"

namespace quorant::fake {

// Traces the box and closes it at once, as if OK were pressed.
class FakeMessageBox : public MessageBox {
public:
    explicit FakeMessageBox(TraceLog& log) : log_(log) {}

    void show(const std::wstring& text, const std::wstring& title) override
    {
        log_.add({"messagebox", {{"text", traceValue(text)}, {"title", traceValue(title)}}});
    }

private:
    TraceLog& log_;
};

} // namespace quorant::fake
