// The little shop ("toko") that slides into the main menu: a button on whose counter shirts
// ("baju") and books ("buku") take turns to pop up.
#pragma once

#include "runtime/Vocabulary.h"

namespace kobumi {

void addStoreTeaser(Menu& menu, Callback onTap);

}  // namespace kobumi
