// Settings the sanitizers read at start-up, built into every program of the sanitizer build
// (the tests, and the game, the relay and the tool that tests start as their own processes) so
// that ctest, the test discovery, a child process and a hand run all behave alike.
extern "C" {

const char* __asan_default_options() { return "detect_stack_use_after_return=1:strict_init_order=1:abort_on_error=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// Leaks inside system libraries (graphics and audio drivers, fonts) are not ours to mend.
const char* __lsan_default_options() { return "suppressions=" PENALTI_LEAK_SUPPRESSIONS ":print_suppressions=0"; }
}
