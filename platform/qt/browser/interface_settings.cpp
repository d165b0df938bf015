// The interface's browser and recovery settings: plain data behind their
// shared private pointers.
#include <quorant/browser_settings.h>
#include <quorant/recovery_settings.h>

#include <QSharedData>

namespace quorant {

// Holds the browser's defaults in one object; QSharedData carries the reference count, so copies
// of BrowserSettings share it instead of duplicating the lists.
class BrowserSettingsData : public QSharedData {
public:
    // While false, NavigationPolicy allows every address, and the two lists below have no effect
    // on it.
    bool restrictNavigation = true;
    // Added to the mapped drives' host folders; NavigationPolicy skips empty entries and resolves
    // links in the rest.
    QStringList allowedFolders;
    // An entry is a host or host:port, matched without regard to case: server admits every port,
    // server:8080 only that one. With navigation restricted, a non-empty list also stops the
    // engine from refusing local pages' remote requests by itself.
    QStringList allowedHosts;
    bool contextMenu = false;
    // Picks both the scrollbar script and the width given to TouchScroll, so the two agree.
    bool wideScrollbars = true;
    double zoomFactor = 1.0;
    bool keepPageOnShow = false;
};

BrowserSettings::BrowserSettings() : d_(new BrowserSettingsData) {}
// Defaulted here and not in the header, because the shared pointer needs the complete data class
// to copy or delete it.
BrowserSettings::BrowserSettings(const BrowserSettings& other) = default;
BrowserSettings& BrowserSettings::operator=(const BrowserSettings& other) = default;
// The source gives up its data, so afterwards it may only be assigned to or destroyed.
BrowserSettings::BrowserSettings(BrowserSettings&& other) noexcept = default;
BrowserSettings& BrowserSettings::operator=(BrowserSettings&& other) noexcept = default;
BrowserSettings::~BrowserSettings() = default;

bool BrowserSettings::restrictNavigation() const { return d_->restrictNavigation; }
// NavigationPolicy copies this when it is built, so a later change needs setUpBrowser again to
// reach a view.
void BrowserSettings::setRestrictNavigation(bool restricted) { d_->restrictNavigation = restricted; }
// Returns a copy: edits to it reach the settings only through setAllowedFolders, which replaces
// the whole list.
QStringList BrowserSettings::allowedFolders() const { return d_->allowedFolders; }
void BrowserSettings::setAllowedFolders(const QStringList& folders) { d_->allowedFolders = folders; }
QStringList BrowserSettings::allowedHosts() const { return d_->allowedHosts; }
void BrowserSettings::setAllowedHosts(const QStringList& hosts) { d_->allowedHosts = hosts; }
bool BrowserSettings::contextMenu() const { return d_->contextMenu; }
void BrowserSettings::setContextMenu(bool shown) { d_->contextMenu = shown; }
bool BrowserSettings::wideScrollbars() const { return d_->wideScrollbars; }
void BrowserSettings::setWideScrollbars(bool wide) { d_->wideScrollbars = wide; }
double BrowserSettings::zoomFactor() const { return d_->zoomFactor; }
void BrowserSettings::setZoomFactor(double factor) { d_->zoomFactor = factor; }
bool BrowserSettings::keepPageOnShow() const { return d_->keepPageOnShow; }
void BrowserSettings::setKeepPageOnShow(bool keep) { d_->keepPageOnShow = keep; }

// Times are in milliseconds, so the default restart window of 120000 is two minutes; restartLimit
// is a plain count.
class RecoverySettingsData : public QSharedData {
public:
    std::chrono::milliseconds loadTimeout{30000};
    std::chrono::milliseconds pingInterval{2000};
    std::chrono::milliseconds pingDeadline{10000};
    std::chrono::milliseconds firstBackOff{1000};
    std::chrono::milliseconds maxBackOff{16000};
    std::chrono::milliseconds restartWindow{120000};
    int restartLimit = 5;
    std::chrono::milliseconds fileProbeDeadline{1500};
};

RecoverySettings::RecoverySettings() : d_(new RecoverySettingsData) {}
RecoverySettings::RecoverySettings(const RecoverySettings& other) = default;
RecoverySettings& RecoverySettings::operator=(const RecoverySettings& other) = default;
RecoverySettings::RecoverySettings(RecoverySettings&& other) noexcept = default;
RecoverySettings& RecoverySettings::operator=(RecoverySettings&& other) noexcept = default;
RecoverySettings::~RecoverySettings() = default;

using std::chrono::milliseconds;

milliseconds RecoverySettings::loadTimeout() const { return d_->loadTimeout; }
// A coarser duration converts by itself, so std::chrono::seconds(20) is stored as 20000; a bare
// number does not compile.
void RecoverySettings::setLoadTimeout(milliseconds timeout) { d_->loadTimeout = timeout; }
milliseconds RecoverySettings::pingInterval() const { return d_->pingInterval; }
void RecoverySettings::setPingInterval(milliseconds interval) { d_->pingInterval = interval; }
milliseconds RecoverySettings::pingDeadline() const { return d_->pingDeadline; }
void RecoverySettings::setPingDeadline(milliseconds deadline) { d_->pingDeadline = deadline; }
milliseconds RecoverySettings::firstBackOff() const { return d_->firstBackOff; }
// Stored on its own: no setter here compares the first back-off with the largest.
void RecoverySettings::setFirstBackOff(milliseconds backOff) { d_->firstBackOff = backOff; }
milliseconds RecoverySettings::maxBackOff() const { return d_->maxBackOff; }
void RecoverySettings::setMaxBackOff(milliseconds backOff) { d_->maxBackOff = backOff; }
milliseconds RecoverySettings::restartWindow() const { return d_->restartWindow; }
void RecoverySettings::setRestartWindow(milliseconds window) { d_->restartWindow = window; }
int RecoverySettings::restartLimit() const { return d_->restartLimit; }
void RecoverySettings::setRestartLimit(int limit) { d_->restartLimit = limit; }
milliseconds RecoverySettings::fileProbeDeadline() const { return d_->fileProbeDeadline; }
void RecoverySettings::setFileProbeDeadline(milliseconds deadline) { d_->fileProbeDeadline = deadline; }

} // namespace quorant
