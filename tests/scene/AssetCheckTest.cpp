#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "scene/AssetCheck.h"

namespace velmira {
namespace {

// What the game says at launch when these are its only definitions.
std::string faultWith(const std::string& definitions) {
    namespace fs = std::filesystem;
    const fs::path assets = fs::temp_directory_path() / ("velmira-assets-" + std::to_string(getpid()));
    fs::create_directories(assets / "clips");
    std::ofstream(assets / "clips/broken.json") << definitions;
    std::string fault;
    try {
        checkAssets(SymbolLibrary(assets));
    } catch (const std::exception& error) {
        fault = error.what();
    }
    fs::remove_all(assets);
    return fault;
}

TEST(AssetCheck, NamesWhatIsWrong) {
    const std::map<std::string, std::string> culprits{
        {"{", "broken.json"},
        {"{}", "missing symbol RootScene"},
        {R"({"A": {"picture": "gone.svg"}})", "gone.svg"},
        {R"({"A": {"children": [{"on": 2}]}})", "symbol A: bad span"},
        {R"({"A": {"children": [{"symbol": "A"}]}})", "A holds itself"},
        {R"({"RootScene": {"frames": 3}})", "missing child RootScene.btnSound"},
    };
    for (const auto& [definitions, culprit] : culprits)
        EXPECT_NE(faultWith(definitions).find(culprit), std::string::npos) << culprit;
}

}  // namespace
}  // namespace velmira
