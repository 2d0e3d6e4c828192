// The main menu's forest, which takes no part in the play: what lies behind the characters, and
// what grows in front of them.
#pragma once

#include "runtime/Vocabulary.h"

namespace kobumi {

void addMenuBackground(Node& screen);
void addMenuForeground(Node& screen);

}  // namespace kobumi
