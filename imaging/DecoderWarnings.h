#pragma once

namespace edgewise {

// Qt's JPEG reader passes libjpeg's warnings on only as log messages, and one of them, that the
// data ran out, means the rest of the picture was made up and the read still called a success.
// While one of these lives, that warning from the JPEG reader on this thread is caught here instead
// of being logged; every other message goes on to the handler that was there before.
//
// libjpeg logs only the first warning of a file, so a data-ran-out warning after another one is
// not seen.
class JpegDataWatch {
public:
    JpegDataWatch();
    ~JpegDataWatch();
    JpegDataWatch(const JpegDataWatch&) = delete;
    JpegDataWatch& operator=(const JpegDataWatch&) = delete;

    // Whether the decoder said, since this watch began, that the file ends before the picture does.
    bool dataRanOut() const;
};

} // namespace edgewise
