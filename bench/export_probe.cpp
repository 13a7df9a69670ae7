// One export of a large asset (the app's copy routine in a running app) timed to the frame on which
// the copy exists, for tools/bench.sh; a process of its own per run, so that its peak memory is this
// export's alone and no earlier run counts. The copy is made in the kernel, so the export may raise
// the peak by at most 16 MiB whatever the file's size: more fails the run.
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/services/AssetCopy.h"
#include "support/AppFixture.h"

namespace {

class CopyOwner : public engine::Script {
 public:
  const engine::ScriptType& type() const override {
    static const engine::ScriptType scriptType = engine::ScriptTypeBuilder<CopyOwner>("CopyOwner").build();
    return scriptType;
  }
};

std::int64_t nowNanoseconds() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
}

// The high-water mark of the resident set, in KiB, as the kernel keeps it for this process.
long highWaterKib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: modcatalog_export_probe ASSETS_DIR NAME\n");
    return 2;
  }
  testing_support::ServiceSettings settings;
  settings.storage.assets = argv[1];
  testing_support::RunningApp app(settings);
  CopyOwner* owner = nullptr;
  app.runtime().addScene(0, [&owner](engine::Scene& scene) {
    owner = &scene.root().addChild("owner").addScript<CopyOwner>();
  });
  app.runtime().loadSceneNow(0);
  app.frames(1);

  const long before = highWaterKib();
  bool copied = false;
  const std::int64_t start = nowNanoseconds();
  owner->startTask(platform::copyAssetToPrivateStorage(argv[2], [&copied](const std::string&) { copied = true; }));
  long frames = 0;
  while (!copied && frames < 100000) {
    app.frames(1);
    ++frames;
  }
  const std::int64_t elapsed = nowNanoseconds() - start;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const long after = highWaterKib();
  std::printf("copied=%d wall_ns=%lld frames=%ld hwm_before_kib=%ld hwm_after_kib=%ld hwm_delta_kib=%ld maxrss_kib=%ld\n",
              copied ? 1 : 0, static_cast<long long>(elapsed), frames, before, after, after - before, usage.ru_maxrss);
  if (!copied) {
    std::fprintf(stderr, "modcatalog_export_probe: %s was not copied\n", argv[2]);
    return 1;
  }
  constexpr long kMostKib = 16 * 1024;
  if (after - before > kMostKib) {
    std::fprintf(stderr, "modcatalog_export_probe: the export raised the peak memory by %ld KiB, more than %ld KiB\n",
                 after - before, kMostKib);
    return 1;
  }
  return 0;
}
