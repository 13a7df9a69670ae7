// The app's own page in the store: "market://details?id=" and the package identifier, as the
// platform reports it when the link is built; nothing appended or encoded.
#pragma once

#include <string>

namespace links {

std::string storeLink();
// Hands the store link to the platform's open-address operation.
void openStorePage();

}  // namespace links
