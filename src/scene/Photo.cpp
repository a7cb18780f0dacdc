/*
 * Saves a picture of the group scene without its buttons. A tap hides the photo button, captures
 * the scene, asks for write permission if it has not been given yet, then encodes and writes the
 * file. Those later steps finish in callbacks, so the button travels along as a weak pointer and
 * is shown again however they end. Until then it stays hidden, which keeps a second tap from
 * starting another photo.
 */
#include <cstdint>
#include <utility>

#include "scene/Attempt.h"
#include "scene/RootScene.h"

namespace velmira {

namespace {

constexpr int kEncodingFrameRate = 48;

// The player may have left the group scene, and its button with it, before the photo is done.
void showAgain(const std::weak_ptr<Clip>& button) {
    if (const ClipPtr clip = button.lock()) clip->visible = true;
}

Bitmap captureWithout(const std::vector<std::weak_ptr<Clip>>& controls, Camera& camera) {
    std::vector<ClipPtr> hidden;
    for (const auto& control : controls) {
        const ClipPtr clip = control.lock();
        // Remembers just the clips that were visible. The More button is already hidden in this
        // scene, and showing the whole list afterwards would bring it up.
        if (clip && std::exchange(clip->visible, false)) hidden.push_back(clip);
    }
    Bitmap capture = camera.capture(kSceneWidth, kSceneHeight);
    for (const ClipPtr& clip : hidden) clip->visible = true;
    return capture;
}

std::string photoName(const Clock& clock) {
    // The cast keeps the low 32 bits of the count, so 4294967301 gives Image_5.png.
    return "Image_" + std::to_string(static_cast<std::uint32_t>(clock.sinceEpoch().count())) + ".png";
}

}  // namespace

void RootScene::addSavePhoto(Clip& button, std::vector<std::weak_ptr<Clip>> controls) {
    button.btnsToHide = std::move(controls);
    button.addTapHandler(method(&RootScene::SavePhoto, "SavePhoto"));
}

void RootScene::SavePhoto(const TapEvent& tap) {
    const auto btn = tap.currentTarget.weak_from_this();
    tap.currentTarget.visible = false;
    cameraSfx->play();
    // The picture is taken before permission is asked, so it shows the scene as it was at the tap,
    // however long the answer takes.
    Bitmap capture = captureWithout(tap.currentTarget.btnsToHide, platform.camera);
    const auto fileStorage = platform.files.documentsFolder() / settings.picturesFolder / photoName(platform.clock);
    if (hasWritePermissions) return writePhoto(std::move(capture), fileStorage, btn);

    // The lambda is mutable so that the capture can be moved on to writePhoto(); it can therefore
    // serve one answer only.
    auto permissionStatusHandler = [this, capture = std::move(capture), fileStorage, btn](bool granted) mutable {
        if (!granted) return showAgain(btn);
        hasWritePermissions = true;
        writePhoto(std::move(capture), fileStorage, btn);
    };
    if (!attempt([&] { platform.files.requestPermission(fileStorage, std::move(permissionStatusHandler)); }))
        showAgain(btn);
}

void RootScene::writePhoto(Bitmap capture, const std::filesystem::path& fileStorage, const std::weak_ptr<Clip>& btn) {
    try {
        const auto job = platform.encoder.encodeAsync(std::move(capture));
        job->targetFrameRate = kEncodingFrameRate;
        // Set after the encoding has been requested, so this relies on the job not completing
        // inside encodeAsync().
        job->onComplete = [this, fileStorage, btn](const std::vector<std::uint8_t>& png) {
            // The gallery is told after the file exists. A failure of either step is swallowed
            // here, so that the button still comes back.
            attempt([&] {
                platform.files.write(fileStorage, png);
                RefreshGallery::instance().refresh(fileStorage.string());
            });
            showAgain(btn);
        };
    } catch (const std::exception& error) {
        platform.log.write(std::string("GFailed: ") + error.what());
        showAgain(btn);
    }
}

}  // namespace velmira
