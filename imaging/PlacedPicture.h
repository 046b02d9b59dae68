#pragma once

#include "Image32.h"
#include "SourceLoading.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace edgewise {

// A loaded picture that can be put on the page again in another way of loading. The file is read
// again for a way not placed before and each way's page is kept, so memory stays at a few pages
// whatever the picture's size, and a way once placed comes back at once. Every way starts from the
// page as it was before the picture was loaded, as loading the file in that way would: Cut of a
// smaller picture keeps the same surroundings each time.
class PlacedPicture {
public:
    // Reads the file and places it as loading says onto a copy of pageBefore. Throws as
    // LoadSourcePicture does.
    PlacedPicture(std::filesystem::path file, std::int32_t loading, const Image32& pageBefore);

    const std::filesystem::path& file() const { return file_; }
    PictureSize size() const { return size_; }

    // The page in this way of loading; the first time, the file is read again. Throws
    // std::runtime_error when the file has gone or changed since it was loaded, or with the reader's
    // message.
    const Image32& page(std::int32_t loading);

private:
    // What tells that the file is still the one that was loaded.
    struct Stamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    static std::optional<Stamp> StampOf(const std::filesystem::path& file);
    // The index of a way of loading: values without a placement of their own stretch, as 1 does.
    static std::size_t Way(std::int32_t loading);

    std::filesystem::path file_;
    std::optional<Stamp> stamp_;
    PictureSize size_;
    Image32 pageBefore_;
    std::array<std::optional<Image32>, 4> pages_;
};

} // namespace edgewise
