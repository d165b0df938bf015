#include "platform/qt/browser/unused_opengl.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>

QT_BEGIN_NAMESPACE
// Qt's own, exported for the engine's use, declared in no public header.
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace quorant::qt {

void leaveOpenGlUnused()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    // The platform's answer without asking is yes, which is what Mesa's
    // software rasteriser answers too.
    if (!qEnvironmentVariableIsSet("QT_OPENGL_NO_SANITY_CHECK"))
        qputenv("QT_OPENGL_NO_SANITY_CHECK", "1");
    // The engine makes its shared context only where there is none yet. A
    // context that is never made stands in while it looks, and is no longer
    // the shared one by the first pass of the event loop, so that no later
    // context takes it for one to share with; the engine, which draws
    // without OpenGL then, asks for it no more. The object itself lives as
    // long as the application: the engine's threads may still hold it from
    // their start. Not where the application asked for a shared context of
    // its own.
    if (qt_gl_global_share_context() || QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts))
        return;
    auto* standIn = new QOpenGLContext(QCoreApplication::instance());
    qt_gl_set_global_share_context(standIn);
    QMetaObject::invokeMethod(
        standIn,
        [standIn] {
            if (qt_gl_global_share_context() == standIn)
                qt_gl_set_global_share_context(nullptr);
        },
        Qt::QueuedConnection);
}

} // namespace quorant::qt
