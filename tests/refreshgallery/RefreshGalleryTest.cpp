/*
 * Takes the shared RefreshGallery through three failed starts and then a working one.
 */
#include <gtest/gtest.h>

#include "refreshgallery/RefreshGallery.h"
#include "support/Fakes.h"

namespace velmira {
namespace {

TEST(RefreshGallery, RetriesAMissingExtensionButInitialisesOnlyOnce) {
    FakeHost host;
    const RefreshGallery::Link link(host);
    for (const char* failing : {"extension", "extension", "init"}) {
        host.failing = failing;
        EXPECT_THROW(RefreshGallery::instance(), std::runtime_error);
    }
    // The host still fails init here, so this succeeds because init, once tried, is not called
    // again.
    RefreshGallery::instance().refresh("/a b/ș.png");
    EXPECT_EQ(host.extensionCalls, (std::vector<std::string>{"init", "refresh /a b/ș.png"}));
}

}  // namespace
}  // namespace velmira
