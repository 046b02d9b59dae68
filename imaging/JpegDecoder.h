#pragma once

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <jpeglib.h>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace edgewise {

// A failure the library reports, with its own message, and whether the data had run out before
// (a file cut short often fails for want of what was cut off).
class JpegDecodingError : public std::runtime_error {
public:
    JpegDecodingError(const char* message, bool dataRanOut)
        : std::runtime_error(message), dataRanOut_(dataRanOut) {}
    bool dataRanOut() const { return dataRanOut_; }

private:
    bool dataRanOut_;
};

// One decoding of a JPEG file with libjpeg, at a reduced scale if asked, of a band of its columns
// and only the rows asked for. Rows come as 0x00RRGGBB pixels. Every failure of the library throws
// JpegDecodingError with the library's own message.
class JpegDecoder {
public:
    // Opens the file and reads its headers (and its Exif segment, kept for the orientation).
    explicit JpegDecoder(const std::filesystem::path& file);
    ~JpegDecoder();
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    // As the frame header declares it.
    int width() const;
    int height() const;
    // The first Exif segment's bytes after its marker and length, empty when there is none.
    std::span<const std::uint8_t> exif() const { return exif_; }

    // The size the picture decodes to at eighths / 8 of its size (1, 2, 4 or 8), rounded up as
    // the library rounds it.
    static int ScaledSide(int side, int eighths);

    // Starts decoding at eighths / 8 of the size, columns [first, first + count) of the scaled
    // picture; the library may widen the band to its block boundary, which columnFirst() and
    // columnCount() then give.
    void start(int eighths, int first, int count);
    int columnFirst() const { return columnFirst_; }
    int columnCount() const { return columnCount_; }
    int rowsRead() const;

    // Skips rows; then reads the next row of the band, columnCount() pixels.
    void skipRows(int count);
    void readRow(std::span<std::uint32_t> row);

    // Whether the library said that the data ran out before the picture did (what it then gives
    // is made up).
    bool dataRanOut() const { return errors_.dataRanOut; }

private:
    struct Errors {
        jpeg_error_mgr library{};
        std::jmp_buf jump{};
        char message[JMSG_LENGTH_MAX]{};
        bool dataRanOut = false;
    };
    static void OnError(j_common_ptr info);
    static void OnMessage(j_common_ptr info, int level);
    [[noreturn]] void fail() const;

    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, FileCloser> file_;
    Errors errors_;
    jpeg_decompress_struct info_{};
    std::vector<std::uint8_t> exif_;
    std::vector<std::uint8_t> cmykRow_; // a CMYK picture's row before it is turned into RGB
    int columnFirst_ = 0;
    int columnCount_ = 0;
    bool cmyk_ = false;
};

} // namespace edgewise
