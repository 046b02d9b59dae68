#include "JpegDecoder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <jerror.h>
#include <stdexcept>

namespace edgewise {

namespace {

// Rows come as 32-bit pixels 0x??RRGGBB: blue, green, red, unused in memory on a little-endian
// machine, and the reverse order on a big-endian one.
constexpr J_COLOR_SPACE PixelOrder = std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;

constexpr int ExifMarker = JPEG_APP0 + 1;
constexpr char ExifSignature[] = {'E', 'x', 'i', 'f', 0, 0};

bool IsExif(const jpeg_marker_struct& marker) {
    return marker.marker == ExifMarker && marker.data_length >= sizeof ExifSignature &&
           std::memcmp(marker.data, ExifSignature, sizeof ExifSignature) == 0;
}

// An Adobe CMYK picture stores its inks inverted; each colour is its channel darkened by black.
std::uint32_t FromInvertedCmyk(const std::uint8_t* ink) {
    const unsigned black = ink[3];
    return (black * ink[0] / 255) << 16 | (black * ink[1] / 255) << 8 | (black * ink[2] / 255);
}

} // namespace

// The library's fatal errors end in a jump back to the call that started the step; the message is
// formatted first, since the library's state is gone after the jump.
void JpegDecoder::OnError(j_common_ptr info) {
    auto* errors = reinterpret_cast<Errors*>(info->err);
    info->err->format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings are not printed; the two that mean the rest of the picture was made up are kept.
void JpegDecoder::OnMessage(j_common_ptr info, int level) {
    auto* errors = reinterpret_cast<Errors*>(info->err);
    if (level < 0) {
        const int code = info->err->msg_code;
        errors->dataRanOut = errors->dataRanOut || code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER;
        ++info->err->num_warnings;
    }
}

void JpegDecoder::fail() const {
    throw JpegDecodingError(errors_.message, errors_.dataRanOut);
}

JpegDecoder::JpegDecoder(const std::filesystem::path& file) : file_(std::fopen(file.string().c_str(), "rb")) {
    info_.err = jpeg_std_error(&errors_.library);
    errors_.library.error_exit = OnError;
    errors_.library.emit_message = OnMessage;
    // The destructor does not run for a constructor that throws.
    if (setjmp(errors_.jump) != 0) {
        jpeg_destroy_decompress(&info_);
        fail();
    }
    jpeg_create_decompress(&info_);
    if (!file_) {
        jpeg_destroy_decompress(&info_);
        std::strcpy(errors_.message, "the file cannot be opened");
        fail();
    }
    jpeg_stdio_src(&info_, file_.get());
    jpeg_save_markers(&info_, ExifMarker, 0xFFFF);
    jpeg_read_header(&info_, TRUE);
    for (const jpeg_marker_struct* marker = info_.marker_list; marker != nullptr; marker = marker->next) {
        if (IsExif(*marker)) {
            exif_.assign(marker->data, marker->data + marker->data_length);
            break;
        }
    }
    cmyk_ = info_.jpeg_color_space == JCS_CMYK || info_.jpeg_color_space == JCS_YCCK;
    info_.out_color_space = cmyk_ ? JCS_CMYK : PixelOrder;
}

JpegDecoder::~JpegDecoder() {
    jpeg_destroy_decompress(&info_);
}

int JpegDecoder::width() const {
    return static_cast<int>(info_.image_width);
}

int JpegDecoder::height() const {
    return static_cast<int>(info_.image_height);
}

int JpegDecoder::ScaledSide(int side, int eighths) {
    return static_cast<int>((std::int64_t{side} * eighths + 7) / 8);
}

void JpegDecoder::start(int eighths, int first, int count) {
    if (setjmp(errors_.jump) != 0) {
        fail();
    }
    info_.scale_num = 1;
    info_.scale_denom = static_cast<unsigned>(8 / eighths);
    jpeg_start_decompress(&info_);
    auto offset = static_cast<JDIMENSION>(first);
    auto columns = static_cast<JDIMENSION>(count);
    if (offset != 0 || columns != info_.output_width) {
        jpeg_crop_scanline(&info_, &offset, &columns);
    }
    columnFirst_ = static_cast<int>(offset);
    columnCount_ = static_cast<int>(info_.output_width);
    if (cmyk_) {
        cmykRow_.resize(std::size_t{info_.output_width} * 4);
    }
}

int JpegDecoder::rowsRead() const {
    return static_cast<int>(info_.output_scanline);
}

void JpegDecoder::skipRows(int count) {
    if (count <= 0) {
        return;
    }
    if (setjmp(errors_.jump) != 0) {
        fail();
    }
    jpeg_skip_scanlines(&info_, static_cast<JDIMENSION>(count));
}

void JpegDecoder::readRow(std::span<std::uint32_t> row) {
    if (setjmp(errors_.jump) != 0) {
        fail();
    }
    JSAMPROW line = cmyk_ ? cmykRow_.data() : reinterpret_cast<JSAMPROW>(row.data());
    jpeg_read_scanlines(&info_, &line, 1);
    if (cmyk_) {
        for (std::size_t x = 0; x < row.size(); ++x) {
            row[x] = FromInvertedCmyk(cmykRow_.data() + 4 * x);
        }
    } else {
        for (std::uint32_t& pixel : row) {
            pixel &= 0xFFFFFFu;
        }
    }
}

} // namespace edgewise
