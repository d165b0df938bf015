#include "platform/qt/navigation_policy.h"
#include "testing/harness/scratch_folder.h"

#include <gtest/gtest.h>

namespace quorant::tests {
namespace {

TEST(NavigationPolicyTest, AddressesInsideAndOutsideTheDrivesAndTheAllowedHosts)
{
    harness::ScratchFolder scratch;
    const std::filesystem::path drive = scratch.folder("drives/D");
    scratch.write("drives/D/Documentation/Start.html", "start");
    scratch.write("elsewhere/secret.html", "secret");
    scratch.folder("extra");
    std::filesystem::create_directory_symlink(scratch.path() / "elsewhere", drive / "Documentation/out");
    std::filesystem::create_directory_symlink(drive / "Documentation", scratch.path() / "linked");
    const QString root = QString::fromStdString(scratch.path().string());

    BrowserSettings settings;
    settings.setAllowedFolders({root + QStringLiteral("/extra")});
    settings.setAllowedHosts({QStringLiteral("Docs.Example.com"), QStringLiteral("10.0.0.5:8080")});
    const qt::NavigationPolicy policy(settings, {root + QStringLiteral("/drives/D")});
    const qt::NavigationPolicy linkedDrive(settings, {root + QStringLiteral("/linked")});

    const struct {
        QString address;
        bool allowed;
    } cases[] = {
        {QUrl::fromLocalFile(root + "/drives/D/Documentation/Start.html").toString(), true},
        {QUrl::fromLocalFile(root + "/drives/D/Documentation/not-yet.html").toString(), true},
        {QUrl::fromLocalFile(root + "/drives/D/new/folder/page.html").toString(), true},
        {QUrl::fromLocalFile(root + "/drives/D").toString(), true},
        {QUrl::fromLocalFile(root + "/drives/DD/page.html").toString(), false},
        {QUrl::fromLocalFile(root + "/drives/D/Documentation/out/secret.html").toString(), false},
        {QUrl::fromLocalFile(root + "/elsewhere/secret.html").toString(), false},
        {QUrl::fromLocalFile(root + "/extra/page.html").toString(), true},
        {"file://" + root + "/drives/D/../../elsewhere/secret.html", false},
        {"file://" + root + "/drives/D/Documentation/%2E%2E/%2E%2E/%2E%2E/elsewhere/secret.html", false},
        {QStringLiteral("file:///etc/passwd"), false},
        {QStringLiteral("file:///"), false},
        {"file://server" + root + "/drives/D/Documentation/Start.html", false},
        {"file://localhost" + root + "/drives/D/Documentation/Start.html", true},
        {QStringLiteral("http://docs.example.com/manual.html"), true},
        {QStringLiteral("https://DOCS.example.com:8443/manual.html"), true},
        {QStringLiteral("http://docs.example.com.evil.net/"), false},
        {QStringLiteral("http://user@evil.net/?docs.example.com"), false},
        {QStringLiteral("http://10.0.0.5:8080/"), true},
        {QStringLiteral("http://10.0.0.5/"), false},
        {QStringLiteral("ftp://docs.example.com/"), false},
        {QStringLiteral("mailto:service@example.com"), false},
        {QStringLiteral("ssh://root@10.0.0.5"), false},
        {QStringLiteral("tel:+49301234"), false},
        {QStringLiteral("javascript:alert(1)"), false},
        {QStringLiteral("data:text/html,<h1>x</h1>"), false},
        {QStringLiteral("about:blank"), true},
        {QStringLiteral("about:srcdoc"), true},
        {QStringLiteral("about:config"), false},
        {QStringLiteral("chrome://settings"), false},
        {QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        EXPECT_EQ(policy.allows(QUrl(c.address)), c.allowed);
        EXPECT_TRUE(qt::NavigationPolicy().allows(QUrl(c.address))) << "a policy that is off allows all";
    }
    // A drive folder reached through a link counts by where it leads.
    EXPECT_TRUE(linkedDrive.allows(QUrl::fromLocalFile(root + "/drives/D/Documentation/Start.html")));
    EXPECT_TRUE(linkedDrive.allows(QUrl::fromLocalFile(root + "/linked/Start.html")));
    EXPECT_FALSE(linkedDrive.allows(QUrl::fromLocalFile(root + "/drives/D/other.html")));

    BrowserSettings off;
    off.setRestrictNavigation(false);
    EXPECT_TRUE(qt::NavigationPolicy(off, {}).allows(QUrl(QStringLiteral("mailto:x@example.com"))));
    EXPECT_FALSE(qt::NavigationPolicy(BrowserSettings{}, {}).allows(QUrl::fromLocalFile(root + "/drives/D")))
        << "no drives mapped: no file is allowed";
}

} // namespace
} // namespace quorant::tests
