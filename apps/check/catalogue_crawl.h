#pragma once

#include "platform/posix/drive_map.h"
#include "platform/qt/browser/navigation_policy.h"

#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace quorant::check {

struct Section;

// How far a crawl goes: a catalogue larger than this is checked up to
// here, and the report says so.
struct CrawlBounds {
    int pages = 5000;
    std::chrono::milliseconds time = std::chrono::seconds(60);
};

// A page the crawl reached, with the heading the panel would show for it.
struct PageReached {
    QUrl url;
    QString address; // as the operator is told it: D:\Documentation\...
    std::string heading;
};

// Walks a machine's catalogue from its start page through every link,
// frame, picture, stylesheet, script and object its pages refer to, as
// the panel's browser would reach them: each address held to the panel's
// navigation policy, files named by the panel's address mapping. Reads
// HTML and CSS only; no script is run. Reports into out, per page: a
// missing title, references that do not resolve (with a letter-case near
// miss), anchors that name no element, references the policy refuses
// (with the setting that would allow them), documents shown inline or
// refused, and the catalogue's pages that nothing reaches.
class CatalogueCrawl {
public:
    CatalogueCrawl(const qt::NavigationPolicy& policy, posix::DriveMap drives, CrawlBounds bounds = {});

    std::vector<PageReached> crawl(const QUrl& start, Section& out) const;

private:
    struct State;

    const qt::NavigationPolicy& policy_;
    posix::DriveMap drives_;
    CrawlBounds bounds_;
};

// The name the panel's heading shows for a page: its title, or without one
// its file name.
std::string headingOf(const std::optional<std::string>& title, const QUrl& url);

} // namespace quorant::check
