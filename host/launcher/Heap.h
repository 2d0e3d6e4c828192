// Suits the process's allocator to a graphics driver that draws in software, and so takes its
// textures from the heap. Faulting a sheet's memory in, page by page, costs more than decoding it.
#pragma once

namespace kobumi::host {

// Has the heap keep the large blocks that are freed, of which the texture store's budget allows
// only so many, and grow by huge pages where the system has them.
void tuneHeapForTextures();

}  // namespace kobumi::host
