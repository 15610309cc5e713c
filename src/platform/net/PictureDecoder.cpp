#include "platform/net/PictureDecoder.h"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace sr {

namespace {

// Big-endian, as both formats store numbers: 00 00 02 80 gives 640. Each byte is widened before
// the shift, since shifting a promoted int could reach its sign bit.
uint32_t Be32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint32_t Be16(const unsigned char* p) { return (uint32_t(p[0]) << 8) | p[1]; }

bool PeekPng(const unsigned char* p, size_t n, int& w, int& h) {
    static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes cover the signature (8), the chunk length (4), the IHDR tag (4), the width (4) and
    // the height (4).
    if (n < 24 || std::memcmp(p, kSig, 8) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0) return false;
    uint32_t width = Be32(p + 16), height = Be32(p + 20);
    // A value above 0x7fffffff would turn negative as an int and slip under the maxSide test in
    // Decode.
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) return false;
    w = static_cast<int>(width);
    h = static_cast<int>(height);
    return true;
}

// C0 to CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic coding
// conditioning).
bool IsStartOfFrame(unsigned char m) {
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

// Walks the marker segments until a frame header gives the size. Running out of bytes first
// returns false and leaves w and h untouched.
bool PeekJpeg(const unsigned char* p, size_t n, int& w, int& h) {
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8) return false;
    size_t i = 2;
    while (i + 4 <= n) {
        if (p[i] != 0xFF) return false;
        unsigned char marker = p[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        // These markers stand alone, with no length field after them.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            i += 2;
            continue;
        }
        size_t len = Be16(p + i + 2);
        // The length counts its own two bytes, so anything smaller is malformed.
        if (len < 2) return false;
        if (IsStartOfFrame(marker)) {
            // The frame header holds marker (2), length (2), precision (1), height (2) and width
            // (2), with height before width.
            if (i + 9 > n) return false;
            uint32_t height = Be16(p + i + 5), width = Be16(p + i + 7);
            if (width == 0 || height == 0) return false;
            w = static_cast<int>(width);
            h = static_cast<int>(height);
            return true;
        }
        // The length excludes the marker: a segment at 2 with length 16 puts the next one at 20.
        i += 2 + len;
    }
    return false;
}

bool DecodePng(std::string_view bytes, DecodedPicture& out, char* why) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) {
        // Must be set before PNG_IMAGE_SIZE, which depends on it: 100x50 in RGBA needs 20000
        // bytes.
        img.format = PNG_FORMAT_RGBA;
        out.width = static_cast<int>(img.width);
        out.height = static_cast<int>(img.height);
        out.rgba.resize(PNG_IMAGE_SIZE(img));
        if (png_image_finish_read(&img, nullptr, out.rgba.data(), 0, nullptr)) return true;
    }
    std::snprintf(why, JMSG_LENGTH_MAX, "%s", img.message);
    png_image_free(&img);
    return false;
}

struct JpegError {
    // Must stay the first member, because OnJpegError casts the manager's address back to
    // JpegError.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char* why;
};

// Libjpeg requires that error_exit not return, so this writes the message and jumps to the setjmp
// in DecodeJpeg.
[[noreturn]] void OnJpegError(j_common_ptr c) {
    auto* e = reinterpret_cast<JpegError*>(c->err);
    (*c->err->format_message)(c, e->why);
    std::longjmp(e->jump, 1);
}

// libjpeg reports errors by jumping out; nothing here has a destructor to skip, and the
// pixels live in the caller's picture.
bool DecodeJpeg(std::string_view bytes, int w, int h, int denom, DecodedPicture& out, char* why) {
    jpeg_decompress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = OnJpegError;
    err.mgr.output_message = [](j_common_ptr) {};
    err.why = why;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_RGBA;
    // The frame read may not be the one the size was peeked from.
    if (static_cast<int>(info.image_width) != w || static_cast<int>(info.image_height) != h) {
        std::snprintf(why, JMSG_LENGTH_MAX, "its frames disagree about its size");
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.scale_num = 1;
    info.scale_denom = static_cast<unsigned>(denom);
    jpeg_start_decompress(&info);
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.rgba.data() + static_cast<size_t>(info.output_scanline) * out.width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

bool PictureDecoder::PeekSize(std::string_view bytes, int& width, int& height) {
    auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    return PeekPng(p, bytes.size(), width, height) || PeekJpeg(p, bytes.size(), width, height);
}

std::string PictureDecoder::Decode(std::string_view bytes, int maxSide, DecodedPicture& out,
                                   long long maxPixels) {
    int w = 0, h = 0;
    if (!PeekSize(bytes, w, h)) return "not a PNG or JPEG picture";
    if (w > maxSide || h > maxSide)
        return std::to_string(w) + "x" + std::to_string(h) + " pixels is larger than " +
               std::to_string(maxSide) + "x" + std::to_string(maxSide);
    const bool png =
        PeekPng(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), w, h);
    // libjpeg's own scaled sizes: each side divided and rounded up.
    auto scaled = [](int side, int denom) { return (side + denom - 1) / denom; };
    int denom = 1;
    while (!png && denom < 8 &&
           static_cast<long long>(scaled(w, denom)) * scaled(h, denom) > maxPixels)
        denom *= 2;
    const int outW = scaled(w, denom), outH = scaled(h, denom);
    if (static_cast<long long>(outW) * outH > maxPixels)
        return std::to_string(w) + "x" + std::to_string(h) + " pixels is more than the " +
               std::to_string(maxPixels) + " pixels a picture may have";
    char why[JMSG_LENGTH_MAX] = "";
    const bool ok = png ? DecodePng(bytes, out, why) : DecodeJpeg(bytes, w, h, denom, out, why);
    if (!ok) {
        out = {};
        return std::string("cannot decode the picture: ") + why;
    }
    if (out.width != outW || out.height != outH) {
        out = {};
        return "the picture's header and its pixels disagree about its size";
    }
    return "";
}

}  // namespace sr
