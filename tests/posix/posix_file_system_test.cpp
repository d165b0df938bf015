/*
 * Checks how control paths such as D:\Folder\File are turned into host paths and back, and which
 * files can then be seen and opened. The file system tests work on real files, links and pipes in
 * a scratch folder mapped as drive D:, while the drive map tests compare paths only and need no
 * files. Looking for a file and opening it follow different rules, so each has its own test: a
 * hidden file does not exist for the search but can be opened. A search the system refuses is a
 * failure, not a missing file.
 */
#include "host/failure.h"
#include "host/text.h"
#include "platform/posix/posix_file_system.h"
#include "testing/harness/failure_of.h"
#include "testing/harness/scratch_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <clocale>
#include <string>

namespace quorant::posix {
namespace {

using quorant::harness::ScratchFolder;

// Drive D: is the scratch folder's D/; drive E: is not mapped.
class PosixFileSystemTest : public ::testing::Test {
protected:
    // Calls drives() while the members are being initialised, which works because scratch_ is
    // declared before files_ and already exists.
    PosixFileSystemTest() : files_(drives()) {}

    DriveMap drives() const
    {
        DriveMap map;
        map.map(L'D', scratch_.folder("D"));
        return map;
    }

    // Gives the whole content, or a marker text where the file system returns no file, so that one
    // comparison covers both outcomes.
    std::string readAll(const std::wstring& path)
    {
        std::unique_ptr<InputFile> file = files_.openForReading(path);
        if (!file)
            return "<cannot open>";
        std::string content;
        // Smaller than the files read here, so that each content has to be put together from
        // several reads.
        std::array<char, 3> chunk;
        // A read of 0 ends the loop. The last read may fill only part of the chunk, so just the
        // bytes it got are appended.
        while (const std::size_t got = file->read(chunk))
            content.append(chunk.data(), got);
        return content;
    }

