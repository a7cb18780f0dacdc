/*
 * Loads the JSON clip definitions and turns them into a graph of shared, constant symbols. All
 * files are merged first, so a symbol may refer to one in another file; then each name is read,
 * depth first, along with the symbols its children refer to. A named symbol is built once and
 * shared by those that refer to it. Errors surface while the library is being built, with the
 * names of the symbols that led to them.
 */
#include "display/SymbolLibrary.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace velmira {

namespace {

using nlohmann::json;
using SymbolPtr = std::shared_ptr<const Symbol>;

Rect readRect(const json& box) {
    return {box.at(0).get<double>(), box.at(1).get<double>(), box.at(2).get<double>(), box.at(3).get<double>()};
}

// Turns definitions into symbols, following references from one to another.
class Reader {
public:
    explicit Reader(const std::filesystem::path& assets) : assets(assets) {
        for (const auto& entry : std::filesystem::directory_iterator(assets / "clips")) {
            if (entry.path().extension() != ".json") continue;
            try {
                definitions.update(json::parse(std::ifstream(entry.path())));
            } catch (const json::exception& error) {
                // A parse error does not say which file it came from, so the path is put in front.
                throw std::runtime_error(entry.path().string() + ": " + error.what());
            }
        }
    }

    std::map<std::string, SymbolPtr> readAll() {
        // Names already read as someone's child are answered from the map.
        for (const auto& definition : definitions.items()) named(definition.key());
        return symbols;
    }

private:
    SymbolPtr named(const std::string& name) {
        if (symbols.contains(name)) return symbols.at(name);
        if (!definitions.contains(name)) throw std::runtime_error("missing symbol " + name);
        // Finished symbols were returned above, so a name begun before is still being read further
        // up the call chain. If a holds b and b holds a, the second call for a stops here instead
        // of recursing without end.
        if (!begun.insert(name).second) throw std::runtime_error(name + " holds itself");
        try {
            // The right side is evaluated before the map makes its entry, so an unfinished symbol
            // is never found in the map as a null pointer.
            return symbols[name] = readSymbol(definitions.at(name));
        } catch (const std::exception& error) {
            // Each level adds its name on the way out, so the message reads as a path: "symbol a:
            // symbol b: no frames".
            throw std::runtime_error("symbol " + name + ": " + error.what());
        }
    }

    SymbolPtr readSymbol(const json& definition) {
        auto symbol = std::make_shared<Symbol>();
        symbol->frameCount = definition.value("frames", 1);
        // A new clip stands on frame 1, so a symbol needs at least that one.
        if (symbol->frameCount < 1) throw std::runtime_error("no frames");
        symbol->layered = definition.value("layered", false);
        if (definition.contains("hit")) symbol->hitArea = readRect(definition.at("hit"));
        if (definition.contains("picture")) symbol->picture = readPicture(definition);
        for (const json& child : definition.value("children", json::array())) {
            symbol->children.push_back(readPlacement(child, symbol->frameCount));
        }
        return symbol;
    }

    Picture readPicture(const json& definition) const {
        const json& files = definition.at("picture");
        Picture picture;
        // Either one file name or a list of them.
        picture.files =
            files.is_array() ? files.get<std::vector<std::string>>() : std::vector{files.get<std::string>()};
        if (definition.contains("fit")) picture.fit = readRect(definition.at("fit"));
        picture.hangs = definition.value("hangs", false);
        for (const std::string& file : picture.files) {
            // Checked now, so that a missing file fails at loading and not when the clip is first
            // shown.
            if (!std::filesystem::is_regular_file(assets / file)) throw std::runtime_error("missing picture " + file);
        }
        return picture;
    }

    Placement readPlacement(const json& child, int frameCount) {
        Placement placement;
        placement.name = child.value("name", "");
        // The span is a pair or a single frame, and defaults to the parent's whole length. In a
        // parent of 6 frames, [2, 5] means 2 to 5, 3 means 3 to 3, and no span means 1 to 6.
        const json span = child.value("on", json::array({1, frameCount}));
        placement.firstFrame = (span.is_array() ? span.at(0) : span).get<int>();
        placement.lastFrame = (span.is_array() ? span.at(1) : span).get<int>();
        // Keeps 1 <= first <= last <= frame count. Clip counts on it when it uses frame 0 as a
        // frame on which nothing lives.
        if (placement.firstFrame < 1 || placement.firstFrame > placement.lastFrame ||
            placement.lastFrame > frameCount) {
            throw std::runtime_error("bad span " + span.dump());
        }
        const double scale = child.value("scale", 1.0);
        // One scale serves both axes, which lets Clip::drawnScale report scaleX alone.
        placement.transform = {child.value("x", 0.0), child.value("y", 0.0), scale, scale};
        placement.alpha = child.value("alpha", 1.0);
        // A child without a reference is itself the definition: the same JSON object then holds
        // both the placement's keys and the symbol's, and the symbol gets no name in the library.
        placement.symbol = child.contains("symbol") ? named(child.at("symbol").get<std::string>()) : readSymbol(child);
        return placement;
    }

    std::filesystem::path assets;
    json definitions = json::object();
    std::set<std::string> begun;
    std::map<std::string, SymbolPtr> symbols;
};

}  // namespace

// The reader lives only for this call; the shared pointers carry the symbols on.
SymbolLibrary::SymbolLibrary(const std::filesystem::path& assets) : symbols(Reader(assets).readAll()) {}

const Symbol& SymbolLibrary::at(const std::string& name) const {
    const auto found = symbols.find(name);
    if (found == symbols.end()) throw std::runtime_error("missing symbol " + name);
    // The reference is good for as long as the library lives.
    return *found->second;
}

}  // namespace velmira
