#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "display/Symbol.h"

namespace velmira {

// The symbols defined in the assets folder's clips/*.json.
class SymbolLibrary {
public:
    // Throws, naming the culprit, on a malformed definition or a missing picture.
    explicit SymbolLibrary(const std::filesystem::path& assets);

    // Throws when there is no such symbol.
    const Symbol& at(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<const Symbol>> symbols;
};

}  // namespace velmira
