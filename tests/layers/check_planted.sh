#!/usr/bin/env bash
# The layer check on copies of the tree, each with one include planted that points where its folder
# may not look, in every spelling the compiler would follow: from the root, relative to the file,
# beside the file into a subfolder, in angle brackets, and out of the tree; among them an app folder
# or the services' interfaces reaching an implementation (a simulation, the device's code, the stack
# that assembles them) instead of the interface. Each must fail and name the file, the line and what
# was wrong; the untouched copy must pass.
set -euo pipefail
python=$1 checker=$2 source_root=$3 layers=$4
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
while read -r _ folders _; do
  for folder in ${folders//,/ }; do
    mkdir -p "$copy/$folder"
    find "$source_root/$folder" -maxdepth 1 -type f -exec cp {} "$copy/$folder/" \;
  done
done <"$layers"

"$python" "$checker" "$copy" "$layers" || { echo "the untouched copy fails the check" >&2; exit 1; }

status=0
# file | include line | what the check must say after "FILE:LINE: "
while IFS='|' read -r file include expected; do
  planted="$copy/$file"
  cp "$planted" "$copy/original"
  line=$(($(wc -l <"$planted") + 1))
  printf '%s\n' "$include" >>"$planted"
  if output=$("$python" "$checker" "$copy" "$layers" 2>&1); then
    echo "passed the check: $include in $file" >&2
    status=1
  elif [[ "$output" != *"$file:$line: $expected"* ]]; then
    printf '%s in %s: expected "%s", got:\n%s\n' "$include" "$file" "$expected" "$output" >&2
    status=1
  fi
  mv "$copy/original" "$planted"
done <<'PLANTS'
catalog/ModTexts.cpp|#include "app/AdsDemo.h"|includes app/AdsDemo.h, but catalog may not include app
catalog/ModTexts.cpp|#include "../app/AdsDemo.h"|includes ../app/AdsDemo.h, but catalog may not include app
skins/Select1024.cpp|#include "../install/InstallBar.h"|includes ../install/InstallBar.h, but skins may not include install
platform/engine/Clock.cpp|#include "../../app/AdsDemo.h"|includes ../../app/AdsDemo.h, but platform/engine may not include app
platform/engine/Clock.cpp|#include "../services/Storage.h"|includes ../services/Storage.h, but platform/engine may not include platform/services
platform/InstallPaths.h.in|#include "engine/Scene.h"|includes engine/Scene.h, but platform may not include platform/engine
state/SharedState.cpp|#include <catalog/ModConfig.h>|includes catalog/ModConfig.h, but state may not include catalog
links/Share.cpp|#include "../../outside.h"|includes ../../outside.h, which lies outside the source tree
skins/Select1024.cpp|#include "platform/simulated/SimulatedAdvertising.h"|includes platform/simulated/SimulatedAdvertising.h, but skins may not include platform/simulated
state/SharedState.cpp|#include "platform/device/DeviceStorage.h"|includes platform/device/DeviceStorage.h, but state may not include platform/device
install/down.cpp|#include "../platform/device/AtomicFile.h"|includes ../platform/device/AtomicFile.h, but install may not include platform/device
links/Share.cpp|#include <platform/simulated/SimulatedAndroid.h>|includes platform/simulated/SimulatedAndroid.h, but links may not include platform/simulated
ads/ConsentFlow.cpp|#include "platform/host/ServiceStack.h"|includes platform/host/ServiceStack.h, but ads may not include platform/host
app/AdsDemo.cpp|#include "platform/simulated/SimulatedConsent.h"|includes platform/simulated/SimulatedConsent.h, but app may not include platform/simulated
app/main.cpp|#include "platform/device/Launcher.h"|includes platform/device/Launcher.h, but app may not include platform/device
catalog/Language.cpp|#include "platform/headless/HeadlessHost.h"|includes platform/headless/HeadlessHost.h, but catalog may not include platform/headless
platform/services/Platform.cpp|#include "../simulated/SimulatedConsent.h"|includes ../simulated/SimulatedConsent.h, but platform/services may not include platform/simulated
platform/device/DeviceStorage.cpp|#include "platform/simulated/EventTimeline.h"|includes platform/simulated/EventTimeline.h, but platform/device may not include platform/simulated
captions/Captions.cpp|#include "app/AdsDemo.h"|includes app/AdsDemo.h, but captions may not include app
captions/CaptionText.cpp|#include "platform/simulated/SimulatedAdvertising.h"|includes platform/simulated/SimulatedAdvertising.h, but captions may not include platform/simulated
PLANTS
exit $status
