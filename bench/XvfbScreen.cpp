/*
 * Maps Xvfb's framebuffer file (XWD format) read-only and shared, then reads its big-endian header
 * to find the size, row stride, byte order and the pixels past the header and colour map. sample
 * hashes and averages the pixels of a rect. The object owns the mapping: a move hands it over, and
 * the destructor unmaps it.
 */
#include "bench/XvfbScreen.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace tidewell::bench {

namespace {

// The XWD file header: 25 big-endian 32-bit fields, the window name after.
enum Field {
  headerSize = 0,
  pixmapWidth = 4,
  pixmapHeight = 5,
  byteOrder = 7,
  bitsPerPixel = 11,
  bytesPerLine = 12,
  colourCount = 19,
  fieldCount = 25,
};
constexpr size_t kColourEntryBytes = 12;

// Reads header field index as a big-endian 32-bit word at byte 4 * index.
uint32_t field(const unsigned char* header, int index) {
  const unsigned char* p = header + 4 * index;
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

}  // namespace

std::optional<XvfbScreen> XvfbScreen::open(const std::string& fbdir) {
  const std::string file = fbdir + "/Xvfb_screen0";
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  // The file must be larger than the 25 header fields (100 bytes) before it is mapped. The
  // descriptor can be closed right after, because the mapping outlives it.
  void* map = fstat(fd, &st) == 0 && size_t(st.st_size) > 4 * fieldCount
                  ? mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_SHARED, fd, 0)
                  : MAP_FAILED;
  ::close(fd);
  if (map == MAP_FAILED) return std::nullopt;
  XvfbScreen screen;
  screen.map_ = static_cast<const unsigned char*>(map);
  screen.mapSize_ = size_t(st.st_size);
  const unsigned char* header = screen.map_;
  // Pixels start after the header (the window name included in headerSize) and 12 bytes per colour
  // entry; 256 colours add 3072 bytes.
  const size_t offset = field(header, headerSize) + kColourEntryBytes * field(header, colourCount);
  screen.width_ = int(field(header, pixmapWidth));
  screen.height_ = int(field(header, pixmapHeight));
  screen.bytesPerLine_ = int(field(header, bytesPerLine));
  screen.bigEndian_ = field(header, byteOrder) != 0;
  screen.pixels_ = screen.map_ + offset;
  // Returning nullopt here destroys screen, which unmaps the file. Only 32 bits per pixel with
  // every row inside the file is accepted.
  if (field(header, bitsPerPixel) != 32 ||
      offset + size_t(screen.bytesPerLine_) * size_t(screen.height_) > screen.mapSize_)
    return std::nullopt;
  return screen;
}

XvfbScreen::XvfbScreen(XvfbScreen&& other) noexcept
    : map_(other.map_),
      mapSize_(other.mapSize_),
      pixels_(other.pixels_),
      width_(other.width_),
      height_(other.height_),
      bytesPerLine_(other.bytesPerLine_),
      bigEndian_(other.bigEndian_) {
  // Clearing map_ keeps the moved-from object's destructor from unmapping.
  other.map_ = nullptr;
}

XvfbScreen::~XvfbScreen() {
  if (map_) munmap(const_cast<unsigned char*>(map_), mapSize_);
}

ScreenSample XvfbScreen::sample(ScreenRect rect) const {
  // The rect is cut to the screen; x -10 with width 30 covers columns 0 to 19, and a rect wholly
  // off screen covers none.
  const int x0 = std::clamp(rect.x, 0, width_), x1 = std::clamp(rect.x + rect.width, 0, width_);
  const int y0 = std::clamp(rect.y, 0, height_), y1 = std::clamp(rect.y + rect.height, 0, height_);
  ScreenSample out;
  uint64_t hash = 1469598103934665603ull;  // FNV-1a over the pixels
  double sum = 0;
  for (int y = y0; y < y1; ++y) {
    const unsigned char* row = pixels_ + size_t(y) * size_t(bytesPerLine_);
    for (int x = x0; x < x1; ++x) {
      const unsigned char* p = row + 4 * x;
      // Blue, green, red in memory order on a little-endian server.
      const int r = bigEndian_ ? p[1] : p[2], g = bigEndian_ ? p[2] : p[1], b = bigEndian_ ? p[3] : p[0];
      // Each pixel's 24-bit colour is folded in row by row, so equal pixels in the same rect give
      // equal hashes.
      hash = (hash ^ uint64_t(r << 16 | g << 8 | b)) * 1099511628211ull;
      sum += 0.2126 * r + 0.7152 * g + 0.0722 * b;
    }
  }
  const long count = long(x1 - x0) * long(y1 - y0);
  out.hash = hash;
  // An empty rect keeps the starting hash and gives luma 0.
  out.luma = count > 0 ? sum / double(count) : 0;
  return out;
}

}  // namespace tidewell::bench
