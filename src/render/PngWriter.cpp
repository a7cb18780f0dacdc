/*
 * Feeds a bitmap to libpng and collects the encoded bytes in memory. The constructor checks the
 * bitmap and writes the header, each writeRow adds one row, and the last row also closes the file,
 * so bytes() is a complete PNG only once finished() is true.
 */
#include "render/PngWriter.h"

#include <png.h>

#include <span>
#include <stdexcept>
#include <utility>

namespace velmira {

namespace {

constexpr int kFastCompression = 2;

// libpng must not get control back from its error handler; throwing takes the place of its usual
// longjmp.
[[noreturn]] void fail(png_structp, png_const_charp message) { throw std::runtime_error(message); }

void append(png_structp png, png_bytep data, std::size_t size) {
    auto& output = *static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    output.insert(output.end(), data, data + size);
}

}  // namespace

struct PngWriter::Stream {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, nullptr);
    png_infop info = png_create_info_struct(png);

    ~Stream() { png_destroy_write_struct(&png, &info); }
};

PngWriter::PngWriter(Bitmap source) : bitmap(std::move(source)), stream(std::make_unique<Stream>()) {
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * bitmap.height) {
        throw std::invalid_argument("the bitmap is empty or incomplete");
    }
    // Without a png struct no info struct is made either, so this one test covers both.
    if (!stream->info) throw std::runtime_error("cannot start the PNG encoder");
    // libpng keeps the address of `output`, so the writer must stay where it is.
    png_set_write_fn(stream->png, &output, append, [](png_structp) {});
    png_set_compression_level(stream->png, kFastCompression);
    png_set_filter(stream->png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(stream->png, stream->info, bitmap.width, bitmap.height, 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(stream->png, stream->info);
}

PngWriter::~PngWriter() = default;

// Must not be called once finished() is true, as there is no row left to read.
void PngWriter::writeRow() {
    const std::size_t width = bitmap.width;
    std::vector<png_byte> rgba(width * 4);
    auto channel = rgba.begin();
    for (const std::uint32_t pixel : std::span(bitmap.pixels).subspan(nextRow * width, width)) {
        // Pixel 0xFF2B1645 becomes the bytes 2B 16 45 FF.
        for (const int shift : {16, 8, 0, 24}) *channel++ = static_cast<png_byte>(pixel >> shift);
    }
    png_write_row(stream->png, rgba.data());
    ++nextRow;
    if (finished()) png_write_end(stream->png, nullptr);
}

}  // namespace velmira
