// The notice that tells the user an image went to the photo gallery, in the five languages.
#pragma once

#include "catalog/Language.h"

namespace catalog {

inline constexpr LocalizedText savedToGallery{"Saved to Gallery", "Загружено в галерею", "Guardado en la galería",
                                                   "Salvo na Galeria", "تم الحفظ في المعرض"};

}  // namespace catalog
