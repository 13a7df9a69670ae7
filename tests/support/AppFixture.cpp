#include "support/AppFixture.h"

#include <stdexcept>

#include "state/Shared.h"

namespace testing_support {

void resetSharedState() { state::SharedField::resetAll(); }

namespace {

ServiceSettings withStorage(ServiceSettings settings, const std::string& data) {
#ifdef MODCATALOG_TEST_ASSETS
  if (settings.storage.assets.empty()) settings.storage.assets = MODCATALOG_TEST_ASSETS;
#endif
  if (settings.storage.privateStorage.empty()) settings.storage.privateStorage = data + "/files";
  if (!settings.storage.pictures) settings.storage.pictures = data + "/Pictures";
  if (!settings.storage.dataRoot) settings.storage.dataRoot = data;
  return settings;
}

}  // namespace

RunningApp::RunningApp(ServiceSettings settings)
    : runtime_(clock_, device_),
      writer_(output_, clock_),
      services_(runtime_, withStorage(std::move(settings), data_.path())) {
  writer_.attach(runtime_);
}

RunningApp::~RunningApp() {
  runtime_.stopTracing();
  runtime_.endScene();
}

engine::SceneObject& RunningApp::object(const std::string& name) {
  engine::SceneObject* found = scene().find(name);
  if (found == nullptr) throw std::runtime_error("no object " + name);
  return *found;
}

void RunningApp::frames(int count) {
  for (int i = 0; i < count; ++i) runtime_.runFrame();
}

void RunningApp::runFor(double seconds) {
  const engine::Ticks end = clock_.now() + clock_.fromSeconds(seconds);
  while (clock_.now() < end) runtime_.runFrame();
}

void RunningApp::runUntil(double seconds) {
  const engine::Ticks end = clock_.fromSeconds(seconds);
  while (clock_.now() < end) runtime_.runFrame();
}

std::vector<std::string> RunningApp::trace() const {
  std::vector<std::string> lines;
  std::istringstream input(output_.str());
  for (std::string line; std::getline(input, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> RunningApp::traceOf(const std::string& channel) const {
  std::vector<std::string> lines;
  for (const auto& line : trace()) {
    const auto space = line.find(' ');
    if (line.compare(space + 1, channel.size() + 1, channel + " ") == 0 || line.substr(space + 1) == channel) {
      lines.push_back(line);
    }
  }
  return lines;
}

std::vector<std::string> RunningApp::linesWith(const std::string& text) const {
  std::vector<std::string> lines;
  for (const auto& line : trace()) {
    if (line.find(text) != std::string::npos) lines.push_back(line);
  }
  return lines;
}

bool RunningApp::has(const std::string& line) const {
  for (const auto& candidate : trace()) {
    if (candidate == line) return true;
  }
  return false;
}

}  // namespace testing_support
