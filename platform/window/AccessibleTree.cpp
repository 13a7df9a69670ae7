/*
 * Turns the live scene and the host's overlays into one tree of plain values that a screen reader
 * can be given. An open consent form replaces the whole tree; otherwise a builder walks the front
 * frame's children depth first, folds buttons into single nodes and leaves notices for a second
 * pass. Notices, the share note and an advertisement are appended after the walked content, so
 * their order in the frame follows the order of those steps. Hints supply words and roles that the
 * scene does not carry, and a missing hint callback gives default hints.
 */
#include "platform/window/AccessibleTree.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/engine/Elements.h"
#include "platform/engine/DeviceLanguage.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Overlays.h"

namespace host {
namespace {

engine::Rect rectOf(const SDL_Rect& rect) {
  return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w), static_cast<float>(rect.h)};
}

// A node of the host's own, which no scene object carries, seen and answering.
AccessibleNode hostNode(engine::ObjectHandle key, AccessibleKind kind, std::string name, const SDL_Rect& rect) {
  // Focusable and focused keep their false defaults, so a caller whose node the keyboard can reach
  // must set them itself, as the advertisement's close control does.
  AccessibleNode node;
  node.object = key;
  node.kind = kind;
  node.name = std::move(name);
  node.rect = rectOf(rect);
  node.showing = true;
  node.enabled = true;
  return node;
}

void append(std::string& words, const std::string& more) {
  // An empty piece adds no space either: "Play", "" and "now" join as "Play now".
  if (more.empty()) return;
  if (!words.empty()) words += ' ';
  words += more;
}

// Holds references to the hints and the front, so it must not outlive them; accessibleTree keeps
// all three as locals or parameters of one call. Its methods are const and write into the vectors
// or strings passed in.
class TreeBuilder {
 public:
  TreeBuilder(const AccessibleHints& hints, const AccessibleFront& front, bool covered,
              const engine::SceneObject* focused)
      : hints_(hints), front_(front), covered_(covered), focused_(focused) {}

  AccessibleHint hintFor(const engine::SceneObject& object) const {
    // Calling an unset callback would throw, so an object without one gets a default hint, and the
    // walk can read its fields unchecked.
    return hints_.hint ? hints_.hint(object) : AccessibleHint{};
  }

  AccessibleNode node(const engine::SceneObject& object, AccessibleKind kind) const {
    AccessibleNode node;
    node.object = object.handle();
    node.kind = kind;
    node.rect = object.visibleRect();
    // Covered applies to the whole builder: under an advertisement these nodes stay in the tree
    // but are neither showing nor enabled, since enabled is derived from showing.
    node.showing = !covered_ && object.activeInHierarchy() && !node.rect.empty();
    node.enabled = node.showing && !engine::touchRefusal(object);
    // Keyboard focus is reported for these three kinds alone; a label, picture, bar or frame stays
    // unfocused even if the focused pointer names its object.
    const bool control = kind == AccessibleKind::PushButton || kind == AccessibleKind::Link ||
                         kind == AccessibleKind::MovablePicture;
    node.focusable = control && node.enabled;
    node.focused = control && &object == focused_;
    return node;
  }

  // What a control shows inside it: its texts for its name, its pictures' descriptions.
  void wordsInside(const engine::SceneObject& object, std::string& texts, std::string& descriptions) const {
    // An inactive object hides its whole subtree, so its words must not leak into the name of the
    // button around it. The two strings collect in the same depth-first order but stay apart,
    // because walk ranks texts above picture descriptions.
    if (!object.activeSelf()) return;
    if (const engine::TextLabel* label = object.label()) append(texts, label->text());
    if (object.picture() != nullptr) append(descriptions, hintFor(object).description);
    for (const auto& child : object.children()) wordsInside(*child, texts, descriptions);
  }

  bool isNotice(const engine::SceneObject& object) const {
    return std::ranges::find(front_.notices, &object) != front_.notices.end();
  }

