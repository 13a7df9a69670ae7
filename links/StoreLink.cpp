#include "links/StoreLink.h"

#include "platform/services/Links.h"
#include "platform/services/Platform.h"

namespace links {

std::string storeLink() { return "market://details?id=" + platform::addressOpener().packageIdentifier(); }

void openStorePage() { platform::addressOpener().openAddress(storeLink()); }

}  // namespace links
