/*
 * Walks a catalogue breadth first from its start page, reading the files from disk and reporting
 * as it goes. One State serves one crawl: scanPage() takes a page from the queue and hands its
 * references to follow(), which judges each against the policy and the disk, queues linked and
 * framed pages through enqueuePage() and scans stylesheets on the spot. Pages are keyed by their
 * cleaned file path, so one is scanned once however its address was written. Wanted anchors wait
 * until the queue is done, because the page they name may be scanned after the link to it.
 */
#include "apps/check/catalogue_crawl.h"

#include "apps/check/html_scan.h"
#include "apps/check/near_miss.h"
#include "apps/check/report.h"
#include "platform/qt/browser/address_url.h"

#include <QDir>
#include <QFileInfo>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace quorant::check {

namespace fs = std::filesystem;

namespace {

// What lies at a reference's target; follow() goes past its file check for File alone.
enum class FileKind { Missing, Folder, File };

// In lower case, as suffixOf() gives them. A link or frame to such a file is queued and scanned,
// and reportOrphans() looks for these suffixes too. The start page is scanned whatever its suffix.
const std::set<QString> PageSuffixes = {QStringLiteral("html"), QStringLiteral("htm"), QStringLiteral("xhtml"),
                                        QStringLiteral("shtml")};
// What the engine shows by itself, besides pages and PDFs.
const std::set<QString> InlineSuffixes = {
    QStringLiteral("txt"),  QStringLiteral("xml"),  QStringLiteral("svg"),  QStringLiteral("png"),
    QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("gif"),  QStringLiteral("bmp"),
    QStringLiteral("webp"), QStringLiteral("ico"),  QStringLiteral("css"),  QStringLiteral("js"),
    QStringLiteral("json"), QStringLiteral("mp4"),  QStringLiteral("webm"), QStringLiteral("ogg")};

std::string utf8(const QString& text) { return text.toStdString(); }

// The bytes of a host file name are in the local 8-bit encoding, not necessarily UTF-8.
// reportOrphans() takes the same way back with fromLocal8Bit(), so that its paths match the keys
// in pages.
fs::path hostPath(const QString& file) { return fs::path(file.toLocal8Bit().toStdString()); }

// nullopt when the file cannot be read.
std::optional<std::string> readWhole(const QString& file)
{
    std::ifstream in(hostPath(file), std::ios::binary);
    std::ostringstream content;
    if (!in || !(content << in.rdbuf()))
        return std::nullopt;
    return content.str();
}

// A page's file as a key: the same file however its address was written.
QString fileOf(const QUrl& url) { return QDir::cleanPath(url.toLocalFile()); }

// The part after the last dot in lower case: "Index.HTM" gives "htm". A name without a dot gives
// "", which is in neither set above, so a link to it is reported as a document the browser cannot
// show.
QString suffixOf(const QString& file) { return QFileInfo(file).suffix().toLower(); }

// What the operator gets when a reference of this kind leads nowhere.
const char* whatFollows(ReferenceKind kind)
{
    switch (kind) {
    case ReferenceKind::Link: return "the panel shows \"Page not found\"";
    case ReferenceKind::Frame: return "the frame shows \"Page not found\"";
    case ReferenceKind::Picture: return "the picture is not shown";
    case ReferenceKind::Stylesheet: return "the page is drawn without it";
    case ReferenceKind::Script: return "the script does not run";
    case ReferenceKind::Object: return "it is not shown";
    case ReferenceKind::Other: return "it is not loaded";
    }
    return "";
}

// The setting that would let the policy allow a refused address, or why
// none does.
std::string settingToAllow(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ws") ||
        scheme == QLatin1String("wss"))
        return url.host().isEmpty()
                   ? "an address without a host is never allowed"
                   : "the browser setting allowedHosts would allow it with \"" + utf8(url.host()) + "\"";
    if (scheme == QLatin1String("file")) {
        if (!url.host().isEmpty() && url.host().toLower() != QLatin1String("localhost"))
            return "no setting allows a file on another machine";
        // Proposes the folder directly around the file: for /srv/docs/a/b.html it names
        // /srv/docs/a.
        return "it lies outside the mapped drives' folders; the browser setting allowedFolders would allow it with \"" +
               utf8(QFileInfo(url.toLocalFile()).path()) + "\"";
    }
    // A link written C:\pages\a.html reaches this point as C:/pages/a.html, which parses as an
    // address with the scheme "c". A scheme of one letter is therefore taken for a drive letter.
    if (scheme.size() == 1)
        return "a path with a drive letter is no address for the browser (it takes " + utf8(scheme) +
               ": for a scheme); link to the page by a relative path";
    return "no setting allows " + utf8(scheme) +
           ": addresses; only restrictNavigation off would hand them to the desktop";
}

} // namespace

