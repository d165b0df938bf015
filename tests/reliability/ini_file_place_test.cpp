// Something other than a readable file in the INI file's place, on real
// files through the POSIX adapter: the show finds no file, shows and
// reports nothing, still sets up the exit button, and reads the file once
// it is there.

#include "footer_calls.h"
#include "platform/posix/posix_file_system.h"
#include "report_expectations.h"
#include "testing/harness/good_world.h"
#include "testing/harness/scratch_folder.h"

#include <filesystem>
#include <fstream>
#include <functional>

namespace quorant::reliability {

using harness::goodIniText;
using harness::goodWorld;
using harness::IniFile;
using harness::IniName;
using harness::StartPage;
namespace {

namespace fs = std::filesystem;

// Drive D: of the good world as a scratch folder.
class DriveD {
public:
    DriveD() : root_(scratch_.path())
    {
        fs::create_directories(iniFile().parent_path());
        fs::create_directories(root_ / "Documentation" / "Press 4711");
        std::ofstream(root_ / "Documentation" / "Press 4711" / "Start.html") << "<title>Press 4711</title>";
    }
    // The INI file may have been made unreadable: the folder goes all the
    // same.
    ~DriveD()
    {
        std::error_code ignored;
        fs::permissions(iniFile(), fs::perms::owner_all, ignored);
    }

    fs::path iniFile() const { return root_ / "Panel" / "Quorant" / "Quorant.ini"; }
    void writeGoodIni() const { std::ofstream(iniFile(), std::ios::binary) << goodIniText(); }

    posix::DriveMap drives() const
    {
        posix::DriveMap map;
        map.map(L'D', root_);
        return map;
    }

private:
    harness::ScratchFolder scratch_;
    fs::path root_;
};

bool runningAsRoot() { return ::geteuid() == 0; }

struct PlaceCase {
    const char* name;
    std::function<void(const DriveD&)> occupy;
    // Whether the show gets the good file's buttons anyway.
    std::function<bool()> readsTheFile;
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

const PlaceCase PlaceCases[] = {
    {"Folder", [](const DriveD& d) { fs::create_directory(d.iniFile()); }, [] { return false; }},
    {"DanglingLink", [](const DriveD& d) { fs::create_symlink(d.iniFile().string() + ".gone", d.iniFile()); },
     [] { return false; }},
    {"LinkLoop", [](const DriveD& d) { fs::create_symlink(d.iniFile(), d.iniFile()); }, [] { return false; }},
    // Permission bits do not stop root: run as root, the file is read.
    {"NoReadPermission",
     [](const DriveD& d) {
         d.writeGoodIni();
         fs::permissions(d.iniFile(), fs::perms::none);
     },
     runningAsRoot},
};

class IniFilePlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(IniFilePlaceTest, TheShowGoesOnWithoutTheFileAndReadsItOnceItIsThere)
{
    const PlaceCase& c = GetParam();
    const DriveD drive;
    c.occupy(drive);
    posix::PosixFileSystem fileSystem(drive.drives());
    ControlLife life(goodWorld(), &fileSystem);
    life.fullLife();

    EXPECT_TRUE(reportsAre(life.reports(), {}));
    EXPECT_TRUE(everyFailureReported(life));
    EXPECT_TRUE(life.calls("messagebox").empty());
    const std::map<int, std::string> expected = c.readsTheFile() ? GoodPictures : std::map<int, std::string>{};
    EXPECT_EQ(pictures(life), expected);
    EXPECT_EQ(activeButtons(life), withExitButton(expected));
    EXPECT_EQ(life.control().members().StartPage, StartPage);
    EXPECT_EQ(life.checkStillWorking(), "");

    std::error_code ignored;
    fs::permissions(drive.iniFile(), fs::perms::owner_all, ignored);
    fs::remove_all(drive.iniFile());
    drive.writeGoodIni();
    life.initialize(100);
    const std::size_t from = life.trace().size();
    life.show(100);
    EXPECT_EQ(pictures(life, from), GoodPictures);
}

INSTANTIATE_TEST_SUITE_P(Table, IniFilePlaceTest, ::testing::ValuesIn(PlaceCases),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace quorant::reliability
