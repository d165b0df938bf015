// quorant-clickwatch X Y WIDTH HEIGHT CLICK_X CLICK_Y QUIET_MS: grabs that
// part of the X screen, clicks the left mouse button at (CLICK_X, CLICK_Y)
// as the X server's own input (XTest), then grabs the part again and again,
// as fast as the server answers (shared memory), until it has not changed
// for QUIET_MS. Prints, in milliseconds from the click:
//
//   screen: changed-ms=T settled-ms=T changes=N
//
// changed-ms: the first grab of which a fifth or more of the pixels differ
// from before the click (another page shown, even in part); settled-ms: the
// last change, from which on the part stayed as it is. Both -1 when
// nothing changed.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double GiveUpMilliseconds = 30000;
constexpr double ChangedShare = 0.2;

double millisecondsSince(Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// A grab of the part through a shared memory segment of the X server's.
class Grab {
public:
    Grab(Display* display, int x, int y, int width, int height) : display_(display), x_(x), y_(y)
    {
        const int screen = DefaultScreen(display);
        image_ = XShmCreateImage(display, DefaultVisual(display, screen),
                                 static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap, nullptr, &segment_,
                                 static_cast<unsigned>(width), static_cast<unsigned>(height));
        if (!image_)
            return;
        segment_.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image_->bytes_per_line) * static_cast<size_t>(height),
                                IPC_CREAT | 0600);
        segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
        segment_.readOnly = False;
        attached_ = segment_.shmid >= 0 && XShmAttach(display, &segment_);
        // Removed once both sides have let go of it, so never left behind.
        shmctl(segment_.shmid, IPC_RMID, nullptr);
    }
    ~Grab()
    {
        if (attached_)
            XShmDetach(display_, &segment_);
        if (image_) {
            shmdt(segment_.shmaddr);
            image_->data = nullptr;
            XDestroyImage(image_);
        }
    }
    Grab(const Grab&) = delete;
    Grab& operator=(const Grab&) = delete;

    bool ok() const { return attached_; }
    // The part now, its pixels without the unused byte.
    void take(std::vector<std::uint32_t>& pixels)
    {
        XShmGetImage(display_, DefaultRootWindow(display_), image_, x_, y_, AllPlanes);
        pixels.resize(static_cast<size_t>(image_->width) * static_cast<size_t>(image_->height));
        for (int row = 0; row < image_->height; ++row) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(image_->data + row * image_->bytes_per_line);
            for (int column = 0; column < image_->width; ++column)
                pixels[static_cast<size_t>(row * image_->width + column)] = line[column] & 0xffffffu;
        }
    }

private:
    Display* display_;
    int x_, y_;
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
    bool attached_ = false;
};

double shareChanged(const std::vector<std::uint32_t>& before, const std::vector<std::uint32_t>& now)
{
    size_t changed = 0;
    for (size_t i = 0; i < now.size(); ++i)
        changed += before[i] != now[i];
    return static_cast<double>(changed) / static_cast<double>(now.size());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 8) {
        std::fprintf(stderr, "usage: quorant-clickwatch X Y WIDTH HEIGHT CLICK_X CLICK_Y QUIET_MS\n");
        return 2;
    }
    int value[7];
    for (int i = 0; i < 7; ++i)
        value[i] = std::atoi(argv[i + 1]);
    const double quiet = value[6];
    Display* display = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!display || !XShmQueryExtension(display) || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "quorant-clickwatch: no X display with the shared memory and input test extensions\n");
        return 1;
    }
    {
        Grab grab(display, value[0], value[1], value[2], value[3]);
        if (value[2] <= 0 || value[3] <= 0 || !grab.ok()) {
            std::fprintf(stderr, "quorant-clickwatch: cannot grab %dx%d+%d+%d\n", value[2], value[3], value[0],
                         value[1]);
            return 1;
        }
        // The pointer goes there first, as a finger's would, and the part
        // is taken once it is there.
        XTestFakeMotionEvent(display, DefaultScreen(display), value[4], value[5], CurrentTime);
        XSync(display, False);
        std::vector<std::uint32_t> before, last, now;
        grab.take(before);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XSync(display, False);
        const Clock::time_point clicked = Clock::now();

        last = before;
        double changedAt = -1, lastChangeAt = -1;
        int changes = 0;
        for (;;) {
            grab.take(now);
            const double at = millisecondsSince(clicked);
            if (now != last) {
                ++changes;
                lastChangeAt = at;
                if (changedAt < 0 && shareChanged(before, now) >= ChangedShare)
                    changedAt = at;
                last.swap(now);
            } else if (at - (lastChangeAt < 0 ? 0 : lastChangeAt) >= quiet || at >= GiveUpMilliseconds) {
                break;
            }
        }
        std::printf("screen: changed-ms=%.1f settled-ms=%.1f changes=%d\n", changedAt, lastChangeAt, changes);
    }
    XCloseDisplay(display);
    return 0;
}
