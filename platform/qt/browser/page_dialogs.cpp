/*
 * Counts a page's dialogs and words a notice for each of the first three, leaving the rest silent.
 */
#include "platform/qt/browser/page_dialogs.h"

namespace quorant::qt {

PageDialogs::Notice PageDialogs::notice(Kind kind, const QString& message)
{
    // Counting stops at 51, one past RunawayCount, so becameRunaway() holds after the 50th dialog
    // only and the count cannot overflow.
    if (count_ <= RunawayCount)
        ++count_;
    if (count_ > ShownPerPage)
        return {};
    QString title;
    switch (kind) {
    case Kind::Alert: title = QStringLiteral("Message of this page"); break;
    case Kind::Confirm: title = QStringLiteral("Question of this page, answered with Cancel"); break;
    case Kind::Prompt: title = QStringLiteral("Question of this page, answered with no entry"); break;
    }
    QString text = message;
    if (count_ == ShownPerPage)
        text += QStringLiteral("\n\nFurther messages of this page are not shown.");
    return {title, text};
}

} // namespace quorant::qt
