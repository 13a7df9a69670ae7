// The window's accessible tree on the desktop's accessibility bus, through ATK and its AT-SPI bridge.
// ATK runs on a thread of its own with GLib's main loop, so that a screen reader is answered while
// the window sleeps; the app's thread hands it whole trees and takes back the actions asked for, so
// that nothing off the app's thread touches a scene. Without an accessibility bus it stays quiet.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/window/AccessibleTree.h"

namespace host {

// Where the canvas stands: the window's place on the screen, and the canvas's offset and scale in it.
struct CanvasPlacement {
  int windowX{0};
  int windowY{0};
  float offsetX{0};
  float offsetY{0};
  float scale{1};
  friend bool operator==(const CanvasPlacement&, const CanvasPlacement&) = default;
};

enum class AccessibleAction { Press, MoveUp, MoveDown };

struct ActionRequest {
  engine::ObjectHandle object;
  AccessibleAction action;
};

class AtkBridge {
 public:
  // The one bridge of the process, started by the first window that asks: a desktop's bridge is
  // registered once a process. `wake` is called, on the bridge's thread, when an action is asked for.
  static AtkBridge& started(const std::string& appTitle, std::function<void()> wake);

  AtkBridge(const AtkBridge&) = delete;
  AtkBridge& operator=(const AtkBridge&) = delete;
  ~AtkBridge();

  // Whether the bridge may be listened to: false once it has found no bus, and then for good.
  bool listening() const;
  // Why the bridge stays quiet, told once.
  std::optional<std::string> takeNote();
  void publish(AccessibleNode tree, CanvasPlacement placement);
  std::vector<ActionRequest> takeRequests();

  struct State;

 private:
  AtkBridge(const std::string& appTitle, std::function<void()> wake);
  std::unique_ptr<State> state_;
};

}  // namespace host
