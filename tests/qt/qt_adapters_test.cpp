/*
 * Runs the Qt adapters, the browser and picture helpers, the report console and the drawn header
 * parts against fixed expectations. The adapter tests put values in through the control's property
 * names and read back variants, widget geometry or a failure number, where failureNumberOf gives 0
 * if nothing was raised. Path and URL rules are tables of input and result, and the drawing tests
 * compare whole images or single pixels. Each test builds its own objects, but Qt's message
 * handler belongs to the process, so the test that replaces it has to put it back. Widgets need a
 * QApplication before they are made.
 */
#include "apps/check/probe_children.h"
#include "host/failure.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/tried_files.h"
#include "platform/qt/adapters/browser_adapter.h"
#include "platform/qt/adapters/child_extents.h"
#include "platform/qt/adapters/footer_adapter.h"
#include "platform/qt/adapters/heading_adapter.h"
#include "platform/qt/browser/address_url.h"
#include "platform/qt/browser/panel_notice.h"
#include "platform/qt/browser/view_notice.h"
#include "platform/qt/browser/web_engine_browser.h"
#include "platform/qt/logging/report_console.h"
#include "platform/qt/widgets/clock_face.h"
#include "platform/qt/widgets/footer_widget.h"
#include "platform/qt/widgets/header_widget.h"
#include "platform/qt/widgets/heading_widget.h"
#include "platform/qt/widgets/minute_clock.h"
#include "platform/qt/widgets/picture_file.h"
#include "platform/screen_metrics.h"
#include "testing/fake/fake_children.h"
#include "testing/harness/failure_of.h"
#include "testing/harness/good_world.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace quorant::qt {
namespace {

// A screen of 120 dots per inch.
class TwelveTwipsScreen final : public ScreenMetrics {
public:
    // An inch has 1440 twips, and 1440 / 120 = 12. At this scale a mix-up of twips and pixels
    // shows at once in the expected rectangles.
    float twipsPerPixelX() const override { return 12; }
    float twipsPerPixelY() const override { return 12; }
};

using harness::failureNumberOf;

TEST(ChildExtentsTest, KeepsTheTwipsAndPlacesWholePixels)
{
    QWidget widget;
    TwelveTwipsScreen screen;
    // The four numbers are left, top, width and height in twips; divided by 12 they give the
    // rectangle 10, 20, 100, 50.
    ChildExtents extents(widget, screen, {120, 240, 1200, 600});
    EXPECT_EQ(widget.geometry(), QRect(10, 20, 100, 50));

    // A fraction is needed to tell the two readings apart. 1676.25 / 12 = 139.69 is rounded to
    // 140, not cut to 139, and a value computed back from the widget would be 140 * 12 = 1680, so
    // the twips must be stored apart from the geometry.
    extents.put(property::Top, Variant::r4(1676.25f));
    EXPECT_EQ(extents.get(property::Top), Variant::r4(1676.25f)) << "read back as put";
    EXPECT_EQ(widget.y(), 140) << "1676.25 / 12 = 139.7";
    // A numeric string is accepted and converted. -30 twips would be -2.5 pixels, and the widget
    // ends with height 0 instead of a negative one.
    extents.put(property::Height, Variant::string(L"-30"));
    EXPECT_EQ(widget.height(), 0);
    // Text that is no number is a type mismatch, while a property that is no extent is refused as
    // a member. The two failures have to stay distinct.
    EXPECT_EQ(failureNumberOf([&] { extents.put(property::Width, Variant::string(L"wide")); }), errors::TypeMismatch);
    EXPECT_EQ(failureNumberOf([&] { extents.get(property::FontSize); }), errors::MemberNotSupported);
}

// The heading as the panel, the simulator and the check each make it: the
// same property names (in any letter case) and the same rules on values.
TEST(HeadingAdapterTest, TakesAndRefusesWhatTheSimulatorsAndTheChecksHeadingsDo)
{
    HeadingWidget widget(QStringLiteral("key text"));
    TwelveTwipsScreen screen;
    HeadingAdapter panel(widget, screen);
    const fake::FakeWorld world = harness::goodWorld();
    fake::TraceLog log;
    fake::FakeHeading simulated(world, log);
    check::ProbeHeading probed;
    // All three are driven through the base interface, so a rule that only one of them keeps fails
    // here under its own type name.
    Heading* const headings[] = {&panel, &simulated, &probed};

    // The rows run in order on the same objects, so later rows build on earlier ones. A failure of
    // 0 means the put must be accepted. Alignment is tried on both sides of its range: 5 is taken,
    // 6 and -1 are refused.
    const struct {
        std::wstring_view name;
        Variant value;
        std::int32_t failure;
    } puts[] = {
        {L"Font.Size", Variant::r8(12), 0},
        {L"font.size", Variant::r8(14), 0},
        {L"Font.Size", Variant::r8(0), errors::InvalidProcedureCall},
        {L"Font.Size", Variant::r8(-3), errors::InvalidProcedureCall},
        {L"Alignment", Variant::i2(2), 0},
        {L"ALIGNMENT", Variant::i2(5), 0},
        {L"Alignment", Variant::i2(6), errors::InvalidProcedureCall},
        {L"Alignment", Variant::i2(-1), errors::InvalidProcedureCall},
        {L"FontClass", Variant::string(L"LSU12"), 0},
        {L"Left", Variant::r4(30), 0},
        {L"width", Variant::r4(9000), 0},
        {L"Colour", Variant::i4(1), errors::MemberNotSupported},
    };
    for (const auto& put : puts) {
        SCOPED_TRACE(std::string(put.name.begin(), put.name.end()));
        for (Heading* heading : headings) {
            // typeid of the dereferenced pointer gives the dynamic type, which tells in a failure
            // message which of the three headings disagreed.
            SCOPED_TRACE(typeid(*heading).name());
            EXPECT_EQ(failureNumberOf([&] { heading->putProperty(put.name, put.value); }), put.failure);
        }
    }
    for (Heading* heading : headings) {
        // What remains is the last accepted value of each property. Alignment still reads 5
        // because the refused 6 and -1 that followed it must leave the old value alone. The names
        // are spelt in another case than in the puts.
        EXPECT_EQ(heading->getProperty(L"LEFT"), Variant::r4(30));
        EXPECT_EQ(heading->getProperty(L"Width"), Variant::r4(9000));
        EXPECT_EQ(heading->getProperty(L"alignment"), Variant::i2(5));
        EXPECT_EQ(failureNumberOf([&] { heading->getProperty(L"Colour"); }), errors::MemberNotSupported);
    }
}

TEST(HeadingAdapterTest, FontClassesSizesAndAlignments)
{
    HeadingWidget widget(QStringLiteral("key text"));
    TwelveTwipsScreen screen;
    HeadingAdapter heading(widget, screen);
    EXPECT_EQ(heading.className(), Heading::ClassName);
    // These are the values before any put: the heading starts with a size and a place of its own.
    EXPECT_EQ(heading.getProperty(property::FontSize), Variant::r8(26.25));
    // In pixels: 1560 / 12 = 130, 19200 / 12 = 1600, and 680 / 12 = 56.67, which rounds to 57.
    EXPECT_EQ(widget.geometry(), QRect(0, 130, 1600, 57)) << "design-time 0, 1560, 19200, 680 twips";

    // Putting a class also sets the size and the weight, so FontSize changes here without being
    // put.
    heading.putProperty(property::FontClass, Variant::string(L"LSU12"));
    EXPECT_EQ(heading.getProperty(property::FontClass), Variant::string(L"LSU12"));
    EXPECT_EQ(heading.getProperty(property::FontSize), Variant::r8(12));
    // 12 * 96 / 72 = 16. The screen's own 120 dots per inch would give 20, so the font does not
    // follow the twips scale used for the geometry.
    EXPECT_EQ(widget.font().pixelSize(), 16) << "12 points at 96 logical pixels an inch";
    EXPECT_TRUE(widget.font().bold());
    heading.putProperty(property::FontClass, Variant::string(L"Title"));
    EXPECT_EQ(widget.font().pixelSize(), 16) << "an unknown class changes nothing";

    for (std::int16_t alignment = 0; alignment <= 5; ++alignment) {
        heading.putProperty(property::Alignment, Variant::i2(alignment));
        EXPECT_EQ(heading.getProperty(property::Alignment), Variant::i2(alignment));
    }
    EXPECT_EQ(failureNumberOf([&] { heading.putProperty(property::Alignment, Variant::i2(6)); }),
              errors::InvalidProcedureCall);
    EXPECT_EQ(failureNumberOf([&] { heading.putProperty(property::FontSize, Variant::i2(0)); }),
              errors::InvalidProcedureCall);
    EXPECT_EQ(failureNumberOf([&] { heading.getProperty(L"Caption"); }), errors::MemberNotSupported);

    heading.setHeadingText(L"PX-400 · Index");
    EXPECT_EQ(widget.text(), QStringLiteral("PX-400 · Index"));
}

TEST(FooterAdapterTest, ButtonsOneToElevenOnly)
{
    FooterWidget widget(QString(), {});
    TwelveTwipsScreen screen;
    FooterAdapter footer(widget, screen);
    EXPECT_EQ(footer.className(), L"Fußzeile");
    // The top is read in twips as it was designed; on this screen it is 13740 / 12 = 1145 pixels.
    EXPECT_EQ(footer.getProperty(property::Top), Variant::r4(13740));
    // The two numbers just outside the range. Each of the three button calls has to check the
    // index for itself.
    for (const std::uint8_t button : {std::uint8_t{0}, std::uint8_t{12}}) {
        EXPECT_EQ(failureNumberOf([&] { footer.putButtonTextIndex(button, 1101); }), errors::SubscriptOutOfRange);
        EXPECT_EQ(failureNumberOf([&] { footer.putButtonPicture(button, L"Footer\\F_Back.gif"); }),
                  errors::SubscriptOutOfRange);
        EXPECT_EQ(failureNumberOf([&] { footer.putButtonActive(button, true); }), errors::SubscriptOutOfRange);
    }
    EXPECT_EQ(failureNumberOf([&] { footer.getProperty(property::FontSize); }), errors::MemberNotSupported);
    // The upper end itself is valid, which catches a check that stops one button too early.
    EXPECT_EQ(failureNumberOf([&] { footer.putButtonActive(11, true); }), 0);
}

TEST(BrowserAdapterTest, RefusesWhatItCannotDo)
{
    // Locals are destroyed in reverse order, so the adapter goes before the view, screen, files
    // and tried files it was given. Keep the adapter last.
    WebEngineBrowser view;
    TwelveTwipsScreen screen;
    posix::PosixFileSystem files{posix::DriveMap()};
    posix::TriedFiles tried(files, files);
    BrowserAdapter browser(view, screen, files.driveMap(), tried);
    EXPECT_EQ(browser.className(), L"WebBrowser");
    EXPECT_EQ(browser.getProperty(property::Left), Variant::r4(135));
    EXPECT_EQ(failureNumberOf([&] { browser.getProperty(property::FontSize); }), errors::MemberNotSupported);
    // Only that a failure is raised is fixed here, not its number.
    EXPECT_NE(failureNumberOf([&] { browser.goBack(); }), 0) << "no earlier page";
    EXPECT_NE(failureNumberOf([&] { browser.goForward(); }), 0) << "no later page";
    EXPECT_EQ(browser.locationName(), L"") << "nothing has been shown yet";
    // A refused navigation raises a failure and also changes the view: a notice takes the page's
    // place, its title becomes the location name, and a retry is offered. The location name
    // therefore has to be checked before this call as well as after it.
    EXPECT_NE(failureNumberOf([&] { browser.navigate(L""); }), 0);
    EXPECT_FALSE(browser.busy()) << "the panel's notice says why at once";
    EXPECT_EQ(browser.locationName(), L"No catalogue page");
    EXPECT_TRUE(view.notice().offersRetry());
}

TEST(AddressUrlTest, PathsBecomeFileUrlsAndUrlsStay)
{
    posix::DriveMap drives;
    drives.map(L'D', "/srv/d");
    const posix::PosixFileSystem files(drives);
    // Drive letters match in either case and backslashes become slashes, so D: turns into /srv/d.
    // A POSIX path becomes a file URL, and an address that already has a scheme stays as it is.
    // The drive E, which is not mapped, and a server share have no local place and give nullopt.
    const struct {
        std::wstring address;
        std::optional<QUrl> url;
    } cases[] = {
        {L"D:\\Documentation\\PX-400\\Start.html",
         QUrl(QStringLiteral("file:///srv/d/Documentation/PX-400/Start.html"))},
        {L"d:\\Doku\\Über uns.html", QUrl::fromLocalFile(QStringLiteral("/srv/d/Doku/Über uns.html"))},
        {L"/srv/other/page.html", QUrl(QStringLiteral("file:///srv/other/page.html"))},
        {L"http://panel.local/catalogue/", QUrl(QStringLiteral("http://panel.local/catalogue/"))},
        {L"file:///srv/d/x.html", QUrl(QStringLiteral("file:///srv/d/x.html"))},
        {L"about:blank", QUrl(QStringLiteral("about:blank"))},
        {L"E:\\Documentation\\Start.html", std::nullopt},
        {L"\\\\server\\share\\Start.html", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(urlForAddress(c.address, files.driveMap()), c.url)
            << QString::fromStdWString(c.address).toStdString();
}

// What the widget's navigate() hands the control as its address: the
// control's paths in QUrl's reading of them, and every other URL as it is.
TEST(AddressUrlTest, TheWidgetsUrlsBecomeTheControlsAddresses)
{
    // QUrl takes the D of a drive path for a scheme and lowers its case, so the letter has to come
    // back as a capital: d:/Doku becomes D:/Doku. A file URL is turned into a path only if it has
    // a drive and no host, and then %20 is decoded to a space. The URLs under /srv and on a server
    // keep their encoding and fragment.
    const struct {
        QUrl url;
        std::wstring address;
    } cases[] = {
        {QUrl(QStringLiteral("D:\\Documentation\\PX-400\\group 20.html")), L"D:\\Documentation\\PX-400\\group 20.html"},
        {QUrl(QStringLiteral("d:/Doku/Über uns.html")), L"D:/Doku/Über uns.html"},
        {QUrl(QStringLiteral("file:///D:/Documentation/x%20y.html")), L"D:/Documentation/x y.html"},
        {QUrl(QStringLiteral("file:///srv/d/x%20y.html#part-7")), L"file:///srv/d/x%20y.html#part-7"},
        {QUrl(QStringLiteral("file://server/D:/x.html")), L"file://server/D:/x.html"},
        {QUrl(QStringLiteral("https://service.example.com/a?b=c")), L"https://service.example.com/a?b=c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(addressOfUrl(c.url), c.address) << c.url.toString().toStdString();
}

// Each line of an error report goes to the category of what it is about,
// so QT_LOGGING_RULES can keep one kind of report off standard error.
TEST(ReportConsoleTest, EachReportLineGoesToItsCategory)
{
    // Static because the handler must convert to a plain function pointer, which a lambda with
    // captures cannot do. It outlives the test, so it is cleared first in case the test is
    // repeated in one process.
    static std::vector<std::pair<std::string, std::string>> received;
    received.clear();
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
            // Both texts are copied, since the context and message are only lent to the handler
            // for the call.
            received.emplace_back(context.category, message.toStdString());
        });
    {
        ReportConsole console;
        console << "Quorant: number=5 description=\"x\" source=\"Quorant\" procedure=\"UserControl_Show\"\n";
        // The description contains an escaped source="WebBrowser". A plain search for that text
        // would pick the browser's category; the quoted value has to be skipped to reach the real
        // field.
        console
            << "Quorant: number=5 description=\"the source=\\\"WebBrowser\\\"\" source=\"Quorant\" procedure=\"P\"\n";
        // One write with two lines must give two messages. Both name WebBrowser as their source
        // yet land in different categories, so the source alone does not decide.
        console << "Quorant: number=7 description=\"x\" source=\"WebBrowser\" procedure=\"WebBrowser_"
                   "RenderProcessTerminated\"\nQuorant: number=-2 description=\"Address refused\" "
                   "source=\"WebBrowser\" procedure=\"WebBrowser_BeforeNavigate2\"\n";
        // Not passed on by the flush, nor when the console is destroyed at the end of this block:
        // the count below stays at 4.
        console << "a line without its end" << std::flush;
    }
    // Put back before the first assertion, because a failed ASSERT returns from the test and would
    // leave the handler installed for the tests after it.
    qInstallMessageHandler(before);
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[0].first, "quorant.control");
    EXPECT_EQ(received[0].second,
              "Quorant: number=5 description=\"x\" source=\"Quorant\" procedure=\"UserControl_Show\"");
    EXPECT_EQ(received[1].first, "quorant.control") << "a quoted text is no field";
    EXPECT_EQ(received[2].first, "quorant.recovery");
    EXPECT_EQ(received[3].first, "quorant.browser");
}

TEST(PictureFileTest, NamesStayInsideThePicturesFolder)
{
    // Backslashes count as separators and ".." is resolved before the check: Footer\..\F_Back.gif
    // ends inside the folder and is allowed, ..\secret.gif ends above it and is not. Rooted names
    // and names with a drive are refused too. A refusal is a null QString, not a path.
    const struct {
        QString name;
        QString file;
    } cases[] = {
        {QStringLiteral("Footer\\F_Back.gif"), QStringLiteral("/srv/pictures/Footer/F_Back.gif")},
        {QStringLiteral("Standard/F_Exit_1280.gif"), QStringLiteral("/srv/pictures/Standard/F_Exit_1280.gif")},
        {QStringLiteral("Footer\\..\\F_Back.gif"), QStringLiteral("/srv/pictures/F_Back.gif")},
        {QStringLiteral("..\\secret.gif"), QString()},
        {QStringLiteral("\\etc\\F_Back.gif"), QString()},
        {QStringLiteral("C:\\F_Back.gif"), QString()},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pictureFile(QStringLiteral("/srv/pictures/"), c.name), c.file) << c.name.toStdString();
}

// The notice's own style must reach it: white text on no background
// cannot be read on a light page.
TEST(ViewNoticeTest, DrawsItsDarkBackground)
{
    QWidget page;
    page.resize(1000, 600);
    ViewNotice notice(&page);
    notice.present(QStringLiteral("Not available on this panel"), QStringLiteral("This panel does not open mailto:x"));
    // Grabbing renders the notice into a pixmap, so the page never has to be shown.
    const QImage drawn = notice.grab().toImage();
    ASSERT_FALSE(drawn.isNull());
    // Counted from the lower edge of the image itself, so the test does not depend on how tall the
    // notice turns out.
    EXPECT_EQ(drawn.pixelColor(20, drawn.height() - 10), QColor(0x1d, 0x3b, 0x5c));
}

// The header draws each next minute on a worker thread.
TEST(ClockFaceTest, DrawsOnAWorkerThreadAsOnTheGuiThread)
{
    QImage background(1280, 104, QImage::Format_RGB32);
    background.fill(QColor(228, 233, 239));
    const ClockFace face(QFont(), QRect(26, 13, 1228, 37), QRect(26, 50, 1228, 37), QRect(640, 13, 614, 74),
                         background);
    ASSERT_FALSE(face.area().isEmpty());
    const qint64 minute = 29'435'000;
    ClockPicture drawn;
    // The worker writes into a local by reference. The join makes that write visible here and must
    // come before the picture is read.
    std::thread worker([&] { drawn = face.draw(minute); });
    worker.join();
    EXPECT_EQ(drawn.minute, minute);
    EXPECT_EQ(drawn.image.size(), face.area().size());
    EXPECT_TRUE(drawn.image == face.draw(minute).image);
    // Guards the comparison above: if the face drew no time at all, two equal blank pictures would
    // pass it.
    EXPECT_FALSE(drawn.image == face.draw(minute + 1).image);
}

// What the clock drew ahead is what the header shows at that minute; a
// new face drops it.
TEST(MinuteClockTest, ShowsThePictureDrawnAheadAndDropsItWithANewFace)
{
    QImage background(1280, 104, QImage::Format_RGB32);
    background.fill(QColor(228, 233, 239));
    const ClockFace face(QFont(), QRect(26, 13, 1228, 37), QRect(26, 50, 1228, 37), QRect(640, 13, 614, 74),
                         background);
    MinuteClock clock;
    clock.setFace(face);
    // A minute that has not come yet, as the header would ask for. The picture is later fetched by
    // this number, so it does not matter if the minute begins during the wait.
    const qint64 minute = MinuteClock::currentMinute() + 1;
    clock.drawAhead(minute);
    // Time for the worker; were it not done, the picture is drawn now.
    QTest::qWait(100);
    EXPECT_TRUE(clock.pictureAt(minute) == face.draw(minute).image);
    EXPECT_FALSE(clock.pictureAt(minute) == face.draw(minute + 1).image);

    // Only the background differs from the first face. A picture kept from before would still be
    // light, and the last comparison would fail.
    QImage dark(1280, 104, QImage::Format_RGB32);
    dark.fill(Qt::black);
    const ClockFace other(QFont(), QRect(26, 13, 1228, 37), QRect(26, 50, 1228, 37), QRect(640, 13, 614, 74), dark);
    clock.setFace(other);
    EXPECT_TRUE(clock.pictureAt(minute) == other.draw(minute).image) << "drawn with the new face";
}

// The header draws its band and logo once per size and font; a header
// that was resized or given another font must look like one made so.
TEST(HeaderWidgetTest, DrawsAsNewAfterAResizeOrAnotherFont)
{
    const QString logo =
        QDir(QStringLiteral(QUORANT_DEMO_DIR)).filePath(QStringLiteral("panel/pictures/Header/logo.png"));
    QFont italic;
    italic.setItalic(true);
    // Without a logo file the maker's name is drawn in its place, so the font case uses the name,
    // where a stale drawing would show.
    const struct {
        const char* name;
        QString logoFile;
        std::optional<QFont> font;
    } cases[] = {
        {"resized, logo", logo, std::nullopt},
        {"resized, maker's name", QString(), std::nullopt},
        {"another font, maker's name", QString(), italic},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeaderWidget changed(c.logoFile, QStringLiteral("Maker"));
        changed.resize(800, 61);
        changed.show();
        // The header must really have been painted at the old size and font, or there would be
        // nothing kept that could wrongly survive the change.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&changed));
        changed.resize(1280, 104);
        if (c.font)
            changed.setFont(*c.font);
        // The reference gets its font and size before it is first drawn, so nothing older can be
        // in it.
        HeaderWidget made(c.logoFile, QStringLiteral("Maker"));
        if (c.font)
            made.setFont(*c.font);
        made.resize(1280, 104);
        // Both show the clock; a new minute between the two grabs changes it.
        QImage drawn;
        QImage expected;
        // If the minute turns between the grabs, the second pair falls within the new minute and
        // matches. A real difference remains in both attempts, and the last pair is the one
        // judged.
        for (int attempt = 0; attempt < 2; ++attempt) {
            drawn = changed.grab().toImage();
            expected = made.grab().toImage();
            if (drawn == expected)
                break;
        }
        EXPECT_EQ(drawn.size(), QSize(1280, 104));
        EXPECT_TRUE(drawn == expected);
    }
}

} // namespace
} // namespace quorant::qt
