/*
 * Calls the gallery extension as the game does and then reads the resulting XBEL file as plain
 * text. A refresh goes through a context made for one photo, so what one call knows of earlier
 * ones must come from the file. The cases differ in what the list holds beforehand: nothing,
 * foreign entries or text that is no list.
 */
#include "desktop/DesktopExtensions.h"
#include "support/ScratchFolder.h"

namespace velmira {
namespace {

struct RecentFilesTest : ScratchFolder {
    static void refresh(const std::filesystem::path& list, const std::string& photo) {
        // The DesktopExtensions object is a temporary that is gone after this statement, so the
        // context has to work without it.
        const auto context = DesktopExtensions(list).createContext("com.zarn.ane.refreshgallery", "");
        context->call("init", {});
        context->call("refresh", {photo});
    }
    static int count(const std::filesystem::path& list, const std::string& text) {
        const std::string xml = contents(list);
        int found = 0;
        for (auto at = xml.find(text); at != std::string::npos; at = xml.find(text, at + 1)) ++found;
        return found;
    }
};

TEST_F(RecentFilesTest, StartsAPrivateListWithEachPhotoOnce) {
    const auto list = folder / "share/recent.xbel";
    // The repeated photo comes through a fresh context, so it can be recognised only by reading
    // the list back.
    for (const char* photo : {"/my pictures/é.png", "/b.png", "/b.png"}) refresh(list, photo);
    // Slashes stay, the space becomes %20 and é becomes its two UTF-8 bytes, C3 A9.
    EXPECT_EQ(count(list, "href=\"file:///my%20pictures/%C3%A9.png\""), 1);
    EXPECT_EQ(count(list, "href=\"file:///b.png\""), 1);
    EXPECT_EQ(count(list, "image/png"), 2);
    EXPECT_EQ(status(list).permissions(), std::filesystem::perms{0600});
}

TEST_F(RecentFilesTest, AnEmptyFileIsAsGoodAsNone) {
    const auto list = folder / "recent.xbel";
    put(list, "");
    refresh(list, "/photo.png");
    EXPECT_EQ(count(list, "file:///photo.png"), 1);
}

TEST_F(RecentFilesTest, KeepsOtherProgramsEntries) {
    const auto list = folder / "recent.xbel";
    put(list, R"(<?xml version="1.0"?>
        <xbel version="1.0" xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks">
          <bookmark href="file:///letter.txt"><info><metadata owner="http://freedesktop.org">
            <bookmark:applications><bookmark:application name="Editor" exec="edit" count="3"/></bookmark:applications>
          </metadata></info></bookmark>
          <bookmark href="file:///bare.txt"/>
        </xbel>)");
    refresh(list, "/photo.png");
    for (const char* text : {"file:///letter.txt", "Editor", "file:///bare.txt", "file:///photo.png"})
        EXPECT_EQ(count(list, text), 1) << text;
}

TEST_F(RecentFilesTest, LeavesAListThatItCannotParse) {
    const auto list = folder / "recent.xbel";
    // Plain text, well-formed XML with another root, and a list cut off inside an attribute.
    for (const char* text : {"not a list", "<other/>", R"(<xbel version="1.0"><bookmark href="file:///cut)"}) {
        put(list, text);
        EXPECT_THROW(refresh(list, "/photo.png"), std::exception) << text;
        // The failure must come before anything is written, or the user's list would be lost.
        EXPECT_EQ(contents(list), text);
    }
}

TEST_F(RecentFilesTest, OtherExtensionsAreMissing) {
    EXPECT_EQ(DesktopExtensions(folder / "recent.xbel").createContext("com.example.other", ""), nullptr);
}

}  // namespace
}  // namespace velmira