    // Has to stay above files_, whose drive map is made from this folder.
    ScratchFolder scratch_;
    PosixFileSystem files_;
};

TEST_F(PosixFileSystemTest, OnlyOrdinaryFilesThatAreNotHiddenExist)
{
    scratch_.write("D/Documentation/PX-400/Start.html", "<html>");
    scratch_.write("D/Documentation/PX-400/.Start.html", "<html>");
    scratch_.folder("D/Documentation/Folder.html");
    // Lies beside D/, where a path climbing above the drive would find it. With ".." stopped at
    // the root, D:\..\outside.html means D/outside.html, which is not there.
    scratch_.write("outside.html", "<html>");
    std::filesystem::create_symlink(scratch_.path() / "D/Documentation/PX-400/Start.html",
                                    scratch_.path() / "D/Documentation/Link.html");
    // Widened character by character in the table below, which is right only while the scratch
    // path is plain ASCII.
    const std::string host = (scratch_.path() / "D/Documentation/PX-400/Start.html").string();

    const struct {
        std::wstring path;
        bool exists;
    } cases[] = {
        {L"D:\\Documentation\\PX-400\\Start.html", true},
        {L"d:\\Documentation\\PX-400\\Start.html", true},   // drive letters in either case
        {L"D:/Documentation/PX-400/Start.html", true},      // slashes as well
        {L"D:\\Documentation\\\\PX-400\\Start.html", true}, // doubled separators
        {L"D:\\Documentation\\px-400\\start.html", false},  // names as the host compares them
        {L"D:\\Documentation\\PX-400\\.Start.html", false}, // hidden
        {L"D:\\Documentation\\Folder.html", false},         // a folder
        {L"D:\\Documentation\\Link.html", true},            // a link to a file
        {L"D:\\Documentation\\PX-400\\Missing.html", false},
        {L"D:\\Documentation\\PX-400\\Start.html\\", false},  // asks for a folder
        {L"D:\\Documentation\\PX-400\\Start.html\\x", false}, // a file is no folder
        {L"D:\\..\\outside.html", false},                     // never above the drive
        {L"D:\\..\\Documentation\\PX-400\\Start.html", true}, // ".." stops at the drive's root
        {L"E:\\Documentation\\PX-400\\Start.html", false},    // unmapped drive
        {L"\\\\server\\share\\Start.html", false},            // network share
        {std::wstring(host.begin(), host.end()), true},       // the host's own path
        {L"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files_.isOrdinaryFile(c.path), c.exists) << std::string(c.path.begin(), c.path.end());
}

TEST_F(PosixFileSystemTest, ASearchTheSystemRefusesFails)
{
    // Two links that point at each other can never be resolved, so the system reports an error
    // that is neither "found" nor "missing". The second path gets there by a folder name of 300
    // characters, above the usual limit of 255.
    std::filesystem::create_symlink("loop-b", scratch_.path() / "D/loop-a");
    std::filesystem::create_symlink("loop-a", scratch_.path() / "D/loop-b");
    for (const std::wstring& path :
         {std::wstring(L"D:\\loop-a"), L"D:\\" + std::wstring(300, L'x') + L"\\Start.html"}) {
        const std::optional<Failure> failure = harness::failureOf([&] { files_.isOrdinaryFile(path); });
        // Stops here when nothing was thrown, as the lines below read the failure.
        ASSERT_TRUE(failure) << "a refused search fails";
        EXPECT_EQ(failure->number(), errors::BadFileNameOrNumber);
        // The error log says which file, with the system's reason.
        EXPECT_TRUE(failure->description().starts_with(L"Bad file name or number: " + path + L" ("))
            << toUtf8(failure->description());
    }
}

TEST_F(PosixFileSystemTest, OpensRegularFilesOnly)
{
    scratch_.write("D/Quorant/Quorant.ini", "[Machine1]\r\nF5=TRUE\r\n");
    scratch_.write("D/Quorant/.hidden.ini", "hidden");
    scratch_.folder("D/Quorant/Folder.ini");
    // The pipe has no writer, so a plain blocking open would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo((scratch_.path() / "D/Quorant/pipe.ini").c_str(), 0600), 0);

    EXPECT_EQ(readAll(L"D:\\Quorant\\Quorant.ini"), "[Machine1]\r\nF5=TRUE\r\n");
    EXPECT_EQ(readAll(L"D:\\Quorant\\.hidden.ini"), "hidden") << "a hidden file can be opened";
    EXPECT_EQ(readAll(L"D:\\Quorant\\Missing.ini"), "<cannot open>");
    EXPECT_EQ(readAll(L"D:\\Quorant\\Folder.ini"), "<cannot open>");
    EXPECT_EQ(readAll(L"D:\\Quorant\\pipe.ini"), "<cannot open>") << "and the open must not wait for a writer";
    EXPECT_EQ(readAll(L"E:\\Quorant\\Quorant.ini"), "<cannot open>");
}

TEST(DriveMapTest, MapsLettersOnly)
{
    DriveMap map;
    // Mapped in lower case and looked up in upper case: the map treats both as one drive.
    map.map(L'd', "/srv/d");
    // folderOf() gives a null pointer for a drive without a folder, so this has to hold before the
    // next line reads through it.
    ASSERT_NE(map.folderOf(L'D'), nullptr);
    EXPECT_EQ(*map.folderOf(L'D'), "/srv/d");
    EXPECT_EQ(map.folderOf(L'E'), nullptr);
    EXPECT_THROW(map.map(L'1', "/srv/1"), std::invalid_argument);
    // A letter, but outside A to Z, and refused like the digit.
    EXPECT_THROW(map.map(L'Ä', "/srv/a"), std::invalid_argument);
}

TEST(DriveMapTest, HostPathsOfControlPaths)
{
    DriveMap map;
    map.map(L'D', "/srv/d");
    // For D:\..\..\etc\passwd both ".." stop at the drive's root, which leaves /srv/d/etc/passwd.
    // A separator after a folder's name is kept, as in /srv/d/Doku/, but none is added for the
    // bare drive. The last path is built with its length, 6, because the constructor would
    // otherwise stop at the NUL; a path holding one has no host path, since system calls would cut
    // it there.
    const struct {
        std::wstring path;
        std::optional<std::filesystem::path> host;
    } cases[] = {
        {L"D:\\Documentation\\A\\Start.html", "/srv/d/Documentation/A/Start.html"},
        {L"D:", "/srv/d"},
        {L"D:\\", "/srv/d"},
        {L"D:Documentation", "/srv/d/Documentation"},
        {L"D:\\.\\a\\..\\b", "/srv/d/b"},
        {L"D:\\..\\..\\etc\\passwd", "/srv/d/etc/passwd"},
        {L"D:\\Doku\\", "/srv/d/Doku/"},
        {L"C:\\Windows", std::nullopt},
        {L"\\\\server\\share", std::nullopt},
        {L"/\\server\\share", std::nullopt},
        {L"/etc/hosts", "/etc/hosts"},
        {L"Quorant\\Quorant.ini", "Quorant/Quorant.ini"},
        {L"Kat\u00E4log\\Quorant.ini", "Kat\u00E4log/Quorant.ini"},
        {L"D:\\Über\\Start.html", "/srv/d/Über/Start.html"},
        {std::wstring(L"D:\\a\0b", 6), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hostPath(map, c.path), c.host) << std::string(c.path.begin(), c.path.end());
}

// The other way: the control's path of a host file, as the operator is told it.
TEST(DriveMapTest, ControlPathsOfHostFiles)
{
    DriveMap map;
    // Given with a lower-case letter and a final slash; the expected paths have a capital letter
    // and no doubled separator.
    map.map(L'd', "/srv/d/");
    map.map(L'E', "/srv/e");
    // Paths are normalised before a drive is chosen: /srv/e/../d/z.html is /srv/d/z.html and so
    // belongs to D:, not E:. Whole folder names are compared, so /srv/dd does not count as lying
    // in /srv/d. The literal with umlauts is split because the hex escape would otherwise take in
    // the "e" that follows.
    const struct {
        std::filesystem::path host;
        std::optional<std::wstring> path;
    } cases[] = {
        {"/srv/d/Documentation/A/Start.html", L"D:\\Documentation\\A\\Start.html"},
        {"/srv/d", L"D:\\"},
        {"/srv/d/", L"D:\\"},
        {"/srv/e/x/../y.html", L"E:\\y.html"},
        {"/srv/e/../d/z.html", L"D:\\z.html"},
        {"/srv/dd/page.html", std::nullopt},
        {"/srv/e/../../etc/passwd", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"/srv/d/Gr\xc3\xbc\xc3\x9f"
         "e.html",
         L"D:\\Gr\u00fc\u00dfe.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host.string());
        EXPECT_EQ(map.controlPathOf(c.host), c.path);
        // And back to the same file.
        if (c.path) {
            // The relative path is "." when both name the same place. Unlike ==, this also lets
            // /srv/d/ match the /srv/d that comes back for D:\.
            EXPECT_EQ(hostPath(map, *c.path)->lexically_relative(c.host.lexically_normal()), ".");
        }
    }
}

// A service often runs under the C locale, whose character set has no
// umlauts; the host's names are UTF-8 all the same.
TEST(DriveMapTest, HostNamesAreUtf8WhateverTheLocale)
{
    DriveMap map;
    map.map(L'D', "/srv/d");
    // Copied into a string, because the next setlocale() call may overwrite the text the pointer
    // leads to.
    const std::string before = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "C");
    const std::optional<std::filesystem::path> host = hostPath(map, L"D:\\PX 400 Pr\u00E4zision\\Start.html");
    // Put back before the check, so that neither its message nor a later test runs under the C
    // locale.
    std::setlocale(LC_CTYPE, before.c_str());
    // U+00E4 has to become the two bytes C3 A4.
    EXPECT_EQ(host, std::filesystem::path("/srv/d/PX 400 Pr\xC3\xA4zision/Start.html"));
}

} // namespace
} // namespace quorant::posix
