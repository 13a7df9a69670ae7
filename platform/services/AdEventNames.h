// The advertising events by the names of the app's handlers, with the kinds of their arguments, so
// that a scenario line can be checked before the run and delivered during it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class EventArgument { Flag, Integer, Number, Text };

struct AdEventName {
  std::string_view name;
  std::vector<EventArgument> arguments;
};

std::span<const AdEventName> adEventNames();
const AdEventName* findAdEvent(std::string_view name);

// Checks one argument's text; "true"/"false" for flags.
bool argumentFits(EventArgument kind, std::string_view text);
bool parseFlag(std::string_view text);

}  // namespace platform