  void walk(const engine::SceneObject& object, std::vector<AccessibleNode>& out) const {
    // Notices are cut out with their subtrees here because notices() adds them later under another
    // kind; without this check they would be listed twice.
    if (!object.activeSelf() || isNotice(object)) return;
    const AccessibleHint hint = hintFor(object);
    if (object.button() != nullptr) {
      AccessibleNode control = node(object, hint.role == AccessibleRole::Link ? AccessibleKind::Link : AccessibleKind::PushButton);
      std::string texts;
      std::string descriptions;
      wordsInside(object, texts, descriptions);
      // The hint's name wins, then the texts inside, then the picture descriptions. A button
      // showing "Play" beside a picture described as "arrow", with no hint, is named "Play" and
      // described as "arrow"; with no text it is "arrow" in both.
      control.name = !hint.name.empty() ? hint.name : !texts.empty() ? texts : descriptions;
      control.description = !hint.description.empty() ? hint.description : descriptions;
      out.push_back(std::move(control));
      // A button is a leaf: its inner labels and pictures already went into its words, and walking
      // on would read them a second time.
      return;
    }
    // Tested before the image checks, so an object with this role is never listed as a bar or a
    // plain picture, and its children are not walked.
    if (hint.role == AccessibleRole::MovablePicture) {
      AccessibleNode picture = node(object, AccessibleKind::MovablePicture);
      picture.name = hint.name;
      picture.description = hint.description;
      out.push_back(std::move(picture));
      return;
    }
    if (const engine::Image* image = object.image(); image != nullptr && image->fillMode() == engine::FillMode::HorizontalFromStart) {
      AccessibleNode bar = node(object, AccessibleKind::ProgressBar);
      bar.name = hint.name;
      // The fill amount is a fraction, scaled to the 0 to 100 range that the node's value uses:
      // 0.25 becomes 25.
      bar.value = static_cast<double>(image->fillAmount()) * 100.0;
      out.push_back(std::move(bar));
    } else if (object.picture() != nullptr) {
      AccessibleNode picture = node(object, AccessibleKind::Picture);
      picture.name = hint.name;
      picture.description = hint.description;
      out.push_back(std::move(picture));
    }
    // The title's text already names the frame, so it is not repeated as a label. The title's
    // children are still walked below.
    if (const engine::TextLabel* label = object.label(); label != nullptr && !label->text().empty() && &object != front_.title) {
      AccessibleNode text = node(object, AccessibleKind::Label);
      text.name = label->text();
      out.push_back(std::move(text));
    }
    for (const auto& child : object.children()) walk(*child, out);
  }

  void notices(std::vector<AccessibleNode>& out) const {
    for (const engine::SceneObject* notice : front_.notices) {
      // The front may hold null entries. Activity is checked through the hierarchy, as notices are
      // reached directly and not by way of their parents, where walk would have stopped at an
      // inactive one.
      if (notice == nullptr || !notice->activeInHierarchy() || notice->label() == nullptr) continue;
      AccessibleNode note = node(*notice, AccessibleKind::Notification);
      note.name = notice->label()->text();
      // Overrides what node() derived from the touch check: a note is read, not pressed, so it
      // counts as enabled whenever it is showing.
      note.enabled = note.showing;
      out.push_back(std::move(note));
    }
  }

 private:
  const AccessibleHints& hints_;
  const AccessibleFront& front_;
  bool covered_;
  const engine::SceneObject* focused_;
};

// The consent form stands over everything as a dialog of its own, answered only by its two choices.
AccessibleNode consentForm(const engine::SceneObject& root, const OverlayState& overlays) {
  const render::ConsentFormTexts& texts = render::consentFormTexts(overlays.language);
  // Carries the root's handle as its key, so when the ordinary frame is also the root, a reader
  // keeps the same frame and hears it renamed, not replaced.
  AccessibleNode frame = hostNode(root.handle(), AccessibleKind::Frame, texts.title, render::overlay_layout::consentDialog);
  frame.children.push_back(
      hostNode(kConsentExplanationKey, AccessibleKind::Label, texts.explanation, render::overlay_layout::consentDialog));
  frame.children.push_back(hostNode(kConsentPersonalisedKey, AccessibleKind::PushButton, texts.personalised,
                                    render::overlay_layout::consentPersonalised));
  frame.children.push_back(hostNode(kConsentNonPersonalisedKey, AccessibleKind::PushButton, texts.nonPersonalised,
                                    render::overlay_layout::consentNonPersonalised));
  return frame;
}

