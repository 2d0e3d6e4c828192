// Whether anything that a frame shows may have changed since the frame was last drawn. Whatever
// changes how a node looks says so here, so that a screen on which nothing moves costs no drawing.
#pragma once

namespace engine {

void noteChange();
// True once for all the changes since the last call, and at the start.
bool takeChanges();

}  // namespace engine
