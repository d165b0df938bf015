// quorant-screenwatch: tells when the X screen shows something, for timing
// programs that cannot say when they have drawn (a kiosk browser) the same
// way as those that can. It reads the screen of an Xvfb started with
// -fbdir, whose frame buffer is a file in XWD format, so that watching costs
// the X server nothing and a look at the screen takes well under a
// millisecond.
//
//   quorant-screenwatch [--every MS] [--timeout MS] [--tolerance PIXELS] FRAMEBUFFER STEP...
//
// The steps run in turn, each on the region last set (the whole screen at
// first); a step that waits prints the wall time it was reached at (seconds
// since the epoch, as bash's EPOCHREALTIME), one line each:
//
//   region X Y WIDTH HEIGHT   the part of the screen the next steps look at
//   settle FILE MS            wait until the region holds still for MS, then
//                             keep what it shows in FILE
//   same FILE                 wait until the region shows what FILE holds,
//                             but for at most PIXELS pixels (a cursor)
//   colour RRGGBB COUNT       wait until at least COUNT pixels of the region
//                             have that colour
//
// Exits with 1 when a step is not reached within the timeout (default
// 30,000 ms), 2 on wrong use. Looks every MS milliseconds (default 4).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

// The frame buffer file: an XWD header, a colour map, then the pixels.
class Screen {
public:
    bool open(const char* path)
    {
        const int fd = ::open(path, O_RDONLY);
        struct stat info {};
        if (fd < 0 || ::fstat(fd, &info) != 0 || info.st_size < 100) {
            if (fd >= 0)
                ::close(fd);
            return false;
        }
        size_ = static_cast<size_t>(info.st_size);
        void* mapped = ::mmap(nullptr, size_, PROT_READ, MAP_SHARED, fd, 0);
        ::close(fd);
        if (mapped == MAP_FAILED)
            return false;
        base_ = static_cast<const unsigned char*>(mapped);
        const uint32_t headerSize = field(0);
        width = static_cast<int>(field(4));
        height = static_cast<int>(field(5));
        const uint32_t bitsPerPixel = field(11);
        stride_ = field(12);
        const uint32_t colours = field(19);
        // Each colour of the map is 12 bytes.
        offset_ = headerSize + colours * 12;
        return bitsPerPixel == 32 && offset_ + size_t(stride_) * height <= size_;
    }

    // A pixel's colour as 0xRRGGBB (the 24-bit screen keeps it so in the
    // low bits of a 32-bit word of the machine's byte order).
    uint32_t at(int x, int y) const
    {
        uint32_t pixel;
        std::memcpy(&pixel, base_ + offset_ + size_t(y) * stride_ + size_t(x) * 4, 4);
        return pixel & 0xffffff;
    }

    std::vector<uint32_t> copy(const Rect& r) const
    {
        std::vector<uint32_t> pixels;
        pixels.reserve(size_t(r.width) * r.height);
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x)
                pixels.push_back(at(x, y));
        return pixels;
    }

    int width = 0, height = 0;

private:
    uint32_t field(int index) const
    {
        const unsigned char* p = base_ + index * 4;
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    }

    const unsigned char* base_ = nullptr;
    size_t size_ = 0;
    size_t offset_ = 0;
    uint32_t stride_ = 0;
};

double wallSeconds()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

struct Settings {
    std::chrono::milliseconds every{4};
    std::chrono::milliseconds timeout{30000};
    long tolerance = 0;
};

// Looks until the test holds; prints when it first did.
template <typename Test> bool waitFor(const Settings& settings, Test test)
{
    const auto deadline = Clock::now() + settings.timeout;
    for (;;) {
        const double now = wallSeconds();
        if (test()) {
            std::printf("%.6f\n", now);
            std::fflush(stdout);
            return true;
        }
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(settings.every);
    }
}

bool save(const char* path, const Rect& r, const std::vector<uint32_t>& pixels)
{
    std::ofstream out(path, std::ios::binary);
    out << r.width << ' ' << r.height << '\n';
    out.write(reinterpret_cast<const char*>(pixels.data()), std::streamsize(pixels.size() * 4));
    return bool(out);
}

