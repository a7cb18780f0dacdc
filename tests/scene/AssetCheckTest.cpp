/*
 * Writes a faulty definition file, loads it as the game's assets and looks for the culprit's name
 * in the error.
 */
#include "scene/AssetCheck.h"
#include "support/ScratchFolder.h"

namespace velmira {
namespace {

struct AssetCheck : ScratchFolder {
    // What the game says at launch when these are its only definitions.
    std::string faultWith(const std::string& definitions) const {
        create_directories(folder / "clips");
        put(folder / "clips/broken.json", definitions);
        try {
            // Loading and checking share the try block, so broken JSON and a missing symbol are
            // caught alike.
            checkAssets(SymbolLibrary(folder));
        } catch (const std::exception& error) {
            return error.what();
        }
        // No error gives an empty text, in which no culprit is found, so an unnoticed fault fails
        // too.
        return "";
    }
};

TEST_F(AssetCheck, NamesWhatIsWrong) {
    // The keys are the definitions and the values the words that the message must contain.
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
