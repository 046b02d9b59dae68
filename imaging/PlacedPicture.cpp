/*
 * Keeps one finished page per way of loading, in slots filled on demand. The constructor notes the
 * file's size and write time and fills the first slot. page() returns a filled slot without
 * touching the file; for an empty one it compares the stamp first, then loads onto a fresh copy of
 * the saved page.
 */
#include "PlacedPicture.h"

#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace edgewise {

namespace {

std::string DisplayName(const std::filesystem::path& file) {
    const std::u8string name = file.u8string();
    return std::string(name.begin(), name.end());
}

} // namespace

// The stamp is taken before the picture is read, so a file rewritten during loading mismatches
// later.
PlacedPicture::PlacedPicture(std::filesystem::path file, std::int32_t loading, const Image32& pageBefore)
    : file_(std::move(file)), stamp_(StampOf(file_)), pageBefore_(pageBefore) {
    Image32 page = pageBefore_;
    bool loaded = false;
    size_ = LoadSourcePicture(file_, loading, page, loaded);
    pages_[Way(loading)] = std::move(page);
}

const Image32& PlacedPicture::page(std::int32_t loading) {
    std::optional<Image32>& kept = pages_[Way(loading)];
    if (kept) {
        return *kept;
    }
    const std::optional<Stamp> now = StampOf(file_);
    if (!now) {
        throw std::runtime_error("The picture " + DisplayName(file_) +
                                 " is no longer there, so it cannot be placed in another way; load it "
                                 "again from where it is now");
    }
    if (now != stamp_) {
        throw std::runtime_error("The picture " + DisplayName(file_) +
                                 " has changed since it was loaded; load it again to place it in "
                                 "another way");
    }
    Image32 page = pageBefore_;
    bool loaded = false;
    LoadSourcePicture(file_, loading, page, loaded);
    // Stored only once loading has succeeded: a throw leaves the slot empty, and the next call
    // tries again.
    kept = std::move(page);
    return *kept;
}

std::optional<PlacedPicture::Stamp> PlacedPicture::StampOf(const std::filesystem::path& file) {
    std::error_code error;
    Stamp stamp;
    stamp.size = std::filesystem::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    stamp.written = std::filesystem::last_write_time(file, error);
    if (error) {
        return std::nullopt;
    }
    return stamp;
}

// Both -1 and 7 give slot 1, so the index stays within the four slots.
std::size_t PlacedPicture::Way(std::int32_t loading) {
    return loading == 0 || loading == 2 || loading == 3 ? static_cast<std::size_t>(loading) : 1;
}

} // namespace edgewise
