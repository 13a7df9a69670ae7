// The one place the texts page's generator names the captions table: its header, which the
// generator both includes and reads for the captions' names, and its namespace. A move of the
// table changes these two lines and nothing else.
#pragma once

#define MODCATALOG_CAPTIONS_HEADER "captions/Captions.h"
#include MODCATALOG_CAPTIONS_HEADER

namespace texts_doc {
namespace captions = ::captions;
}  // namespace texts_doc
