/*
 * Publishes the accessible tree to the desktop through ATK, from a thread with its own GLib main
 * loop. The app's thread hands over whole trees and collects action requests under a mutex, while
 * the bridge's thread alone touches the ATK objects and the entries behind them. A published tree
 * waits as pending until an idle callback merges it into the existing objects by key, emitting
 * signals for what changed. ATK's callbacks read those entries, and an action travels back as a
 * queued request plus a wake call. If no accessibility bus can be reached, the bridge goes quiet,
 * leaves a note saying why and drops later trees.
 */
#include "platform/window/AtkBridge.h"

#include <atk-bridge.h>
#include <atk/atk.h>
#include <gio/gio.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace host {
namespace {

using Key = std::pair<std::uint64_t, std::uint32_t>;
// Both halves are needed: the host's own keys share one scene value and differ in the object
// number.
Key keyOf(engine::ObjectHandle handle) { return {handle.scene, handle.object}; }

struct Entry;

// The instance struct of the accessible objects: ATK's object and the entry that says what it is,
// null once the entry is gone and the object defunct.
struct ReaderObject {
  // Must stay the first member, because GObject treats a pointer to the instance as a pointer to
  // its parent struct, and entryOf casts back the same way.
  AtkObject parent;
  Entry* entry;
};
struct ReaderObjectClass {
  AtkObjectClass parent;
};

// Ties one ATK object to the node it currently shows. Entries live on the heap behind unique
// pointers, so the raw back pointer in ReaderObject stays good while the map grows.
struct Entry {
  AtkObject* object{nullptr};  // one reference, the entry's
  AccessibleNode node;         // without its children
  // Borrowed pointers in reading order; the reference to a child belongs to the child's own entry.
  std::vector<AtkObject*> children;
  AtkBridge::State* state{nullptr};
};

// Null means the object outlived its entry, since a reader may still hold a reference, so the
// callbacks below check for it before reading the node.
Entry* entryOf(gpointer object) { return reinterpret_cast<ReaderObject*>(object)->entry; }

}  // namespace

struct AtkBridge::State {
  // The title and the wake function are set before the thread starts and not changed afterwards,
  // which is why they are read without the lock.
  std::string appTitle;
  std::function<void()> wake;
  std::thread thread;

  // Guards the fields from here down to requests, which both threads use. It is not recursive, so
  // goQuiet must be called without it held.
  std::mutex mutex;
  std::optional<std::string> note;
  bool quiet{false};
  bool running{false};
  bool stopping{false};
  // True while an apply is queued and has not begun, so a burst of published trees queues one
  // callback.
  bool applyScheduled{false};
  std::optional<AccessibleNode> pending;
  CanvasPlacement pendingPlacement;
  std::vector<ActionRequest> requests;

  // The bridge's thread alone from here.
  GMainLoop* loop{nullptr};
  AtkObject* root{nullptr};
  Entry rootEntry;
  std::map<Key, std::unique_ptr<Entry>> entries;
  CanvasPlacement placement;

  void run();
  void apply();
  Entry& upsert(const AccessibleNode& node, AtkObject* parent, std::vector<AtkObject*>& announced);
  void setChildren(Entry& entry, std::vector<AtkObject*> children);
  void goQuiet(std::string why) {
    const std::scoped_lock lock(mutex);
    quiet = true;
    note = std::move(why);
  }
};