// An advertisement is the host's own face over the panel it covers: a frame named by its title, its
// words, and the close control that its cross shows, which the keyboard reaches as the mouse does.
AccessibleNode advertisement(const OverlayState& overlays) {
  const SDL_Rect screen{0, 0, engine::kCanvasPixelWidth, engine::kCanvasPixelHeight};
  const bool rewarded = overlays.advertisement == 128;
  AccessibleNode frame = hostNode(kAdvertisementKey, AccessibleKind::Frame, render::advertisementTitle(rewarded), screen);
  frame.children.push_back(hostNode(kAdvertisementTextKey, AccessibleKind::Label, render::kAdvertisementLine, screen));
  // The countdown label exists only for the rewarded kind, so the child list differs in length
  // between the two.
  if (rewarded) {
    frame.children.push_back(hostNode(kAdvertisementRewardKey, AccessibleKind::Label,
                                      render::rewardCountdown(overlays.rewardSecondsLeft), screen));
  }
  AccessibleNode close = hostNode(kAdvertisementCloseKey, AccessibleKind::PushButton,
                                  render::advertisementCloseName(overlays.language), render::overlay_layout::closeButton);
  close.focusable = true;
  close.focused = overlays.faceFocus == FaceControl::AdClose;
  frame.children.push_back(std::move(close));
  return frame;
}

}  // namespace

bool operator==(const AccessibleNode& a, const AccessibleNode& b) {
  // Rectangles are compared by exact coordinates, so the smallest move makes two nodes differ.
  // Comparing the children vectors calls this operator again, which makes the comparison cover
  // whole subtrees.
  const auto rect = [](const engine::Rect& r) { return std::tuple{r.x, r.y, r.width, r.height}; };
  return a.object == b.object && a.kind == b.kind && a.name == b.name && a.description == b.description &&
         rect(a.rect) == rect(b.rect) && a.showing == b.showing && a.enabled == b.enabled &&
         a.focusable == b.focusable && a.focused == b.focused && a.value == b.value &&
         a.children == b.children;
}

AccessibleNode accessibleTree(const engine::Scene& scene, const AccessibleHints& hints, const std::string& appTitle,
                              const OverlayState& overlays, const engine::SceneObject* focused) {
  const engine::SceneObject& root = scene.root();
  // Returns before the scene is looked at: while the form is open, nothing behind it appears in
  // the tree.
  if (overlays.consentForm) return consentForm(root, overlays);
  const AccessibleFront front = hints.front ? hints.front(scene) : AccessibleFront{};
  const engine::SceneObject& frameObject = front.frame != nullptr ? *front.frame : root;
  // An advertisement covers the whole canvas: what lies under it is neither seen nor pressed.
  const TreeBuilder builder(hints, front, overlays.advertisement.has_value(), focused);
  AccessibleNode frame = builder.node(frameObject, AccessibleKind::Frame);
  const engine::TextLabel* title = front.title != nullptr ? front.title->label() : nullptr;
  // A title label that is present but empty also falls back to the application's title, so the
  // frame is not left nameless by it.
  frame.name = title != nullptr && !title->text().empty() ? title->text() : appTitle;
  for (const auto& child : frameObject.children()) builder.walk(*child, frame.children);
  builder.notices(frame.children);
  // Left out while an advertisement is up, unlike the scene's own notices, which stay in the tree
  // as not showing.
  if (overlays.shareNote != ShareNote::None && !overlays.advertisement) {
    const std::string& words = overlays.shareNote == ShareNote::Copied ? render::clipboardNote(overlays.language)
                                                                        : render::clipboardRefusedNote(overlays.language);
    AccessibleNode note = hostNode(kShareNoteKey, AccessibleKind::Notification, words, render::overlay_layout::shareNote);
    frame.children.push_back(std::move(note));
  }
  if (overlays.advertisement) frame.children.push_back(advertisement(overlays));
  return frame;
}

}  // namespace host
