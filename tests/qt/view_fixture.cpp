/*
 * Builds a catalogue view for a test and drives it as a user would. A test makes a variable store,
 * turns it with an installation folder into settings, and opens the view from them; only then can
 * the helpers that wait, click or look inside it run, since they all reach through view_. Waiting
 * runs the event loop, so the view goes on working meanwhile.
 */
#include "tests/qt/view_fixture.h"

#include "platform/qt/widgets/footer_button_widget.h"
#include "platform/qt/widgets/footer_widget.h"
#include "platform/qt/widgets/heading_widget.h"
#include "testing/qt/event_wait.h"

#include <quorant/process_variable_names.h>

#include <QEventLoop>
#include <QTest>

namespace quorant::tests {

using namespace qt;

QString ViewFixture::fixtureInstallation() { return QStringLiteral(QUORANT_TEST_FIXTURES "/install"); }

QString ViewFixture::demoInstallation() { return QStringLiteral(QUORANT_DEMO_DIR); }

std::shared_ptr<ProcessVariableStore> ViewFixture::machine(const std::wstring& designation, int resolution)
{
    auto store = std::make_shared<ProcessVariableStore>();
    store->set(processvar::Resolution, Variant::i4(resolution));
    // The designation below is stored under index 1 to match this number.
    store->set(processvar::MachineNumber, Variant::i4(1));
    store->set(processvar::MachineCount, Variant::i4(1));
    store->set(processvar::machineDesignation(1), Variant::string(designation));
    store->set(processvar::ArabicClient, Variant::i4(0));
    return store;
}

QuorantSettings ViewFixture::settingsFor(const QString& installation,
                                         std::shared_ptr<ProcessVariableStore> variables) const
{
    QuorantSettings settings;
    // The store stays shared: a test that keeps its own pointer can read what the control writes
    // there.
    settings.setProcessVariables(std::move(variables));
    settings.setProjectDirectory(installation + QStringLiteral("/panel"));
    settings.setDrive(QLatin1Char('D'), installation + QStringLiteral("/drives/D"));
    settings.setErrorLogFile(QString::fromStdString((scratch_.path() / "errors.log").string()));
    return settings;
}

void ViewFixture::create(const QuorantSettings& settings)
{
    view_ = std::make_unique<QuorantWidget>(settings);
    // Connected after construction, so a heading set while the view is being constructed is not in
    // headings_.
    QObject::connect(parts().heading(), &HeadingWidget::textChanged,
                     [this](const QString& text) { headings_ << text; });
}

void ViewFixture::open(const QuorantSettings& settings)
{
    create(settings);
    view_->show();
    // The control's show, posted by the show event, comes first; the loop
    // ends right after it, so that what the show starts is still to come.
    QEventLoop loop;
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    loop.exec();
    ASSERT_FALSE(parts().showPending) << "the control's show never came";
}

bool ViewFixture::waitUntil(const std::function<bool()>& condition, int milliseconds)
{
    return harness::waitInEventLoop(condition, milliseconds);
}

bool ViewFixture::waitForHeading(const QString& text)
{
    // Compares the heading as it stands, not headings_, so a text already replaced does not count.
    return waitUntil([&] { return parts().heading()->text() == text; });
}

void ViewFixture::clickFooterButton(int number)
{
    FooterButtonWidget* button = parts().footer()->button(number);
    // A failed assertion leaves only this helper, before the click; the calling test runs on.
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible()) << "footer button " << number << " is not shown";
    QTest::mouseClick(button, Qt::LeftButton);
}

QRect inScreenPixels(const QWidget& widget)
{
    const qreal ratio = widget.devicePixelRatioF();
    const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
    // At ratio 1.5 a 100 x 40 widget at (10, 20) gives 150 x 60 at (15, 30).
    return QRectF(QPointF(at) * ratio, QSizeF(widget.size()) * ratio).toRect();
}

// Reads the file name that settingsFor sets; the two must agree.
std::string ViewFixture::errorLog() const { return harness::readWhole(scratch_.path() / "errors.log"); }

} // namespace quorant::tests
