/*
 * Ignores SIGPIPE, opens a page with no browser on the PATH, then reads the handler back: signal
 * returns the previous one, which must no longer be SIG_IGN.
 */
#include <csignal>

#include "desktop/SystemServices.h"
#include "support/ScratchFolder.h"

namespace velmira {
namespace {

using SystemBrowserTest = ScratchFolder;

TEST_F(SystemBrowserTest, DoesNotPassOnASigpipeThatALibraryHasIgnored) {
    setenv("PATH", folder.c_str(), 1);  // no browser to be found
    std::signal(SIGPIPE, SIG_IGN);
    SystemBrowser().open("http://maker.test/", "_blank");
    EXPECT_NE(std::signal(SIGPIPE, SIG_DFL), SIG_IGN);
}

}  // namespace
}  // namespace velmira