std::string headingOf(const std::optional<std::string>& title, const QUrl& url)
{
    // An empty title counts as none, so both fall back to the file name.
    if (title && !title->empty())
        return *title;
    // An address that ends in a slash has no file name; the whole address stands in for it.
    const QString file = url.fileName();
    return utf8(file.isEmpty() ? url.toDisplayString() : file);
}

// What one crawl gathers. It keeps references to the crawl and to the section, so it must not
// outlive either; with the changing data here, crawl() itself can be const.
struct CatalogueCrawl::State {
    State(const CatalogueCrawl& owner, Section& findings) : crawl(owner), out(findings) {}

    const CatalogueCrawl& crawl;
    Section& out;
    std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();

    // Pages still to scan, without fragment and query. New ones go to the back, so pages near the
    // start page come first when a bound cuts the crawl short.
    std::deque<QUrl> queue;
    // A file is entered when it is queued, not when it is scanned, so pages that link to each
    // other are not queued again while they wait. reportOrphans() takes the same map as the list
    // of what was reached.
    std::map<QString, bool> pages; // by file: whether shown as a page of its own, not only in a frame
    // Pages without a title seen only in frames so far, by file: the heading
    // does not show them unless a link leads to them too.
    std::map<QString, std::string> untitledInFrames;
    // Entered before the sheet is scanned: follow() and scanStylesheet() call each other, and this
    // ends the recursion when sheets lead back to one another.
    std::set<QString> stylesheets;
    std::map<QString, std::set<std::string>> anchorsOf; // by file, for pages scanned
    // Remembers the answer per file, so that a file many pages refer to costs one look at the
    // disk.
    std::map<QString, FileKind> kinds;

    // An anchor some link asks for: the file it should be in, its decoded name, and for the report
    // the place of the link and the reference as written there.
    struct AnchorWanted {
        QString file;
        std::string anchor;
        std::string where;
        std::string written;
    };
    std::vector<AnchorWanted> anchorsWanted;
    // In the order scanned. Its size is what the page bound counts, so pages that could not be
    // read do not use the bound up.
    std::vector<PageReached> reached;

    QString address(const QUrl& url) const { return qt::addressForUrl(url, crawl.drives_); }
    std::string where(const QUrl& page, int line) const
    {
        return utf8(address(page)) + " line " + std::to_string(line);
    }

    FileKind kindOf(const QString& file)
    {
        const auto known = kinds.find(file);
        if (known != kinds.end())
            return known->second;
        std::error_code error;
        // status() follows symbolic links: a link to a page counts as a file, a dangling one as
        // missing. With the error argument it does not throw.
        const fs::file_status status = fs::status(hostPath(file), error);
        const FileKind kind = fs::is_directory(status) ? FileKind::Folder
                              : fs::exists(status)     ? FileKind::File
                                                       : FileKind::Missing;
        kinds.emplace(file, kind);
        return kind;
    }

