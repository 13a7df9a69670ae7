// What the command line says about the services, in the form the service stack takes: the simulated
// consent manager and advertising service, and where the storage and the gallery are.
#pragma once

#include "platform/host/Options.h"
#include "platform/host/ServiceStack.h"
#include "platform/hosting/AppDefinition.h"

namespace host {

// With --data-dir D: private storage in D/files, the gallery in D/Pictures, trace paths relative
// to D. Without: the app's folder in the XDG data home, and the user's pictures folder.
platform::ServiceSettings servicesFrom(const Options& options, const AppDefinition& app);

}  // namespace host
