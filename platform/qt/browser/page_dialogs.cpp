#include "platform/qt/browser/page_dialogs.h"

namespace quorant::qt {

PageDialogs::Notice PageDialogs::notice(Kind kind, const QString& message)
{
    if (count_ <= RunawayCount)
        ++count_;
    if (count_ > ShownPerPage)
        return {};
    QString caption;
    switch (kind) {
    case Kind::Alert: caption = QStringLiteral("Message of this page"); break;
    case Kind::Confirm: caption = QStringLiteral("Question of this page, answered with Cancel"); break;
    case Kind::Prompt: caption = QStringLiteral("Question of this page, answered with no entry"); break;
    }
    QString text = message;
    if (count_ == ShownPerPage)
        text += QStringLiteral("\n\nFurther messages of this page are not shown.");
    return {caption, text};
}

} // namespace quorant::qt