    void enqueuePage(const QUrl& url, bool shownAsPage)
    {
        const QString file = fileOf(url);
        // emplace() leaves an entry that is already there as it was, so known->second still tells
        // how the page was met before.
        const auto [known, added] = pages.emplace(file, shownAsPage);
        if (added) {
            QUrl page = url;
            page.setFragment(QString());
            page.setQuery(QString());
            queue.push_back(page);
        } else if (shownAsPage && !known->second) {
            // Met in a frame before and now by a link, so the heading will show it. If it was
            // scanned already, the finding held back in untitledInFrames is due now; if it still
            // waits in the queue there is none, and scanPage() will see the changed flag.
            known->second = true;
            if (const auto untitled = untitledInFrames.find(file); untitled != untitledInFrames.end()) {
                out.warning("page-no-title", untitled->second);
                untitledInFrames.erase(untitled);
            }
        }
    }

    void missing(const Reference& reference, const QUrl& target, const std::string& at)
    {
        const QString file = fileOf(target);
        std::string text = at + ": the " + referenceKindName(reference.kind) + " \"" + reference.value +
                           "\" leads to " + utf8(address(target)) + ", which does not exist";
        const std::optional<fs::path> near = caseNearMiss(fs::absolute(hostPath(file)));
        if (near)
            text += ", but " + near->filename().string() +
                    " differs from it only in letter case, which counts on this system";
        out.warning(near ? "reference-case" : "reference-missing", text + "; " + whatFollows(reference.kind));
    }

