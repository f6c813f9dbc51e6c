/*
 * Decodes picture bytes into RGBA8888 and manages the life of those pixels inside a texture.
 * decodeImage chooses the PVR reader, libpng or SDL2_image by the data's first bytes. File loading
 * has two steps: readFile fills a FileContents and reports faults as text, and
 * createWithFileContents logs them or builds the texture. A PVR file yields just its size and
 * pixel offset at that point; readPixelsFromFile brings the pixels in later, by mapping or reading
 * the file. Pixels that canReloadPixels vouches for can be dropped to save memory.
 */
#include "engine/scene/texture2d.h"

#include "engine/base/log.h"
#include "engine/render/image.h"
#include "engine/render/pvr_reader.h"
#include "engine/render/render_backend.h"
#include "engine/system/file_utils.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <png.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace {

// Atomic, so textures constructed on different threads cannot receive the same id.
std::atomic<uint64_t> g_nextTextureId{1};
float g_defaultContentScale = 1.0f;

// Pixel buffers of pictures are megabytes: backed by huge pages where the system allows, the
// first touch of each costs one page fault instead of hundreds (a good part of start-up).
void reserveFreshPixels(std::vector<uint8_t>& pixels, size_t bytes) {
    // Cleared first so that a reallocation in reserve has no old pixels to copy.
    pixels.clear();
    pixels.reserve(bytes);
#if defined(MADV_HUGEPAGE)
    constexpr uintptr_t kHuge = uintptr_t{2} << 20;
    const auto start = reinterpret_cast<uintptr_t>(pixels.data());
    // Huge pages must lie wholly inside the buffer, so the start is rounded up and the end down to
    // 2 MiB. A buffer of 8 MiB starting at 3 MiB ends at 11 MiB; the range from 4 to 10 MiB is
    // advised.
    const uintptr_t first = (start + kHuge - 1) & ~(kHuge - 1);
    const uintptr_t last = (start + bytes) & ~(kHuge - 1);
    if (bytes >= kHuge && last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

// Larger pictures than any backend can hold are refused before their pixels are allocated.
constexpr png_uint_32 kMaxPngSide = 16384;

// Shared by the read, error and warning callbacks. libpng holds a plain pointer to it, so it must
// outlive the png struct. `pos` stays at or below `size`, and the messages are fixed arrays
// because a longjmp would skip a string's destructor.
struct PngSource {
    const uint8_t* data;
    size_t size;
    size_t pos;
    char error[192];
    char warning[192]; // the first one; it often says why the error came
};

void pngReadBytes(png_structp png, png_bytep out, size_t count) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    // Compared against the bytes left rather than as pos + count, which could wrap around for a
    // huge count.
    if (count > src->size - src->pos)
        png_error(png, "file cut short");
    std::memcpy(out, src->data + src->pos, count);
    src->pos += count;
}

// libpng requires that an error handler does not return. The message is saved first, cut to fit
// the array, and the jump then lands at the setjmp in readPngRows.
void pngFail(png_structp png, png_const_charp message) {
    auto* src = static_cast<PngSource*>(png_get_error_ptr(png));
    std::snprintf(src->error, sizeof src->error, "%s", message);
    png_longjmp(png, 1);
}

void pngWarn(png_structp png, png_const_charp message) {
    auto* src = static_cast<PngSource*>(png_get_error_ptr(png));
    if (src->warning[0] == '\0')
        std::snprintf(src->warning, sizeof src->warning, "%s", message);
}

// Everything between the setjmp and a libpng error is plain data: a longjmp back here skips
// no destructor. The pixel buffer is the caller's and its row pointers are not needed:
// libpng writes each row straight into the image, also over the passes of an interlaced file.
bool readPngRows(png_structp png, png_infop info, std::vector<uint8_t>& pixels, int& width,
                 int& height) {
    // setjmp gives 0 when called directly; after a libpng error control arrives here a second time
    // with a nonzero value.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_user_limits(png, kMaxPngSide, kMaxPngSide);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info);
    const png_uint_32 h = png_get_image_height(png, info);
    // These describe the file as stored. They are read before the transforms are requested and
    // decide which ones are needed to reach four 8-bit channels.
    const int bitDepth = png_get_bit_depth(png, info);
    const int colorType = png_get_color_type(png, info);
    const bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    // To RGBA8888 as the picture is stored: no gamma or colour-space change.
    if (bitDepth == 16)
        png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (hasTransparency)
        png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    // Adds an opaque fourth byte just where no alpha will come from the file. An 8-bit grey
    // picture goes from 1 channel to 3 by gray_to_rgb and to 4 here; one with tRNS already gets
    // its alpha from that.
    if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && !hasTransparency)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // Gives 1 for a plain file and 7 for an interlaced one. It has to come before
    // png_read_update_info, which fixes the resulting row layout.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    // The loop below steps by rowBytes and libpng writes a full row each time, so any other row
    // length would overrun or leave gaps.
    if (png_get_rowbytes(png, info) != rowBytes)
        png_error(png, "unsupported pixel layout");
    // Reserved before resize, because resize writes zeros and so touches the pages; advice given
    // afterwards would come too late. At the side limit the buffer is 16384 * 16384 * 4 bytes, or
    // 1 GiB.
    reserveFreshPixels(pixels, rowBytes * h);
    pixels.resize(rowBytes * h);
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < h; ++y)
            png_read_row(png, pixels.data() + rowBytes * y, nullptr);
    // Reads the remaining chunks up to the end marker, so a fatal error after the last row still
    // fails the picture.
    png_read_end(png, nullptr);
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool decodePng(const uint8_t* data, size_t size, Image& out, std::string& error) {
    PngSource src{data, size, 0, {}, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &src, pngFail, pngWarn);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // Covers a failure of either create call; png_destroy_read_struct accepts a null png.
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory";
        return false;
    }
    png_set_read_fn(png, &src, pngReadBytes);
    const bool ok = readPngRows(png, info, out.pixels, out.width, out.height);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) {
        // An error in the middle leaves a buffer with some rows filled, which must not pass for a
        // picture.
        out = Image();
        error = std::string("not a readable image (") + src.error;
        if (src.warning[0] != '\0')
            error += std::string("; ") + src.warning;
        error += ")";
    }
    return ok;
}

