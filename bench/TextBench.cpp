// Laying out and drawing a long description, the work a label does once before its texture is kept.
#include <benchmark/benchmark.h>

#include "catalog/ModConfig.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/TextLayout.h"

namespace {

void BM_LayOutParagraph(benchmark::State& state, std::string_view paragraph) {
  render::initialiseSdl(false);
  render::FontLibrary fonts;
  const render::TextStyle style{22, false, engine::TextAlignment::Start};
  for (auto _ : state) {
    const render::TextBlock block = render::layOutText(fonts, paragraph, style, 460);
    benchmark::DoNotOptimize(render::renderText(fonts, block, style, {255, 255, 255, 255}, 460));
  }
}
BENCHMARK_CAPTURE(BM_LayOutParagraph, english, ModConfig::AboutModeEN2);
BENCHMARK_CAPTURE(BM_LayOutParagraph, arabic, ModConfig::AboutModeArabic2);

}  // namespace
