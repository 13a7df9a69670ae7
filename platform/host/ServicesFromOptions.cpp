#include "platform/host/ServicesFromOptions.h"

namespace host {

platform::ServiceSettings servicesFrom(const Options& options, const AppDefinition& app) {
  platform::ServiceSettings settings{options.consent, options.ads, {}, options.home, app.packageIdentifier};
  settings.storage.assets = options.assetsDir;
  if (options.dataDir) {
    settings.storage.privateStorage = platform::pathJoin(*options.dataDir, "files");
    settings.storage.pictures = platform::pathJoin(*options.dataDir, "Pictures");
    settings.storage.dataRoot = *options.dataDir;
  } else {
    settings.storage.privateStorage = options.appDataHome;
  }
  return settings;
}

}  // namespace host
