// The bounds that a scene file's numbers and shape must keep. A file is edited by hand and read while
// the app runs; these keep whatever it says within what the tree walks, the layout's floats and the
// renderer's int pixels hold, and make a slip (a missing decimal point, a pasted id) a clear error.
#pragma once

#include <cstddef>

#include "platform/engine/Geometry.h"

namespace engine::scene_file_limits {

// A scene or template file's bytes: sixty times the shipped main scene, read whole before it is
// parsed, so that a file pasted over by something else is refused before it is read.
inline constexpr std::size_t kLargestSceneFile = 2 * 1024 * 1024;
// Sizes, positions and corners: ten canvas heights either way, far beyond any layout and far within
// the renderer's int pixels even summed down the deepest tree.
inline constexpr double kLargestExtent = 10 * static_cast<double>(kCanvasPixelHeight);
// A label's font size in pixels: four lines of it fill the canvas.
inline constexpr int kLargestFontSize = kCanvasPixelHeight / 4;
// Lists and objects inside one another, in the JSON text of one file and in a value a template makes.
inline constexpr int kDeepestNesting = 100;
// Scene objects inside one another, templates' objects included.
inline constexpr int kDeepestObjects = 32;
// Templates placing one another, each inside the one before: a chain of templates that place only
// the next one makes no deeper objects, but each link is a call deeper on the stack.
inline constexpr int kDeepestPlacements = 32;
// The bytes of all the template files that one scene reads, each read once however many names it
// has: twice what one file may have, so that a scene that names many large files is refused before
// it has read them.
inline constexpr std::size_t kMostTemplateFileBytes = 2 * kLargestSceneFile;
// Objects in one scene, templates' objects included: a template that places itself many times over
// stops here, not when memory runs out.
inline constexpr int kMostObjects = 5000;
// A text that a template's parameters fill in: four times the longest label.
inline constexpr std::size_t kLongestFilledText = 64 * 1024;
// All that the templates of one scene make, a text counting its bytes and any other value one:
// twenty-five times what the shipped main scene makes, so that a template that doubles what it is
// given at each placement stops here instead of when memory runs out.
inline constexpr std::size_t kMostFilledValues = 256 * 1024;

}  // namespace engine::scene_file_limits