namespace {

// ATK's root callback takes no user data, so the state is reached through this pointer, set before
// the thread starts.
AtkBridge::State* theState = nullptr;

// --- the accessible objects' class -------------------------------------------------------------

gint nChildren(AtkObject* object) {
  const Entry* entry = entryOf(object);
  return entry != nullptr ? static_cast<gint>(entry->children.size()) : 0;
}

AtkObject* refChild(AtkObject* object, gint index) {
  const Entry* entry = entryOf(object);
  if (entry == nullptr || index < 0 || static_cast<std::size_t>(index) >= entry->children.size()) return nullptr;
  // The caller receives a reference of its own, as ATK's ref_child requires; returning the
  // borrowed pointer would let the caller release the entry's reference.
  return ATK_OBJECT(g_object_ref(entry->children[static_cast<std::size_t>(index)]));
}

gint indexInParent(AtkObject* object) {
  AtkObject* parent = atk_object_get_parent(object);
  // Every parent set here is the root or another object of this class, which makes the cast in
  // entryOf valid. The root has no parent and gets -1.
  const Entry* entry = parent != nullptr ? entryOf(parent) : nullptr;
  if (entry == nullptr) return -1;
  for (std::size_t i = 0; i < entry->children.size(); ++i) {
    if (entry->children[i] == object) return static_cast<gint>(i);
  }
  return -1;
}

AtkStateSet* refStateSet(AtkObject* object) {
  AtkStateSet* states = atk_state_set_new();
  const Entry* entry = entryOf(object);
  // An object whose entry is gone reports the defunct state and nothing else, because there is no
  // node left to describe it.
  if (entry == nullptr) {
    atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
    return states;
  }
  const AccessibleNode& node = entry->node;
  if (object == entry->state->root) return states;
  if (node.showing) {
    atk_state_set_add_state(states, ATK_STATE_VISIBLE);
    atk_state_set_add_state(states, ATK_STATE_SHOWING);
  }
  if (node.enabled) {
    atk_state_set_add_state(states, ATK_STATE_ENABLED);
    atk_state_set_add_state(states, ATK_STATE_SENSITIVE);
  }
  if (node.focusable) atk_state_set_add_state(states, ATK_STATE_FOCUSABLE);
  if (node.focused) atk_state_set_add_state(states, ATK_STATE_FOCUSED);
  if (node.kind == AccessibleKind::Frame && node.showing) atk_state_set_add_state(states, ATK_STATE_ACTIVE);
  return states;
}

void classInit(gpointer klass, gpointer) {
  AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
  // The derived types made by readerTypeWith pass no class initialiser: GObject copies the
  // parent's class struct, so they inherit these four functions.
  atk->get_n_children = nChildren;
  atk->ref_child = refChild;
  atk->get_index_in_parent = indexInParent;
  atk->ref_state_set = refStateSet;
}

void extents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType coords) {
  const Entry* entry = entryOf(component);
  const engine::Rect rect = entry != nullptr ? entry->node.rect : engine::Rect{};
  const CanvasPlacement place = entry != nullptr ? entry->state->placement : CanvasPlacement{};
  // Canvas units are scaled first and then shifted. With scale 2, offset 10 and window position
  // 100, a rect at x 30 lies at 70 in the window and at 170 on the screen.
  const float left = place.offsetX + rect.x * place.scale;
  const float top = place.offsetY + rect.y * place.scale;
  const bool screen = coords == ATK_XY_SCREEN;
  *x = static_cast<gint>(left) + (screen ? place.windowX : 0);
  *y = static_cast<gint>(top) + (screen ? place.windowY : 0);
  *width = static_cast<gint>(rect.width * place.scale);
  *height = static_cast<gint>(rect.height * place.scale);
}

void componentInit(gpointer iface, gpointer) { static_cast<AtkComponentIface*>(iface)->get_extents = extents; }

// A control is pressed; the character moves up or down by one drag event.
std::vector<AccessibleAction> actionsOf(const Entry* entry) {
  if (entry == nullptr) return {};
  switch (entry->node.kind) {
    case AccessibleKind::PushButton:
    case AccessibleKind::Link: return {AccessibleAction::Press};
    case AccessibleKind::MovablePicture: return {AccessibleAction::MoveUp, AccessibleAction::MoveDown};
    default: return {};
  }
}

const char* actionName(AccessibleAction action) {
  switch (action) {
    case AccessibleAction::Press: return "press";
    case AccessibleAction::MoveUp: return "move up";
    case AccessibleAction::MoveDown: return "move down";
  }
  return "";
}

gint nActions(AtkAction* action) { return static_cast<gint>(actionsOf(entryOf(action)).size()); }

const gchar* nameOfAction(AtkAction* action, gint index) {
  const auto actions = actionsOf(entryOf(action));
  if (index < 0 || static_cast<std::size_t>(index) >= actions.size()) return nullptr;
  return actionName(actions[static_cast<std::size_t>(index)]);
}

// Asked for here, done on the app's thread at its next frame, which checks that a finger could.
gboolean doAction(AtkAction* action, gint index) {
  const Entry* entry = entryOf(action);
  const auto actions = actionsOf(entry);
  // The index check also covers a missing entry: its action list is empty, so the condition is
  // already true before entry is dereferenced.
  if (index < 0 || static_cast<std::size_t>(index) >= actions.size() || !entry->node.enabled) return FALSE;
  AtkBridge::State& state = *entry->state;
  {
    const std::scoped_lock lock(state.mutex);
    state.requests.push_back({entry->node.object, actions[static_cast<std::size_t>(index)]});
  }
  // Called after the lock is released, so a wake function that goes straight to takeRequests would
  // not block on this mutex.
  if (state.wake) state.wake();
  return TRUE;
}

