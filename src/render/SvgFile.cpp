/*
 * Loads a file through librsvg and draws it whole or one layer at a time. The constructor settles
 * the box and whether any known layer exists as a group, and later calls rely on both. A file
 * without such groups is drawn whole for the first layer and not at all for the others.
 */
#include "render/SvgFile.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "display/DrawList.h"

namespace velmira {

namespace {

// librsvg looks elements up by their id with a leading #.
std::string fragment(std::string_view id) { return std::string(1, '#').append(id); }

// The XML parser ends its messages with a line break, and some have one inside.
const char* onOneLine(char* message) { return g_strchomp(g_strdelimit(message, "\n", ' ')); }

}  // namespace

struct SvgFile::Document {
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{nullptr, g_object_unref};
};

SvgFile::SvgFile(const std::filesystem::path& path) : document(std::make_unique<Document>()) {
    // Both pointers are released on every way out. The exception copies the message, so it
    // outlives the error it came from.
    g_autoptr(GError) error = nullptr;
    g_autoptr(GFile) file = g_file_new_for_path(path.c_str());
    document->handle.reset(rsvg_handle_new_from_gfile_sync(file, RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
    RsvgHandle* handle = document->handle.get();
    if (!handle) throw std::runtime_error(error ? onOneLine(error->message) : "unreadable");

    gboolean hasViewBox = FALSE;
    RsvgRectangle declared{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &declared);
    // The viewBox wins; otherwise the pixel size is used, with the origin left at its default.
    if (hasViewBox) {
        box = {declared.x, declared.y, declared.width, declared.height};
    } else if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &box.width, &box.height)) {
        throw std::runtime_error("it has neither a viewBox nor a size");
    }
    layered = std::ranges::any_of(kLayers, [this](std::string_view layer) { return hasGroup(layer); });
}

// Defined here because the header only declares Document, and deleting it needs the full type.
SvgFile::~SvgFile() = default;

bool SvgFile::hasGroup(std::string_view id) const {
    return rsvg_handle_has_sub(document->handle.get(), fragment(id).c_str());
}

bool SvgFile::drawsOn(std::string_view layer) const {
    return layer.empty() || (layered ? hasGroup(layer) : layer == kLayers.front());
}

void SvgFile::draw(cairo_t* target, std::string_view layer) const {
    if (!drawsOn(layer)) return;
    // A viewport equal to the viewBox leaves user coordinates as they are.
    const RsvgRectangle viewport{box.x, box.y, box.width, box.height};
    // A null id makes librsvg draw the whole document.
    const bool whole = layer.empty() || !layered;
    rsvg_handle_render_layer(document->handle.get(), target, whole ? nullptr : fragment(layer).c_str(), &viewport,
                             nullptr);
}

}  // namespace velmira
