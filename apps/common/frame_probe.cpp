/*
 * Finds out when a web page has been drawn. start() sets up a flag in the page that the second of
 * two nested animation frames turns true, and poll() asks for it by timer until then, stops the
 * timer and emits drawn().
 */
#include "apps/common/frame_probe.h"

#include <QWebEngineScript>
#include <QWebEngineView>

namespace quorant {

namespace {

// In a world of its own, so that the page's scripts neither see nor
// disturb it.
constexpr QWebEngineScript::ScriptWorldId ProbeWorld = QWebEngineScript::ApplicationWorld;
constexpr int PollMilliseconds = 2;

} // namespace

FrameProbe::FrameProbe(QWebEngineView& view, QObject* parent) : QObject(parent), view_(view)
{
    connect(&poll_, &QTimer::timeout, this, &FrameProbe::poll);
}

void FrameProbe::start()
{
    // The flag is cleared first, so that a second start() does not take the earlier frame for the
    // new one.
    view_.page()->runJavaScript(
        QStringLiteral("window.quorantDrawn = false;"
                       "requestAnimationFrame(() => requestAnimationFrame(() => { window.quorantDrawn = true; }));"),
        ProbeWorld);
    poll_.start(PollMilliseconds);
}

void FrameProbe::poll()
{
    view_.page()->runJavaScript(QStringLiteral("window.quorantDrawn === true"), ProbeWorld,
                                [this](const QVariant& done) {
                                    // Answers come asynchronously, so another poll may still be
                                    // under way when the timer stops; its late answer must not
                                    // emit drawn() again.
                                    if (!done.toBool() || !poll_.isActive())
                                        return;
                                    poll_.stop();
                                    emit drawn();
                                });
}

} // namespace quorant