void actionInit(gpointer iface, gpointer) {
  auto* action = static_cast<AtkActionIface*>(iface);
  action->get_n_actions = nActions;
  action->get_name = nameOfAction;
  action->get_localized_name = nameOfAction;
  action->do_action = doAction;
}

void valueAndText(AtkValue* value, gdouble* current, gchar** text) {
  const Entry* entry = entryOf(value);
  *current = entry != nullptr ? entry->node.value : 0.0;
  if (text != nullptr) *text = nullptr;
}

// The same 0 to 100 scale that the tree uses for a bar's value; the caller owns the new range.
AtkRange* range(AtkValue*) { return atk_range_new(0.0, 100.0, nullptr); }

void valueInit(gpointer iface, gpointer) {
  auto* value = static_cast<AtkValueIface*>(iface);
  value->get_value_and_text = valueAndText;
  value->get_range = range;
}

GType readerType() {
  // A GType name can be registered once per process, so the result is kept in a static, whose
  // initialisation C++ makes thread-safe.
  static const GType type = [] {
    const GTypeInfo info{sizeof(ReaderObjectClass), nullptr, nullptr, classInit, nullptr, nullptr,
                         sizeof(ReaderObject), 0, nullptr, nullptr};
    const GType made = g_type_register_static(ATK_TYPE_OBJECT, "ModcatalogAccessible", &info, GTypeFlags{});
    const GInterfaceInfo component{componentInit, nullptr, nullptr};
    g_type_add_interface_static(made, ATK_TYPE_COMPONENT, &component);
    return made;
  }();
  return type;
}

// Makes a subtype that adds one interface. Keeping actions and values off the base type means that
// labels, pictures and frames do not offer them to a reader.
GType readerTypeWith(const char* name, GType iface, GInterfaceInitFunc init) {
  const GTypeInfo info{sizeof(ReaderObjectClass), nullptr, nullptr, nullptr, nullptr, nullptr, sizeof(ReaderObject), 0,
                       nullptr, nullptr};
  const GType made = g_type_register_static(readerType(), name, &info, GTypeFlags{});
  const GInterfaceInfo added{init, nullptr, nullptr};
  g_type_add_interface_static(made, iface, &added);
  return made;
}

GType typeFor(AccessibleKind kind) {
  static const GType actionable = readerTypeWith("ModcatalogAccessibleControl", ATK_TYPE_ACTION, actionInit);
  static const GType ranged = readerTypeWith("ModcatalogAccessibleBar", ATK_TYPE_VALUE, valueInit);
  switch (kind) {
    case AccessibleKind::PushButton:
    case AccessibleKind::Link:
    case AccessibleKind::MovablePicture: return actionable;
    case AccessibleKind::ProgressBar: return ranged;
    default: return readerType();
  }
}

AtkRole roleFor(AccessibleKind kind) {
  switch (kind) {
    case AccessibleKind::Frame: return ATK_ROLE_FRAME;
    case AccessibleKind::PushButton: return ATK_ROLE_PUSH_BUTTON;
    case AccessibleKind::Link: return ATK_ROLE_LINK;
    case AccessibleKind::Label: return ATK_ROLE_LABEL;
    case AccessibleKind::Picture:
    case AccessibleKind::MovablePicture: return ATK_ROLE_IMAGE;
    case AccessibleKind::ProgressBar: return ATK_ROLE_PROGRESS_BAR;
    case AccessibleKind::Notification: return ATK_ROLE_NOTIFICATION;
  }
  return ATK_ROLE_UNKNOWN;
}

// --- the application, as ATK's utility names it to the bridge ------------------------------------

AtkObject* rootObject() { return theState != nullptr ? theState->root : nullptr; }
const gchar* toolkitName() { return "modcatalog"; }
const gchar* toolkitVersion() { return "1"; }

