// Linked into every program of a sanitizer build. SDL unloads the graphics driver and D-Bus as it
// quits, and what their globals held would be reported as leaks from nowhere.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) { return 0; }
