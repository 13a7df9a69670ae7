#include "platform/host/ScenarioRunner.h"

#include <charconv>
#include <climits>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "platform/engine/Excerpt.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/SceneObject.h"
#include "platform/host/Keys.h"
#include "platform/host/ObjectLine.h"

namespace host {
namespace {

struct RunError {
  std::string what;
};

// A finger could not reach an object that something covers or that its area has scrolled away.
void refuseUnreachable(const engine::SceneObject& target, std::string_view action) {
  const auto refusal = engine::touchRefusal(target);
  if (!refusal) return;
  const std::string what = engine::excerpt(target.name());
  const std::string by = engine::excerpt(refusal->by.name());
  switch (refusal->obstacle) {
    case engine::Obstacle::Covered:
      throw RunError{what + " is covered by " + by + " and cannot be " + std::string(action)};
    case engine::Obstacle::ClippedAway:
      throw RunError{what + " lies outside the area of " + by + " and cannot be " + std::string(action)};
  }
}

// Room for a whole path and the renderer's words about it, so that its reason is never cut off.
constexpr std::size_t kRendererMessageBytes = PATH_MAX + 256;

template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
// Older compilers do not deduce an aggregate's arguments by themselves.
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

ScenarioRunner::ScenarioRunner(const AppDefinition& app, engine::Runtime& runtime, platform::ServiceStack& services,
                               Trace trace, FrameDriver frame, Shot shot)
    : app_(app),
      runtime_(runtime),
      services_(services),
      consent_(services.consent()),
      ads_(services.ads()),
      trace_(std::move(trace)),
      frame_(std::move(frame)),
      shot_(std::move(shot)),
      input_(runtime),
      cursor_(runtime.clock().now()) {}

int ScenarioRunner::run(const std::vector<ScenarioLine>& lines) {
  for (const auto& line : lines) {
    if (runtime_.device().quitRequested()) return 0;
    currentLine_ = line.number;
    try {
      execute(line.command);
    } catch (const RunError& error) {
      std::cout.flush();
      std::cerr << "scenario:" << line.number << ": " << error.what << '\n';
      return 2;
    }
  }
  return 0;
}

void ScenarioRunner::runFramesUntil(engine::Ticks target) {
  while (runtime_.clock().now() < target && !runtime_.device().quitRequested()) frame_();
}

void ScenarioRunner::runFrames(int count) {
  for (int i = 0; i < count && !runtime_.device().quitRequested(); ++i) frame_();
  cursor_ = runtime_.clock().now();
}

engine::Scene& ScenarioRunner::scene() const {
  engine::Scene* current = runtime_.currentScene();
  if (current == nullptr) throw RunError{"no scene is loaded"};
  return *current;
}

engine::SceneObject& ScenarioRunner::object(std::string_view name) const {
  engine::SceneObject* found = scene().find(name);
  if (found == nullptr) throw RunError{"scene " + std::to_string(scene().buildNumber()) + " has no object named " + engine::excerpt(name)};
  return *found;
}

void ScenarioRunner::execute(const Command& command) {
  std::visit(
      Overloaded{
          [this](const WaitCommand& wait) {
            // The cursor keeps exact time across waits that are not whole frames.
            cursor_ += runtime_.clock().fromSeconds(wait.seconds);
            runFramesUntil(cursor_);
          },
          [this](const FrameCommand& frames) { runFrames(frames.count); },
          [this](const CallCommand& call) { this->call(call); },
          [this](const TapCommand& tap) {
            engine::SceneObject& target = object(tap.object);
            if (target.button() == nullptr) throw RunError{engine::excerpt(tap.object) + " has no button"};
            if (!target.activeInHierarchy()) throw RunError{engine::excerpt(tap.object) + " is hidden and cannot be pressed"};
            refuseUnreachable(target, "pressed");
            input_.tap(target);
          },
          [this](const KeyCommand& key) { pressKey(key.key, runtime_, services_); },
          [this](const DragCommand& drag) {
            engine::SceneObject& target = object(drag.object);
            if (!target.activeInHierarchy()) throw RunError{engine::excerpt(drag.object) + " is hidden and cannot be dragged"};
            refuseUnreachable(target, "dragged");
            input_.drag(target, drag.dx, drag.dy);
          },
          [this](const LangCommand& lang) { runtime_.device().setLanguage(std::string(lang.code)); },
          [this](const ConsentCommand& event) { consent(event); },
          [this](const AdEventCommand& event) { ads_.deliverNamed(event.name, event.arguments()); },
          [this](const AdReadyCommand& ready) { ads_.setLoaded(ready.kind, ready.ready); },
          [this](const PermissionCommand& permission) { ads_.deliverPermission(permission.permission, permission.result); },
          [this](const ShotCommand& shot) {
            const std::string quoted = "shot " + engine::excerpt(shot.file);
            // Whole, as the command line's paths are, before the renderer is given it: taken against the
            // folder the program was started in, which it never leaves.
            std::error_code unknownFolder;
            const std::filesystem::path file = std::filesystem::absolute(shot.file, unknownFolder);
            if (unknownFolder) throw RunError{quoted + ": cannot take it against the current folder: " + unknownFolder.message()};
            // The renderer's own words may repeat the path, bytes and all.
            if (auto error = shot_(file.string())) throw RunError{quoted + ": " + engine::excerpt(*error, kRendererMessageBytes)};
          },
          [this](const DumpCommand&) { trace_("state", app_.stateLine(runtime_)); },
          [this](const DumpFieldCommand& dump) {
            const std::string reference = std::string(dump.script) + "." + std::string(dump.field);
            engine::Script* script = scene().findScript(dump.script);
            if (script == nullptr) throw RunError{"no " + engine::excerpt(dump.script) + " script in scene " + std::to_string(scene().buildNumber())};
            const engine::ReferenceEntry* field = script->type().reference(dump.field);
            if (field == nullptr) throw RunError{engine::excerpt(dump.script) + " has no reference field " + engine::excerpt(dump.field)};
            trace_("object", objectLine(reference, field->objectOf(*script)));
          },
      },
      command);
}

void ScenarioRunner::call(const CallCommand& command) {
  const std::string_view scriptName = command.script();
  const std::string_view handlerName = command.handler();
  const std::optional<std::string_view> given = command.argument();
  const std::string target(command.target);
  engine::Script* script = scene().findScript(scriptName);
  if (script == nullptr) throw RunError{"no " + engine::excerpt(scriptName) + " script in scene " + std::to_string(scene().buildNumber())};
  const engine::HandlerEntry* handler = script->type().handler(handlerName);
  if (handler == nullptr) throw RunError{engine::excerpt(scriptName) + " has no handler " + engine::excerpt(handlerName)};
  engine::HandlerArg argument;
  switch (handler->argument) {
    case engine::ArgKind::None:
      if (given) throw RunError{target + " takes no argument"};
      break;
    case engine::ArgKind::Object:
      if (!given) throw RunError{target + " needs an object name"};
      argument = &object(*given);
      break;
    case engine::ArgKind::Integer: {
      if (!given) throw RunError{target + " needs an integer"};
      int value = 0;
      const auto& text = *given;
      const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
      if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
        throw RunError{target + " needs an integer, got " + engine::excerpt(text)};
      }
      argument = value;
      break;
    }
  }
  engine::Lifecycle::runHandler(*script, *handler, argument);
}

void ScenarioRunner::consent(const ConsentCommand& command) {
  using Event = ConsentCommand::Event;
  bool delivered = true;
  switch (command.event) {
    case Event::InfoUpdated: delivered = consent_.deliverInfoUpdated(command.zone, command.status); break;
    case Event::InfoFailed: delivered = consent_.deliverInfoFailed(command.code, std::string(command.reason)); break;
    case Event::FormLoaded: delivered = consent_.deliverFormLoaded(); break;
    case Event::FormError: delivered = consent_.deliverFormError(std::string(command.reason)); break;
    case Event::FormOpened: delivered = consent_.deliverFormOpened(); break;
    case Event::FormClosed: delivered = consent_.deliverFormClosed(command.status); break;
    case Event::Answer: consent_.setAnswer(command.answer); break;
  }
  if (!delivered) {
    std::cerr << "scenario:" << currentLine_ << ": note: the consent manager has nobody to deliver that event to; it is dropped\n";
  }
}

}  // namespace host
