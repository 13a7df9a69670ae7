// What a screen reader is shown of the window at one moment, as plain values: the panel or dialog in
// front as a frame, its controls, texts, pictures and bars in reading order with the words the
// scene shows, and the notes over it. Built on the app's thread from the scene; the bridge that
// hands it to the desktop's accessibility bus only compares and copies it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Geometry.h"
#include "platform/engine/Handle.h"
#include "platform/host/OverlayState.h"
#include "platform/hosting/AccessibleHints.h"

namespace host {

enum class AccessibleKind { Frame, PushButton, Link, Label, Picture, MovablePicture, ProgressBar, Notification };

struct AccessibleNode {
  // Tells the same object apart across trees: its handle, or a key of the host's own for a note.
  engine::ObjectHandle object;
  AccessibleKind kind{AccessibleKind::Label};
  std::string name;
  std::string description;
  engine::Rect rect;  // canvas pixels
  bool showing{false};
  // Whether a finger could press or drag it now.
  bool enabled{false};
  // Whether the keyboard can reach it, and whether the keyboard focus is on it.
  bool focusable{false};
  bool focused{false};
  double value{0};  // a bar's fill, 0 to 100
  std::vector<AccessibleNode> children;

  friend bool operator==(const AccessibleNode& a, const AccessibleNode& b);
};

// The host's own faces over the app, which no scene object carries.
inline constexpr engine::ObjectHandle kShareNoteKey{~std::uint64_t{0}, 1};
inline constexpr engine::ObjectHandle kConsentExplanationKey{~std::uint64_t{0}, 2};
inline constexpr engine::ObjectHandle kConsentPersonalisedKey{~std::uint64_t{0}, 3};
inline constexpr engine::ObjectHandle kConsentNonPersonalisedKey{~std::uint64_t{0}, 4};
inline constexpr engine::ObjectHandle kAdvertisementKey{~std::uint64_t{0}, 5};
inline constexpr engine::ObjectHandle kAdvertisementTextKey{~std::uint64_t{0}, 6};
inline constexpr engine::ObjectHandle kAdvertisementRewardKey{~std::uint64_t{0}, 7};
inline constexpr engine::ObjectHandle kAdvertisementCloseKey{~std::uint64_t{0}, 8};

// The frame in front, with its contents; `appTitle` names a frame that has no title label, and
// `focused` is the object the keyboard focus is on, if any. An advertisement is a frame of its own,
// the last child of the frame it covers, with its close control.
AccessibleNode accessibleTree(const engine::Scene& scene, const AccessibleHints& hints, const std::string& appTitle,
                              const OverlayState& overlays, const engine::SceneObject* focused = nullptr);

}  // namespace host
