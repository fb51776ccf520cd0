// Any bytes through the bitmap parser: it must classify them or raise its range error, and an
// image it accepts must hold exactly the pixels its size promises.
#include "engine/BmpLoader.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrany;
    try {
        const TBmpParseResult result = ParseBmp({data, size});
        if (result.Status == TBmpParseStatus::Ok) {
            const TBmpImage& image = result.Image;
            const std::size_t expected =
                static_cast<std::size_t>(image.Width) * image.Height * image.BytesPerPixel();
            if (image.Pixels.size() != expected || image.Pixels.size() > size) {
                std::abort();
            }
        }
    } catch (const std::out_of_range&) {
    }
    return 0;
}