// Any other format SDL2_image reads, into RGBA8888 rows.
bool decodeWithSdlImage(const uint8_t* data, size_t size, Image& out, std::string& error) {
    // SDL takes the length as an int, so a larger size would be garbled by the cast below.
    if (size > static_cast<size_t>(INT32_MAX)) {
        error = "image too large";
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (rw == nullptr) {
        error = SDL_GetError();
        return false;
    }
    // The 1 tells SDL_image to close `rw` itself, also on failure, so it is not freed here.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (loaded == nullptr) {
        error = std::string("not a readable image (") + IMG_GetError() + ")";
        return false;
    }
    // RGBA32 means the bytes R, G, B, A in memory order on either endianness, whereas RGBA8888 in
    // SDL names a packed integer.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        error = std::string("cannot convert to RGBA (") + SDL_GetError() + ")";
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may exceed width * 4, and the output has no
    // padding between rows.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.pixels.data() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) +
                        static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

bool isPng(const uint8_t* data, size_t size) {
    return size >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

bool decodeImage(const uint8_t* data, size_t size, Image& out, std::string& error) {
    if (data == nullptr || size == 0) {
        error = "empty file";
        return false;
    }
    // The two formats with a known signature are tried first; whatever is left goes to SDL_image,
    // whose error is then the one reported.
    if (PvrReader::looksLikePvr(data, size))
        return PvrReader::read(data, size, out, error);
    if (isPng(data, size))
        return decodePng(data, size, out, error);
    return decodeWithSdlImage(data, size, out, error);
}

} // namespace

Texture2D::Texture2D() : m_fContentScale(g_defaultContentScale), m_uId(g_nextTextureId++) {}

// Zero, negative and NaN scales are ignored, since sprites divide by this value.
void Texture2D::setContentScale(float scale) {
    if (scale > 0.0f)
        m_fContentScale = scale;
}

// The constructor copies this value, so a change affects textures created afterwards and leaves
// existing ones alone.
void Texture2D::setDefaultContentScale(float scale) {
    if (scale > 0.0f)
        g_defaultContentScale = scale;
}

float Texture2D::getDefaultContentScale() {
    return g_defaultContentScale;
}

// m_pixels frees itself, but a mapping has to be handed back explicitly.
Texture2D::~Texture2D() {
    RenderBackend::textureDestroyed(m_uId);
    releaseMapping();
}

// A failed init deletes the object directly, which is right only because it has not yet been given
// to the autorelease pool.
Texture2D* Texture2D::createWithImage(Image&& image) {
    auto* texture = new Texture2D();
    if (!texture->init(std::move(image))) {
        delete texture;
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createWithData(const uint8_t* data, size_t size,
                                     const std::string& nameForErrors) {
    Image image;
    std::string error;
    if (!decodeImage(data, size, image, error)) {
        engineLog("texture \"%s\": %s", nameForErrors.c_str(), error.c_str());
        return nullptr;
    }
    Texture2D* texture = createWithImage(std::move(image));
    if (texture == nullptr)
        engineLog("texture \"%s\": image has no pixels", nameForErrors.c_str());
    return texture;
}

Texture2D* Texture2D::createWithFile(const std::string& path) {
    return createWithFileContents(readFile(path), path);
}

// Makes no texture and does not log; faults go into contents.error. A successful result takes one
// of three forms: a PVR with size and offset but no pixels, a PNG already decoded, or another
// format's raw bytes marked `undecoded`.
Texture2D::FileContents Texture2D::readFile(const std::string& path) {
    FileContents contents;
    // A packed asset comes whole (an APK's assets cannot be read from an offset cheaply).
    const bool asset = FileUtils::getInstance()->isAssetPath(path);
    std::vector<uint8_t> data;
    std::ifstream in;
    std::streamoff fileSize = -1;
    if (asset) {
        if (FileUtils::getInstance()->getDataFromFile(path, data))
            fileSize = static_cast<std::streamoff>(data.size());
    } else {
        // Opened at the end so that tellg gives the file's size; -1 stands for any failure and is
        // tested below for both sources.
        in.open(path, std::ios::binary | std::ios::ate);
        fileSize = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    }
    if (fileSize < 0) {
        contents.error = "cannot be read";
        return contents;
    }
    // The first bytes tell a PVR file, whose pixels stay in the file for now, from the rest.
    if (!asset) {
        // A file shorter than the header gives just the bytes it has, so the read does not fail
        // for lack of length.
        data.resize(std::min(PvrReader::kHeaderSize, static_cast<size_t>(fileSize)));
        in.seekg(0);
        in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
        if (!in) {
            contents.error = "cannot be read";
            return contents;
        }
    }
    if (PvrReader::looksLikePvr(data.data(), data.size())) {
        PvrReader::Layout layout;
        if (!PvrReader::readHeader(data.data(), data.size(), static_cast<uint64_t>(fileSize),
                                   layout, contents.error))
            return contents;
        contents.ok = true;
        contents.width = layout.width;
        contents.height = layout.height;
        contents.pixelsDeferred = true;
        contents.pixelOffset = layout.pixelOffset;
        return contents;
    }
    if (!asset) {
        // The stream already stands behind the header bytes, so only the rest is read and placed
        // after them.
        const size_t head = data.size();
        data.resize(static_cast<size_t>(fileSize));
        in.read(reinterpret_cast<char*>(data.data() + head),
                static_cast<std::streamsize>(data.size() - head));
        if (!in) {
            contents.error = "cannot be read";
            return contents;
        }
    }
    // Empty data is let past on purpose: decodeImage below turns it into the "empty file" error.
    if (!data.empty() && !isPng(data.data(), data.size())) {
        contents.ok = true;
        contents.undecoded = true;
        contents.pixels = std::move(data);
        return contents;
    }
    Image image;
    if (!decodeImage(data.data(), data.size(), image, contents.error))
        return contents;
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<size_t>(image.width) * image.height * 4) {
        contents.error = "image has no pixels";
        return contents;
    }
    contents.ok = true;
    contents.width = image.width;
    contents.height = image.height;
    contents.pixels = std::move(image.pixels);
    return contents;
}

Texture2D* Texture2D::createWithFileContents(FileContents&& contents, const std::string& path) {
    if (!contents.ok) {
        engineLog("texture \"%s\": %s", path.c_str(), contents.error.c_str());
        return nullptr;
    }
    // Here `pixels` holds the file's raw bytes, not RGBA. The texture made this way gets no
    // m_sourceFile in this function.
    if (contents.undecoded)
        return createWithData(contents.pixels.data(), contents.pixels.size(), path);
    auto* texture = new Texture2D();
    texture->m_iWidth = contents.width;
    texture->m_iHeight = contents.height;
    texture->m_sourceFile = path;
    if (contents.pixelsDeferred) {
        texture->m_bPvr = true;
        texture->m_uPvrPixelOffset = contents.pixelOffset;
        texture->m_bPixelsLoaded = false;
    } else {
        texture->m_pixels = std::move(contents.pixels);
        // Cuts off surplus bytes so the buffer is exactly width * height * 4.
        texture->m_pixels.resize(static_cast<size_t>(contents.width) * contents.height * 4);
    }
    texture->autorelease();
    return texture;
}

// Brings in the pixels of a texture whose size is already known: a mapping for a plain PVR file, a
// read for other PVR cases, and a fresh decode for the rest. It ends with pixels in place even on
// failure, when they are all zero.
void Texture2D::readPixelsFromFile() const {
    const size_t bytes = static_cast<size_t>(m_iWidth) * m_iHeight * 4;
    // Set before the attempt, so a failed read counts as loaded and is not tried and logged again
    // until the pixels are dropped.
    m_bPixelsLoaded = true;
    bool ok = false;
    // When mapping fails, control falls to the next branch, which reads the same bytes into
    // m_pixels.
    if (m_bPvr && !FileUtils::getInstance()->isAssetPath(m_sourceFile) && mapPvrPixels(bytes)) {
        ok = true;
    } else if (m_bPvr) {
        reserveFreshPixels(m_pixels, bytes);
        m_pixels.resize(bytes);
        if (FileUtils::getInstance()->isAssetPath(m_sourceFile)) {
            std::vector<uint8_t> data;
            // The length is checked before copying, since the file may now be shorter than its
            // header promised.
            ok = FileUtils::getInstance()->getDataFromFile(m_sourceFile, data) &&
                 data.size() >= m_uPvrPixelOffset + bytes;
            if (ok)
                std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(m_uPvrPixelOffset), bytes,
                            m_pixels.begin());
        } else {
            std::ifstream in(m_sourceFile, std::ios::binary);
            in.seekg(static_cast<std::streamoff>(m_uPvrPixelOffset));
            in.read(reinterpret_cast<char*>(m_pixels.data()), static_cast<std::streamsize>(bytes));
            ok = in && static_cast<size_t>(in.gcount()) == bytes;
        }
    } else {
        FileContents contents = readFile(m_sourceFile);
        // Raw bytes of another format are not pixels, and a picture of a different size would no
        // longer match m_iWidth and m_iHeight, by which pixels are addressed.
        ok = contents.ok && !contents.undecoded && contents.width == m_iWidth &&
             contents.height == m_iHeight;
        if (ok)
            m_pixels = std::move(contents.pixels);
    }
    if (!ok) {
        engineLog("texture \"%s\": pixels cannot be read (the file changed since it was "
                  "opened); drawn transparent",
                  m_sourceFile.c_str());
        // Filled to the full size, so code that indexes by width and height stays within the
        // buffer.
        m_pixels.assign(bytes, 0);
    }
}

bool Texture2D::mapPvrPixels(size_t bytes) const {
#if defined(__unix__) && !defined(__EMSCRIPTEN__)
    // A picture is megabytes: mapped, its pixels are the file's pages already in memory. Read
    // into a buffer of its own, every page of that buffer would first be faulted in and zeroed
    // (as long as reading the file again), then copied. The mapping is private and read-only:
    // a file replaced by rename, as installs and upgrades replace it, keeps its old pages here.
    // A file cut short in place while mapped would fault on the pages it lost; the pictures are
    // installed files the game never writes, so that is not guarded against.
    const int fd = ::open(m_sourceFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    // mmap needs a page-aligned file offset, so the mapping begins at byte 0 and takes in the
    // header. With an offset of 100 and 4096 pixel bytes, 4196 bytes are mapped.
    const uint64_t needed = m_uPvrPixelOffset + bytes;
    void* mapping = MAP_FAILED;
    // A file cut short since its header was read is left to the reading path, which reports it.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) >= needed)
        mapping = ::mmap(nullptr, static_cast<size_t>(needed), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    // A mapping stays valid after its descriptor is closed, so the descriptor need not be kept.
    if (mapping == MAP_FAILED)
        return false;
    ::madvise(mapping, static_cast<size_t>(needed), MADV_WILLNEED);
    m_pMapping = static_cast<const uint8_t*>(mapping);
    // munmap needs the whole length with the header, while the pixel count below leaves the header
    // out.
    m_uMappingSize = static_cast<size_t>(needed);
    m_uMappedPixelBytes = bytes;
    return true;
#else
    (void)bytes;
    return false;
#endif
}

// The fields are reset as well, so a second call finds a null mapping and does nothing. Pointers
// into the mapped pixels are invalid afterwards.
void Texture2D::releaseMapping() const {
#if defined(__unix__) && !defined(__EMSCRIPTEN__)
    if (m_pMapping != nullptr)
        ::munmap(const_cast<uint8_t*>(m_pMapping), m_uMappingSize);
#endif
    m_pMapping = nullptr;
    m_uMappingSize = 0;
    m_uMappedPixelBytes = 0;
}

void Texture2D::dropPixels() {
    if (!canReloadPixels() || !m_bPixelsLoaded)
        return;
    releaseMapping();
    // Assigning an empty vector gives the memory back; clear() would keep the capacity.
    m_pixels = std::vector<uint8_t>();
    m_bPixelsLoaded = false;
}

// Drops the pixels and the backend's copy but keeps the object, its id and its size. The backend
// is told even when the pixels were not loaded, because dropPixels then returns early by itself.
void Texture2D::unload() {
    if (!canReloadPixels())
        return;
    dropPixels();
    RenderBackend::textureDestroyed(m_uId);
}

// Takes the image over only if it holds at least width * height * 4 bytes; on false the members
// stay unchanged.
bool Texture2D::init(Image&& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<size_t>(image.width) * image.height * 4)
        return false;
    m_iWidth = image.width;
    m_iHeight = image.height;
    m_pixels = std::move(image.pixels);
    m_pixels.resize(static_cast<size_t>(m_iWidth) * m_iHeight * 4);
    return true;
}

// Coordinates outside the picture give transparent black instead of an error.
Color4B Texture2D::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_iWidth || y >= m_iHeight)
        return Color4B(0, 0, 0, 0);
    // Rows follow each other without padding, four bytes a pixel: in a picture 10 wide, x = 3, y =
    // 2 starts at byte (2 * 10 + 3) * 4 = 92. The cast keeps the product from overflowing int.
    const uint8_t* p = getPixels().data() + (static_cast<size_t>(y) * m_iWidth + x) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}
