// quorant-check and the panel's footer judge each picture alike: the check
// says a face stays blank exactly when the footer draws it blank.
#include "apps/check/check_options.h"
#include "apps/check/checker.h"
#include "apps/check/installation.h"
#include "platform/qt/widgets/footer_button_widget.h"
#include "platform/qt/widgets/footer_widget.h"
#include "testing/harness/scratch_folder.h"

#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <functional>
#include <regex>

namespace quorant::check {
namespace {

namespace fs = std::filesystem;

constexpr int Button = 5;
// The footer of the 1280 layout, in pixels.
constexpr int FooterWidth = 1280;
constexpr int FooterHeight = 108;
// Low enough that a picture a few thousand pixels wide is beyond it when
// read at full size, as an 8000 x 8000 one is beyond Qt's own limit.
constexpr int AllocationLimitMegabytes = 16;

struct PictureCase {
    const char* name;
    std::function<void(const fs::path& file)> make;
    bool shown;
};

void writePng(const fs::path& file, int side)
{
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "PNG"));
}

// The demo's panel and drives, into a scratch folder.
void copyDemo(const fs::path& folder)
{
    for (const char* part : {"panel", "drives"})
        fs::copy(fs::path(QUORANT_DEMO_DIR) / part, folder / part, fs::copy_options::recursive);
}

void writeBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

const std::vector<PictureCase> Cases = {
    {"a GIF of the demo",
     [](const fs::path& file) {
         fs::copy_file(fs::path(QUORANT_DEMO_DIR) / "panel/pictures/Footer/F_Back.gif", file,
                       fs::copy_options::overwrite_existing);
     },
     true},
    {"a PNG beyond the allocation limit at full size", [](const fs::path& file) { writePng(file, 2400); }, true},
    {"a PNG cut short",
     [](const fs::path& file) {
         writePng(file, 96);
         fs::resize_file(file, 60);
     },
     false},
    {"an empty file", [](const fs::path& file) { writeBytes(file, ""); }, false},
    {"a picture twice as wide as high",
     [](const fs::path& file) {
         QImage picture(192, 96, QImage::Format_RGB32);
         picture.fill(Qt::darkCyan);
         ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "PNG"));
     },
     true},
    // Shown only where Qt's SVG plugin is installed, by both alike.
    {"an SVG",
     [](const fs::path& file) {
         writeBytes(file, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"96\" height=\"96\">"
                          "<rect width=\"96\" height=\"96\"/></svg>\n");
     },
     QImageReader::supportedImageFormats().contains("svg")},
    {"a text file named as a picture", [](const fs::path& file) { writeBytes(file, "not a picture\n"); }, false},
};

class PictureVerdict : public ::testing::TestWithParam<PictureCase> {
protected:
    void SetUp() override { QImageReader::setAllocationLimit(AllocationLimitMegabytes); }
    void TearDown() override { QImageReader::setAllocationLimit(saved_); }

private:
    int saved_ = QImageReader::allocationLimit();
};

TEST_P(PictureVerdict, IsTheFootersOwn)
{
    const PictureCase& c = GetParam();
    const harness::ScratchFolder scratch;
    copyDemo(scratch.path());
    const fs::path pictures = scratch.path() / "panel/pictures";
    c.make(pictures / "Footer/F_Back.gif");

    CheckOptions options;
    options.machine = 1;
    const Report report = checkInstallation(installationOf(scratch.path(), options), options).report;
    const bool checkShows = !report.has("picture-unreadable");

    qt::FooterWidget footer(QString::fromStdString(pictures.string()), nullptr);
    footer.resize(FooterWidth, FooterHeight);
    footer.show();
    footer.setButtonActive(Button, true);
    footer.setButtonPicture(Button, QStringLiteral("Footer\\F_Back.gif"));
    const bool panelShows = !footer.button(Button)->picture().isNull();

    EXPECT_EQ(checkShows, panelShows) << report.text();
    EXPECT_EQ(panelShows, c.shown);
}

std::string nameOf(const ::testing::TestParamInfo<PictureCase>& info)
{
    std::string name;
    for (const char ch : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureVerdict, ::testing::ValuesIn(Cases), nameOf);

// The footer at each width the control is laid out for, in pixels.
struct FooterCase {
    int resolution;
    int width;
    int height;

    friend void PrintTo(const FooterCase& c, std::ostream* out) { *out << c.width << " x " << c.height; }
};

class FaceSize : public ::testing::TestWithParam<FooterCase> {};

// The face the check reports for a labelled button is the one the footer
// reads that button's picture for, also where the label's smallest size
// decides its line.
TEST_P(FaceSize, IsTheFootersOwn)
{
    const FooterCase& c = GetParam();
    const harness::ScratchFolder scratch;
    copyDemo(scratch.path());
    CheckOptions options;
    options.machine = 1;
    options.resolution = c.resolution;
    const Report report = checkInstallation(installationOf(scratch.path(), options), options).report;
    std::smatch found;
    const std::string text = report.text();
    const std::regex faceOfButton("button " + std::to_string(Button) + ":.*\"Back\".*face about ([0-9]+) x ([0-9]+)");
    ASSERT_TRUE(std::regex_search(text, found, faceOfButton)) << text;

    const fs::path pictures = scratch.path() / "panel/pictures";
    qt::FooterWidget footer(QString::fromStdString(pictures.string()), [](const QString& key) {
        return key == QLatin1String("1105") ? QStringLiteral("Back") : QString();
    });
    footer.resize(c.width, c.height);
    footer.show();
    footer.setButtonTextIndex(Button, 1105);
    footer.setButtonActive(Button, true);
    footer.setButtonPicture(Button, QStringLiteral("Footer\\F_Back.gif"));
    // The demo's picture is larger than each face, so it is read at the face's size.
    EXPECT_EQ(footer.button(Button)->picture().size(), QSize(std::stoi(found[1]), std::stoi(found[2])));
}

INSTANTIATE_TEST_SUITE_P(Resolutions, FaceSize,
                         ::testing::Values(FooterCase{1280, 1280, 108}, FooterCase{1024, 1024, 81},
                                           FooterCase{800, 800, 63}),
                         [](const ::testing::TestParamInfo<FooterCase>& param) {
                             return std::to_string(param.param.resolution);
                         });

} // namespace
} // namespace quorant::check