// The session bus's accessibility bus, asked for as the bridge will ask; the reason when there is none.
std::optional<std::string> missingBus() {
  // An empty result means that nothing is missing and the bridge may start. An accessibility bus
  // address given directly settles the question without a connection; otherwise the session bus is
  // taken from its own variable, or from the socket in the runtime directory.
  if (const char* off = std::getenv("NO_AT_BRIDGE"); off != nullptr && std::string(off) == "1") return "NO_AT_BRIDGE is set";
  if (const char* direct = std::getenv("AT_SPI_BUS_ADDRESS"); direct != nullptr && *direct != '\0') return std::nullopt;
  std::string address;
  if (const char* session = std::getenv("DBUS_SESSION_BUS_ADDRESS"); session != nullptr && *session != '\0') {
    address = session;
  } else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && std::filesystem::exists(std::string(runtime) + "/bus")) {
    address = "unix:path=" + std::string(runtime) + "/bus";
  } else {
    return "no session bus";
  }
  GError* error = nullptr;
  GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
      address.c_str(), static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error);
  if (bus == nullptr) {
    std::string why = std::string("the session bus cannot be reached: ") + error->message;
    g_error_free(error);
    return why;
  }
  // A busy machine starts the bus's launcher slowly; a still window is not kept waiting, as this
  // runs on the bridge's thread.
  constexpr int kLauncherMilliseconds = 25'000;
  // What counts is that an answer arrives, not the address in it, which is released unread. The
  // wait of up to 25 seconds blocks this thread.
  GVariant* reply = g_dbus_connection_call_sync(bus, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", nullptr,
                                                G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE, kLauncherMilliseconds, nullptr, &error);
  // Released before the reply is looked at, so the failure path and the success path both leave no
  // connection behind.
  g_object_unref(bus);
  if (reply == nullptr) {
    std::string why = std::string("no accessibility bus: ") + error->message;
    g_error_free(error);
    return why;
  }
  g_variant_unref(reply);
  return std::nullopt;
}

gboolean applyPending(gpointer data) {
  static_cast<AtkBridge::State*>(data)->apply();
  return G_SOURCE_REMOVE;
}

gboolean quitLoop(gpointer data) {
  g_main_loop_quit(static_cast<GMainLoop*>(data));
  return G_SOURCE_REMOVE;
}

// Queued on the bridge's context, never run on the caller's thread.
void onBridgeThread(GSourceFunc function, gpointer data) {
  // An idle source attached to the default context, the one run()'s loop also serves.
  // g_main_context_invoke would not do here, as it can run the function at once on the calling
  // thread.
  GSource* source = g_idle_source_new();
  g_source_set_callback(source, function, data, nullptr);
  g_source_attach(source, nullptr);
  // The context holds its own reference from the attach on, so the local one is dropped.
  g_source_unref(source);
}

}  // namespace

void AtkBridge::State::run() {
  // The early returns leave running false, so publish queues no callbacks and the destructor has
  // no loop to quit and simply joins.
  if (auto missing = missingBus()) return goQuiet("The screen reader's bridge is off: " + *missing);
  auto* util = static_cast<AtkUtilClass*>(g_type_class_ref(ATK_TYPE_UTIL));
  // These hooks and the root object must be in place before the adaptor starts, because the
  // adaptor asks ATK for the root while it initialises.
  util->get_root = rootObject;
  util->get_toolkit_name = toolkitName;
  util->get_toolkit_version = toolkitVersion;
  root = ATK_OBJECT(g_object_new(readerType(), nullptr));
  rootEntry.object = root;
  rootEntry.state = this;
  reinterpret_cast<ReaderObject*>(root)->entry = &rootEntry;
  atk_object_set_role(root, ATK_ROLE_APPLICATION);
  atk_object_set_name(root, appTitle.c_str());
  if (atk_bridge_adaptor_init(nullptr, nullptr) != 0) return goQuiet("The screen reader's bridge is off: the bridge did not start");
  loop = g_main_loop_new(nullptr, FALSE);
  {
    const std::scoped_lock lock(mutex);
    // Checked under the same lock that sets running. Either the destructor came first and is
    // noticed here, or it sees running and queues a quit for the loop; no order of the two threads
    // leaves the loop running for good.
    if (stopping) {
      atk_bridge_adaptor_cleanup();
      return;
    }
    running = true;
    // A tree published before the loop existed was only stored, so its apply is queued here;
    // otherwise it would wait for the next publish.
    if (pending && !applyScheduled) {
      applyScheduled = true;
      onBridgeThread(applyPending, this);
    }
  }
  g_main_loop_run(loop);
  atk_bridge_adaptor_cleanup();
  for (auto& [key, entry] : entries) {
    // Cut before the reference is dropped: an object that someone else still holds then answers as
    // defunct and does not read a freed entry.
    reinterpret_cast<ReaderObject*>(entry->object)->entry = nullptr;
    g_object_unref(entry->object);
  }
  entries.clear();
  g_object_unref(root);
  g_main_loop_unref(loop);
}

