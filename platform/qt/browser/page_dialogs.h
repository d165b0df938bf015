#pragma once

#include <QString>

namespace quorant::qt {

// A page's alert, confirm and prompt as the panel shows them: a notice in
// the view, answered at once so that nothing waits for the operator (the
// footer, and the page's own script). Each page shows a few; the rest are
// answered the same way without a notice.
class PageDialogs {
public:
    static constexpr int ShownPerPage = 3;
    // A page that asks this often keeps asking: a script in a loop.
    static constexpr int RunawayCount = 50;

    enum class Kind { Alert, Confirm, Prompt };
    struct Notice {
        QString title;
        QString text;
    };

    // A new page: its dialogs count from 0.
    void newPage() noexcept { count_ = 0; }
    // The notice for the page's next dialog; an empty title when it is
    // not to be shown. The last shown one says that more are suppressed.
    Notice notice(Kind kind, const QString& message);
    // True once, at the dialog that makes the page a runaway.
    bool becameRunaway() const noexcept { return count_ == RunawayCount; }

private:
    int count_ = 0;
};

} // namespace quorant::qt
