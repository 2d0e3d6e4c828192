// What the sanitizers must know about a process that holds a Java virtual machine.
#pragma GCC visibility push(default)
extern "C" {

// The machine raises and handles SIGSEGV as a matter of course. All of the app runs below the
// machine's frames, so only an allocation's own caller may decide whether its leak is ours.
const char* __asan_default_options() { return "handle_segv=0:malloc_context_size=2"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

// The machine frees little, and D-Bus loses a buffer when SDL finds no session bus.
const char* __lsan_default_suppressions() { return "leak:/jvm/\nleak:/libdbus-1.\n"; }

}  // extern "C"
#pragma GCC visibility pop