// Finds or creates the object for a node, brings it up to date, then does the same for the
// children and returns the entry. Notices that have just become visible are gathered in announced
// for apply to report at the end.
Entry& AtkBridge::State::upsert(const AccessibleNode& node, AtkObject* parent, std::vector<AtkObject*>& announced) {
  auto found = entries.find(keyOf(node.object));
  // A GObject cannot change its type, and the kind decides which interfaces the object has, so a
  // changed kind means a new object under the same key.
  if (found != entries.end() && found->second->node.kind != node.kind) {
    reinterpret_cast<ReaderObject*>(found->second->object)->entry = nullptr;
    g_object_unref(found->second->object);
    entries.erase(found);
    found = entries.end();
  }
  const bool made = found == entries.end();
  if (made) {
    auto entry = std::make_unique<Entry>();
    entry->state = this;
    entry->node = node;
    // Children are kept as ATK objects in the entry, so the copied subtree would only be dead
    // weight.
    entry->node.children.clear();
    entry->object = ATK_OBJECT(g_object_new(typeFor(node.kind), nullptr));
    reinterpret_cast<ReaderObject*>(entry->object)->entry = entry.get();
    atk_object_set_role(entry->object, roleFor(node.kind));
    atk_object_set_name(entry->object, node.name.c_str());
    atk_object_set_description(entry->object, node.description.c_str());
    atk_object_set_parent(entry->object, parent);
    found = entries.emplace(keyOf(node.object), std::move(entry)).first;
    if (node.kind == AccessibleKind::Notification && node.showing) announced.push_back(found->second->object);
  }
  Entry& entry = *found->second;
  if (!made) {
    // The new node is stored before any signal goes out, so a listener that queries the object
    // from its handler reads the new values. Comparing with the old node keeps unchanged fields
    // silent.
    AccessibleNode before = std::exchange(entry.node, node);
    entry.node.children.clear();
    if (before.name != node.name) atk_object_set_name(entry.object, node.name.c_str());
    if (before.description != node.description) atk_object_set_description(entry.object, node.description.c_str());
    if (atk_object_get_parent(entry.object) != parent) atk_object_set_parent(entry.object, parent);
    if (before.showing != node.showing) {
      atk_object_notify_state_change(entry.object, ATK_STATE_VISIBLE, node.showing);
      atk_object_notify_state_change(entry.object, ATK_STATE_SHOWING, node.showing);
      if (node.kind == AccessibleKind::Notification && node.showing) announced.push_back(entry.object);
    }
    if (before.enabled != node.enabled) {
      atk_object_notify_state_change(entry.object, ATK_STATE_ENABLED, node.enabled);
      atk_object_notify_state_change(entry.object, ATK_STATE_SENSITIVE, node.enabled);
    }
    if (before.focusable != node.focusable) {
      atk_object_notify_state_change(entry.object, ATK_STATE_FOCUSABLE, node.focusable);
    }
    if (before.focused != node.focused) atk_object_notify_state_change(entry.object, ATK_STATE_FOCUSED, node.focused);
    if (before.value != node.value) g_object_notify(G_OBJECT(entry.object), "accessible-value");
  }
  std::vector<AtkObject*> children;
  children.reserve(node.children.size());
  // Depth first, so the child objects exist with their names and states before setChildren
  // announces them to listeners.
  for (const AccessibleNode& child : node.children) children.push_back(upsert(child, entry.object, announced).object);
  setChildren(entry, std::move(children));
  return entry;
}

void AtkBridge::State::setChildren(Entry& entry, std::vector<AtkObject*> children) {
  if (children == entry.children) return;
  const std::vector<AtkObject*> before = std::exchange(entry.children, std::move(children));
  // Removals report the old position and additions the new one. Going from A, B, C to A, C, D
  // emits remove 1 for B and then add 2 for D; C moves without a signal.
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (std::ranges::find(entry.children, before[i]) == entry.children.end()) {
      g_signal_emit_by_name(entry.object, "children-changed::remove", static_cast<guint>(i), before[i]);
    }
  }
  for (std::size_t i = 0; i < entry.children.size(); ++i) {
    if (std::ranges::find(before, entry.children[i]) == before.end()) {
      g_signal_emit_by_name(entry.object, "children-changed::add", static_cast<guint>(i), entry.children[i]);
    }
  }
}

