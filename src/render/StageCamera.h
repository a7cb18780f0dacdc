#pragma once

#include "display/Stage.h"
#include "render/Renderer.h"

namespace velmira {

// Photographs a stage with the renderer that draws it on screen.
class StageCamera : public Camera {
public:
    StageCamera(const Stage& stage, Renderer& renderer) : stage(stage), renderer(renderer) {}

    Bitmap capture(int width, int height) override { return renderer.capture(drawList(stage.root()), width, height); }

private:
    const Stage& stage;
    Renderer& renderer;
};

}  // namespace velmira
