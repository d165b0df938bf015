/*
 * Feeds short HTML and CSS texts to scanHtml and scanCss and checks what they collect: references
 * with kind, value and line, and for a page its title and anchors. No file is read, so a reference
 * need not lead anywhere. The HTML tests flatten the references through referencesOf and compare
 * whole lists, so an extra, missing or reordered reference fails as well as a wrong one.
 */
#include "apps/check/html_scan.h"

#include <gtest/gtest.h>

namespace quorant::check {
namespace {

struct Scanned {
    std::string kind;
    std::string value;
    int line;
    bool operator==(const Scanned&) const = default;
};

std::vector<Scanned> referencesOf(const HtmlPage& page)
{
    std::vector<Scanned> out;
    for (const Reference& r : page.references)
        out.push_back(Scanned{referenceKindName(r.kind), r.value, r.line});
    return out;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Scanned;
// a failed comparison then prints lines such as "link x.html @12".
void PrintTo(const Scanned& s, std::ostream* out) { *out << s.kind << " " << s.value << " @" << s.line; }

TEST(HtmlScan, FindsWhatTheEngineWouldReachAndNothingInCommentsOrScripts)
{
    const HtmlPage page = scanHtml("<!DOCTYPE html>\n"
                                   "<HTML><HEAD><TITLE>\n  PX-400 &ndash; Parts &amp; more\n</TITLE>\n"
                                   "<LINK REL=Stylesheet HREF=catalogue.css><link rel=\"icon\" href='i.ico'>\n"
                                   "<style>body { background: url(\"paper.png\") } @import 'more.css';</style>\n"
                                   "<!-- <a href=\"commented.html\"> -->\n"
                                   "<script>document.write('<a href=\"scripted.html\">');</script>\n"
                                   "<script src=\"app.js\"></script></HEAD>\n"
                                   "<body><a href=\"group-10.html#pos-1\" id=\"top-link\">x</a><a name=\"end\"></a>\n"
                                   "<img src=\"a b.png\" style=\"background:url(dot.gif)\"><iframe src=\"f.html\">\n"
                                   "<object data=\"m.pdf\"></object><a href=\"\">empty</a><area href=\"x.html\">\n"
                                   "<input type=image src=\"go.png\"><input type=text src=\"no.png\">\n");
    ASSERT_TRUE(page.title);
    // The entities are decoded and the line breaks and blanks around the title are dropped.
    EXPECT_EQ(*page.title, "PX-400 \u2013 Parts & more");
    EXPECT_EQ(page.anchors, (std::set<std::string>{"top-link", "end"}));
    // In document order, with the fragment kept in "group-10.html#pos-1". The empty href, the text
    // input's src and the links inside the comment and the script must yield nothing.
    const std::vector<Scanned> expected = {
        {"stylesheet", "catalogue.css", 5},
        {"reference", "i.ico", 5},
        {"picture", "paper.png", 6},
        {"stylesheet", "more.css", 6},
        {"script", "app.js", 9},
        {"link", "group-10.html#pos-1", 10},
        {"picture", "a b.png", 11},
        {"picture", "dot.gif", 11},
        {"frame", "f.html", 11},
        {"object", "m.pdf", 12},
        {"link", "x.html", 12},
        {"picture", "go.png", 13},
    };
    EXPECT_EQ(referencesOf(page), expected);
}

TEST(HtmlScan, FollowsAPageThatSendsTheBrowserOn)
{
    const HtmlPage page =
        scanHtml("<meta http-equiv=\"Refresh\" content=\"0; URL='Vorda_Data/html/StartETK.html'\">\n"
                 "<meta http-equiv=\"refresh\" content=\"30\"><meta name=\"url=x\" content=\"url=y.html\">");
    // Only the first meta counts: its delay and inner quotes are stripped. The second has a delay
    // but no target, and the third is no refresh, though its content looks like one.
    const std::vector<Scanned> expected = {{"link", "Vorda_Data/html/StartETK.html", 1}};
    EXPECT_EQ(referencesOf(page), expected);
}

TEST(HtmlScan, TellsAMissingTitleFromAnEmptyOne)
{
    EXPECT_FALSE(scanHtml("<html><body>no title</body></html>").title);
    const HtmlPage empty = scanHtml("<title> </title>");
    ASSERT_TRUE(empty.title);
    EXPECT_EQ(*empty.title, "");
}

TEST(HtmlScan, ReadsImportsAndPicturesOfAStylesheetButNotItsComments)
{
    const std::vector<Reference> found =
        scanCss("@import url(base.css);\n/* url(old.png) */\n.a { background: URL( 'new.png' ) }\n", 1);
    // Stops the test before the indexing below if the count is wrong, as it would be if the
    // commented url(old.png) were taken.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].kind, ReferenceKind::Stylesheet);
    EXPECT_EQ(found[0].value, "base.css");
    EXPECT_EQ(found[1].kind, ReferenceKind::Picture);
    EXPECT_EQ(found[1].value, "new.png");
    EXPECT_EQ(found[1].line, 3);
}

} // namespace
} // namespace quorant::check