void AtkBridge::State::apply() {
  std::optional<AccessibleNode> tree;
  {
    // The lock covers just the hand-over. Clearing the flag together with taking the tree means
    // that a publish arriving later queues an apply of its own.
    const std::scoped_lock lock(mutex);
    applyScheduled = false;
    tree = std::exchange(pending, std::nullopt);
    placement = pendingPlacement;
  }
  if (!tree) return;
  std::vector<AtkObject*> announced;
  // Every entry the new tree names is taken over; the rest go.
  std::vector<Key> named;
  // A std::function gives the lambda a name through which it can call itself.
  const std::function<void(const AccessibleNode&)> collect = [&](const AccessibleNode& node) {
    named.push_back(keyOf(node.object));
    for (const auto& child : node.children) collect(child);
  };
  collect(*tree);
  Entry& frame = upsert(*tree, root, announced);
  // The application object has a single child, the frame in front; when another object becomes the
  // frame, this emits the removal and the addition.
  setChildren(rootEntry, {frame.object});
  // Swept after the new children are set, so the objects released here were still referenced when
  // their removal was signalled.
  for (auto it = entries.begin(); it != entries.end();) {
    if (std::ranges::find(named, it->first) != named.end()) {
      ++it;
      continue;
    }
    // Cleared before the notification, so a listener that asks for the states at once gets the
    // defunct one.
    reinterpret_cast<ReaderObject*>(it->second->object)->entry = nullptr;
    atk_object_notify_state_change(it->second->object, ATK_STATE_DEFUNCT, TRUE);
    g_object_unref(it->second->object);
    it = entries.erase(it);
  }
  // A notice is told when it appears: shown after it has been added, as a toolkit shows a window.
  for (AtkObject* shown : announced) atk_object_notify_state_change(shown, ATK_STATE_SHOWING, TRUE);
}

AtkBridge& AtkBridge::started(const std::string& appTitle, std::function<void()> wake) {
  // One bridge per process: later calls return the same object and their arguments have no effect.
  // It is destroyed at program exit, which joins the thread.
  static AtkBridge bridge(appTitle, std::move(wake));
  return bridge;
}

AtkBridge::AtkBridge(const std::string& appTitle, std::function<void()> wake) : state_(std::make_unique<State>()) {
  state_->appTitle = appTitle;
  state_->wake = std::move(wake);
  // Must come before the thread starts, since run() leads ATK to rootObject, which reads this
  // pointer.
  theState = state_.get();
  state_->thread = std::thread([state = state_.get()] { state->run(); });
}

AtkBridge::~AtkBridge() {
  {
    const std::scoped_lock lock(state_->mutex);
    state_->stopping = true;
    // Quitting goes through the queue because run() sets running shortly before it enters the
    // loop; a direct quit in that gap would be lost when the loop starts.
    if (state_->running) onBridgeThread(quitLoop, state_->loop);
  }
  // Joined after the lock is released, because run() and apply() take the same mutex and could not
  // finish otherwise. The state is freed only after this.
  if (state_->thread.joinable()) state_->thread.join();
}

bool AtkBridge::listening() const {
  const std::scoped_lock lock(state_->mutex);
  // Also true while the thread is still looking for the bus; it turns false once the bridge has
  // given up, and does not turn back.
  return !state_->quiet;
}

std::optional<std::string> AtkBridge::takeNote() {
  const std::scoped_lock lock(state_->mutex);
  // Hands the note over once; later calls return nothing.
  return std::exchange(state_->note, std::nullopt);
}

void AtkBridge::publish(AccessibleNode tree, CanvasPlacement placement) {
  const std::scoped_lock lock(state_->mutex);
  if (state_->quiet) return;
  // Replaces a tree that has not been applied yet: of three published before the callback runs,
  // the third alone reaches the reader.
  state_->pending = std::move(tree);
  state_->pendingPlacement = placement;
  if (state_->running && !state_->applyScheduled) {
    state_->applyScheduled = true;
    onBridgeThread(applyPending, state_.get());
  }
}

std::vector<ActionRequest> AtkBridge::takeRequests() {
  const std::scoped_lock lock(state_->mutex);
  // Returns the requests in the order they were asked for and leaves the queue empty, so none is
  // carried out twice.
  return std::exchange(state_->requests, {});
}

}  // namespace host