    // Resolves a reference against base but reports it at page, the document it stands in. The set
    // said belongs to one scan of that document and holds two kinds of entries: references as
    // written, and the paths of targets that are no files.
    void follow(const Reference& reference, const QUrl& base, const QUrl& page, std::set<std::string>& said)
    {
        const std::string at = where(page, reference.line);
        if (!said.insert(reference.value).second)
            return; // the same reference again on this page: said once
        // The engine reads a backslash in a file or web address as a slash,
        // as editors on the panel's original platform write them.
        QString written = QString::fromStdString(reference.value);
        // In script text and data a backslash can be part of the content, so these two are left as
        // written.
        if (!written.startsWith(QLatin1String("javascript:"), Qt::CaseInsensitive) &&
            !written.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
            written.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // Stays on the same page, so there is no address to judge. A lone "#" names no anchor and
        // is passed over.
        if (written.startsWith(QLatin1Char('#'))) {
            if (reference.kind == ReferenceKind::Link && written.size() > 1)
                anchorsWanted.push_back(AnchorWanted{
                    fileOf(page), utf8(QUrl::fromPercentEncoding(written.mid(1).toUtf8())), at, reference.value});
            return;
        }
        // Tolerant parsing accepts what hand-written pages contain, such as a space in a file
        // name.
        const QUrl target = base.resolved(QUrl(written, QUrl::TolerantMode));
        const QString scheme = target.scheme().toLower();
        // Run as scripts or carried in the page itself: nothing to reach.
        if (scheme == QLatin1String("javascript") || scheme == QLatin1String("data") ||
            scheme == QLatin1String("blob") || scheme == QLatin1String("about"))
            return;
        // Pages the operator goes to, and frames, are navigations; the rest
        // are the page's own requests.
        const bool navigation = reference.kind == ReferenceKind::Link || reference.kind == ReferenceKind::Frame;
        if (navigation ? !crawl.policy_.allows(target) : !crawl.policy_.allowsRequest(target)) {
            out.warning("reference-refused", at + ": the " + std::string(referenceKindName(reference.kind)) + " \"" +
                                                 reference.value + "\" leads to " + utf8(address(target)) +
                                                 ", which the panel's navigation policy refuses (a notice instead): " +
                                                 settingToAllow(target));
            return;
        }
        if (!target.isLocalFile())
            return; // a web page of an allowed host: not fetched
        const QString file = fileOf(target);
        // Links to places of one missing page are said once a page.
        const FileKind kind = kindOf(file);
        // "gone.html#a" and "gone.html#b" differ as references and both pass the first check, but
        // share this path, so the second one ends here.
        if (kind != FileKind::File && !said.insert(utf8(file)).second)
            return;
        switch (kind) {
        case FileKind::Missing: missing(reference, target, at); return;
        case FileKind::Folder:
            out.warning("reference-folder", at + ": the " + std::string(referenceKindName(reference.kind)) + " \"" +
                                                reference.value + "\" leads to the folder " + utf8(address(target)) +
                                                "; " + whatFollows(reference.kind));
            return;
        case FileKind::File: break;
        }
        const QString suffix = suffixOf(file);
        // Told by the kind of reference, not by the suffix, and before the navigation check, since
        // a stylesheet is a request of the page and would end there unscanned.
        if (reference.kind == ReferenceKind::Stylesheet) {
            if (stylesheets.insert(file).second)
                scanStylesheet(target);
            return;
        }
        // For pictures, scripts and the like it is enough that the file exists; their content is
        // not looked into.
        if (!navigation)
            return;
        if (PageSuffixes.contains(suffix)) {
            enqueuePage(target, reference.kind == ReferenceKind::Link);
            // Fully decoded, because it is compared as text with the anchors found in the page.
            // The wish is noted even when the page was queued or scanned before.
            if (!target.fragment().isEmpty())
                anchorsWanted.push_back(
                    AnchorWanted{file, utf8(target.fragment(QUrl::FullyDecoded)), at, reference.value});
        } else if (suffix == QLatin1String("pdf")) {
            out.note("document-inline", at + ": \"" + reference.value +
                                            "\" is a PDF document, which the panel shows "
                                            "inline in the engine's PDF viewer");
        } else if (!InlineSuffixes.contains(suffix)) {
            out.warning("document-refused", at + ": \"" + reference.value +
                                                "\" is a document the browser cannot show, so the panel refuses it "
                                                "with \"This document cannot be shown on this panel\"");
        }
    }

    void unreadable(const QUrl& url)
    {
        out.warning("page-unreadable", utf8(address(url)) + " cannot be read, so the panel shows an error page in "
                                                            "its place");
    }

    // A sheet's references count from the sheet's own folder, not from that of the page using it,
    // so the sheet serves as both base and place of the finding.
    void scanStylesheet(const QUrl& sheet)
    {
        std::set<std::string> said;
        const std::optional<std::string> text = readWhole(fileOf(sheet));
        if (!text) {
            unreadable(sheet);
            return;
        }
        for (const Reference& reference : scanCss(*text))
            follow(reference, sheet, sheet, said);
    }

    void scanPage(const QUrl& url)
    {
        const QString file = fileOf(url);
        const std::optional<std::string> text = readWhole(file);
        if (!text) {
            // The page then enters neither reached nor anchorsOf, so links to places in it bring
            // no anchor findings on top of this one.
            unreadable(url);
            return;
        }
        const HtmlPage page = scanHtml(*text);
        anchorsOf[file] = page.anchors;
        const std::string heading = headingOf(page.title, url);
        reached.push_back(PageReached{url, address(url), heading});
        if (!page.title || page.title->empty()) {
            std::string finding = utf8(address(url)) + (page.title ? " has an empty" : " has no") +
                                  " <title>, so the heading shows its file name \"" + heading + "\" instead of a name";
            // The entry is there, since pages come here only through enqueuePage(). While only
            // frames have led to the page the finding is kept back; enqueuePage() reports it if a
            // link follows.
            if (pages.at(file))
                out.warning("page-no-title", std::move(finding));
            else
                untitledInFrames.emplace(file, std::move(finding));
        }
        // The page's base may itself be relative, so it is resolved against the page's address
        // first.
        const QUrl base = page.base ? url.resolved(QUrl(QString::fromStdString(*page.base))) : url;
        std::set<std::string> said;
        for (const Reference& reference : page.references)
            follow(reference, base, url, said);
    }

    void checkAnchors()
    {
        for (const AnchorWanted& wanted : anchorsWanted) {
            // A page that was not scanned, being unreadable or beyond the bounds, has no entry and
            // is not judged.
            const auto anchors = anchorsOf.find(wanted.file);
            // "#top" scrolls to the top of any page.
            if (anchors == anchorsOf.end() || anchors->second.contains(wanted.anchor) || wanted.anchor == "top")
                continue;
            out.warning("anchor-missing", wanted.where + ": \"" + wanted.written + "\" names no element of " +
                                              utf8(address(QUrl::fromLocalFile(wanted.file))) + " (no id or name \"" +
                                              wanted.anchor + "\"), so the page opens at its top");
        }
    }

    // The pages below the start page's folder that no page reaches.
    void reportOrphans(const QUrl& start)
    {
        const fs::path folder = hostPath(QFileInfo(fileOf(start)).path());
        std::error_code error;
        std::vector<fs::path> orphans;
        int looked = 0;
        // Counts entries of every kind, folders and pictures included, so the walk ends after four
        // times the page bound: 20000 entries for the default of 5000.
        for (auto entry =
                 fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
             entry != fs::recursive_directory_iterator() && looked < crawl.bounds_.pages * 4;
             entry.increment(error), ++looked) {
            if (error)
                break;
            // Cleaned like the keys fileOf() makes; otherwise a page that was reached could look
            // like an orphan.
            const QString file = QDir::cleanPath(QString::fromLocal8Bit(entry->path().string()));
            if (entry->is_regular_file(error) && PageSuffixes.contains(suffixOf(file)) && !pages.contains(file))
                orphans.push_back(entry->path());
        }
        // A directory is walked in no particular order; sorting gives the same report each time.
        std::sort(orphans.begin(), orphans.end());
        for (const fs::path& orphan : orphans)
            out.note("page-orphan", utf8(address(QUrl::fromLocalFile(QString::fromLocal8Bit(orphan.string())))) +
                                        " is reached from no page of the start page's catalogue");
    }
};

// The policy is kept by reference and must outlive this object; the drive map is its own.
CatalogueCrawl::CatalogueCrawl(const qt::NavigationPolicy& policy, posix::DriveMap drives, CrawlBounds bounds)
    : policy_(policy), drives_(std::move(drives)), bounds_(bounds)
{
}

std::vector<PageReached> CatalogueCrawl::crawl(const QUrl& start, Section& out) const
{
    State state(*this, out);
    state.enqueuePage(start, true);
    bool bounded = false;
    while (!state.queue.empty()) {
        // Looked at only while pages wait: a catalogue of exactly 5000 pages ends with an empty
        // queue and counts as complete, while one more page makes it bounded. The time is checked
        // between pages, so the page being scanned is finished first.
        if (static_cast<int>(state.reached.size()) >= bounds_.pages ||
            std::chrono::steady_clock::now() - state.began > bounds_.time) {
            bounded = true;
            break;
        }
        const QUrl next = state.queue.front();
        state.queue.pop_front();
        state.scanPage(next);
    }
    state.checkAnchors();
    // After a bounded crawl, pages not yet visited would pass for orphans, so these are sought
    // only after a complete one. They are not sought either when nothing was reached, as with an
    // unreadable start page, since every other page would be listed.
    if (bounded)
        out.warning("crawl-bounded", "the crawl stopped after " + std::to_string(state.reached.size()) +
                                         " pages (at most " + std::to_string(bounds_.pages) + " pages and " +
                                         std::to_string(bounds_.time.count() / 1000) +
                                         " s); the pages beyond were not checked");
    else if (!state.reached.empty())
        state.reportOrphans(start);
    // A member of a local object is not moved on return by itself; without the move the whole list
    // would be copied.
    return std::move(state.reached);
}

} // namespace quorant::check
