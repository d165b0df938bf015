/*
 * Checks which addresses a navigation policy lets through, both as pages to show and as requests
 * made by a shown page. A scratch folder supplies a mapped drive, an extra allowed folder, a
 * folder outside both and two symbolic links. Two policies share the same settings but differ in
 * their drive map, and a table of addresses runs against the first. The last checks cover a linked
 * drive, a policy switched off and one without drives.
 */
#include "platform/qt/browser/navigation_policy.h"
#include "testing/harness/scratch_folder.h"

#include <gtest/gtest.h>

namespace quorant::tests {
namespace {

TEST(NavigationPolicyTest, AddressesAndRequestsInsideAndOutsideTheDrivesAndTheAllowedHosts)
{
    harness::ScratchFolder scratch;
    const std::filesystem::path drive = scratch.folder("drives/D");
    scratch.write("drives/D/Documentation/Start.html", "start");
    scratch.write("elsewhere/secret.html", "secret");
    scratch.folder("extra");
    // This link lies inside the drive but leads out of it, so a comparison of path text alone
    // would accept out/secret.html.
    std::filesystem::create_directory_symlink(scratch.path() / "elsewhere", drive / "Documentation/out");
    // The reverse case: a folder outside the drive that leads into its Documentation folder, used
    // below as the root of a drive.
    std::filesystem::create_directory_symlink(drive / "Documentation", scratch.path() / "linked");
    const QString root = QString::fromStdString(scratch.path().string());

    BrowserSettings settings;
    settings.setAllowedFolders({root + QStringLiteral("/extra")});
    // A host without a port matches on any port, so 8443 and 9443 pass below, and letter case does
    // not count. An entry with a port matches that port only: 8080 passes, the default port does
    // not.
    settings.setAllowedHosts({QStringLiteral("Docs.Example.com"), QStringLiteral("10.0.0.5:8080")});
    posix::DriveMap drives;
    drives.map(L'D', drive);
    posix::DriveMap linked;
    linked.map(L'D', scratch.path() / "linked");
    const qt::NavigationPolicy policy(settings, drives);
    const qt::NavigationPolicy linkedDrive(settings, linked);

    // allowed: as a page to show; requested: as a request of a shown page.
    const struct {
        QString address;
        bool allowed;
        // Differs from allowed in three rows: the data address, the blob address and one of the
        // two extension addresses may be loaded by a page but not shown as one. Files need not
        // exist to be allowed, as not-yet.html and new/folder show.
        bool requested;
    } cases[] = {
        {QUrl::fromLocalFile(root + "/drives/D/Documentation/Start.html").toString(), true, true},
        {QUrl::fromLocalFile(root + "/drives/D/Documentation/not-yet.html").toString(), true, true},
        {QUrl::fromLocalFile(root + "/drives/D/new/folder/page.html").toString(), true, true},
        {QUrl::fromLocalFile(root + "/drives/D").toString(), true, true},
        {QUrl::fromLocalFile(root + "/drives/DD/page.html").toString(), false, false},
        {QUrl::fromLocalFile(root + "/drives/D/Documentation/out/secret.html").toString(), false, false},
        {QUrl::fromLocalFile(root + "/elsewhere/secret.html").toString(), false, false},
        {QUrl::fromLocalFile(root + "/extra/page.html").toString(), true, true},
        {"file://" + root + "/drives/D/../../elsewhere/secret.html", false, false},
        {"file://" + root + "/drives/D/Documentation/%2E%2E/%2E%2E/%2E%2E/elsewhere/secret.html", false, false},
        {QStringLiteral("file:///etc/passwd"), false, false},
        {QStringLiteral("file:///"), false, false},
        {"file://server" + root + "/drives/D/Documentation/Start.html", false, false},
        {"file://localhost" + root + "/drives/D/Documentation/Start.html", true, true},
        {QStringLiteral("http://docs.example.com/manual.html"), true, true},
        {QStringLiteral("https://DOCS.example.com:8443/manual.html"), true, true},
        {QStringLiteral("http://docs.example.com.evil.net/"), false, false},
        {QStringLiteral("http://user@evil.net/?docs.example.com"), false, false},
        {QStringLiteral("http://10.0.0.5:8080/"), true, true},
        {QStringLiteral("http://10.0.0.5/"), false, false},
        {QStringLiteral("ftp://docs.example.com/"), false, false},
        {QStringLiteral("mailto:service@example.com"), false, false},
        {QStringLiteral("ssh://root@10.0.0.5"), false, false},
        {QStringLiteral("tel:+49301234"), false, false},
        {QStringLiteral("javascript:alert(1)"), false, false},
        {QStringLiteral("data:text/html,<h1>x</h1>"), false, true},
        {QStringLiteral("about:blank"), true, true},
        {QStringLiteral("about:srcdoc"), true, true},
        {QStringLiteral("about:config"), false, false},
        {QStringLiteral("chrome://settings"), false, false},
        {QString(), false, false},
        {QStringLiteral("ws://docs.example.com/live"), true, true},
        {QStringLiteral("wss://docs.example.com:9443/live"), true, true},
        {QStringLiteral("ws://10.0.0.5:8080/"), true, true},
        {QStringLiteral("wss://10.0.0.5/"), false, false},
        {QStringLiteral("ws://127.0.0.1:8080/"), false, false},
        {QStringLiteral("blob:file:///4f1c-6a2e"), false, true},
        {QStringLiteral("chrome-extension://mhjfbmdgcfjbbpaeojofohoefgiehjai/index.html"), false, true},
        {QStringLiteral("chrome-extension://aaaabbbbccccddddeeeeffffgggghhhh/index.html"), false, false},
        {QStringLiteral("qrc:/quorant/panel_page.html"), false, false},
        {QStringLiteral("view-source:file:///etc/passwd"), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        EXPECT_EQ(policy.allows(QUrl(c.address)), c.allowed);
        EXPECT_EQ(policy.allowsRequest(QUrl(c.address)), c.requested);
        // A default-constructed policy has no restriction, so even the rows refused above, the
        // empty address among them, pass here.
        EXPECT_TRUE(qt::NavigationPolicy().allows(QUrl(c.address))) << "a policy that is off allows all";
        EXPECT_TRUE(qt::NavigationPolicy().allowsRequest(QUrl(c.address)));
    }
    // A drive folder reached through a link counts by where it leads.
    EXPECT_TRUE(linkedDrive.allows(QUrl::fromLocalFile(root + "/drives/D/Documentation/Start.html")));
    // Both spellings resolve to the same Documentation folder, so each is accepted.
    EXPECT_TRUE(linkedDrive.allows(QUrl::fromLocalFile(root + "/linked/Start.html")));
    // The linked drive covers Documentation only; other.html sits one level above it and is
    // refused, though the first policy's drive would contain it.
    EXPECT_FALSE(linkedDrive.allows(QUrl::fromLocalFile(root + "/drives/D/other.html")));

    BrowserSettings off;
    // With the restriction off, the settings alone open the policy: a mailto address, refused in
    // the table, passes without any drive or host.
    off.setRestrictNavigation(false);
    EXPECT_TRUE(qt::NavigationPolicy(off, posix::DriveMap()).allows(QUrl(QStringLiteral("mailto:x@example.com"))));
    // Default settings do restrict, so an empty drive map means no file access rather than free
    // access.
    EXPECT_FALSE(
        qt::NavigationPolicy(BrowserSettings{}, posix::DriveMap()).allows(QUrl::fromLocalFile(root + "/drives/D")))
        << "no drives mapped: no file is allowed";
}

} // namespace
} // namespace quorant::tests
