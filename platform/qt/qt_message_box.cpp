#include "platform/qt/qt_message_box.h"

#include <QMessageBox>

namespace quorant::qt {

void QtMessageBox::show(const std::wstring& text, const std::wstring& title)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdWString(title), QString::fromStdWString(text),
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace quorant::qt