bool load(const char* path, const Rect& r, std::vector<uint32_t>& pixels)
{
    std::ifstream in(path, std::ios::binary);
    int width = 0, height = 0;
    in >> width >> height;
    in.get();
    if (!in || width != r.width || height != r.height)
        return false;
    pixels.resize(size_t(width) * height);
    in.read(reinterpret_cast<char*>(pixels.data()), std::streamsize(pixels.size() * 4));
    return bool(in);
}

int usage()
{
    std::fprintf(stderr, "usage: quorant-screenwatch [--every MS] [--timeout MS] [--tolerance PIXELS] FRAMEBUFFER "
                         "{region X Y W H | settle FILE MS | same FILE | colour RRGGBB COUNT}...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    Settings settings;
    int at = 1;
    for (; at + 1 < argc && std::strncmp(argv[at], "--", 2) == 0; at += 2) {
        const long value = std::atol(argv[at + 1]);
        if (std::strcmp(argv[at], "--every") == 0)
            settings.every = std::chrono::milliseconds(value);
        else if (std::strcmp(argv[at], "--timeout") == 0)
            settings.timeout = std::chrono::milliseconds(value);
        else if (std::strcmp(argv[at], "--tolerance") == 0)
            settings.tolerance = value;
        else
            return usage();
    }
    if (at >= argc)
        return usage();
    Screen screen;
    if (!screen.open(argv[at])) {
        std::fprintf(stderr, "quorant-screenwatch: %s is not a 32-bit XWD frame buffer\n", argv[at]);
        return 2;
    }
    Rect region{0, 0, screen.width, screen.height};
    const auto left = [&](int count) { return at + count < argc; };
    for (++at; at < argc; ++at) {
        const std::string step = argv[at];
        bool reached = true;
        if (step == "region" && left(4)) {
            region = {std::atoi(argv[at + 1]), std::atoi(argv[at + 2]), std::atoi(argv[at + 3]),
                      std::atoi(argv[at + 4])};
            at += 4;
            if (region.x < 0 || region.y < 0 || region.width <= 0 || region.height <= 0 ||
                region.x + region.width > screen.width || region.y + region.height > screen.height)
                return usage();
        } else if (step == "settle" && left(2)) {
            const char* file = argv[at + 1];
            const auto still = std::chrono::milliseconds(std::atol(argv[at + 2]));
            at += 2;
            std::vector<uint32_t> last = screen.copy(region);
            auto since = Clock::now();
            reached = waitFor(settings, [&] {
                std::vector<uint32_t> now = screen.copy(region);
                if (now != last) {
                    last = std::move(now);
                    since = Clock::now();
                }
                return Clock::now() - since >= still;
            });
            if (reached && !save(file, region, last)) {
                std::fprintf(stderr, "quorant-screenwatch: cannot write %s\n", file);
                return 1;
            }
        } else if (step == "same" && left(1)) {
            std::vector<uint32_t> wanted;
            if (!load(argv[++at], region, wanted)) {
                std::fprintf(stderr, "quorant-screenwatch: %s holds no picture of the region\n", argv[at]);
                return 2;
            }
            reached = waitFor(settings, [&] {
                long differing = 0;
                size_t i = 0;
                for (int y = region.y; y < region.y + region.height; ++y)
                    for (int x = region.x; x < region.x + region.width; ++x)
                        differing += screen.at(x, y) != wanted[i++];
                return differing <= settings.tolerance;
            });
        } else if (step == "colour" && left(2)) {
            const uint32_t colour = uint32_t(std::strtoul(argv[at + 1], nullptr, 16));
            const long count = std::atol(argv[at + 2]);
            at += 2;
            reached = waitFor(settings, [&] {
                long found = 0;
                for (int y = region.y; y < region.y + region.height; ++y)
                    for (int x = region.x; x < region.x + region.width; ++x)
                        found += screen.at(x, y) == colour;
                return found >= count;
            });
        } else {
            return usage();
        }
        if (!reached) {
            std::fprintf(stderr, "quorant-screenwatch: %s not reached within %lld ms\n", step.c_str(),
                         static_cast<long long>(settings.timeout.count()));
            return 1;
        }
    }
    return 0;
}
