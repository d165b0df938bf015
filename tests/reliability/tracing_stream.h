#pragma once

#include "testing/fake/trace_log.h"

#include <ostream>
#include <streambuf>
#include <string>

namespace quorant::reliability {

// An output stream that puts each line written to it into a trace as a
// "fallback" record with the line as its "text", so that the lines keep
// their place among the traced calls.
class TracingStream : public std::ostream {
public:
    explicit TracingStream(fake::TraceLog& log) : std::ostream(&buffer_), buffer_(log) {}

private:
    class LineBuffer : public std::streambuf {
    public:
        explicit LineBuffer(fake::TraceLog& log) : log_(log) {}

    protected:
        int_type overflow(int_type c) override
        {
            if (traits_type::eq_int_type(c, traits_type::eof()))
                return traits_type::not_eof(c);
            if (traits_type::to_char_type(c) == '\n') {
                log_.add({"fallback", {{"text", line_}}});
                line_.clear();
            } else {
                line_ += traits_type::to_char_type(c);
            }
            return c;
        }

    private:
        fake::TraceLog& log_;
        std::string line_;
    };

    LineBuffer buffer_;
};

} // namespace quorant::reliability
