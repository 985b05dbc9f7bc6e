// Settings for the sanitizer build, linked into the program and into the tests.

// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizers look these up by name.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen\n";  // Qt's offscreen platform never frees its screen object.
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

// Tracking the blocks of dynamic thread-local storage makes the leak checker crash at exit now and then, by reading a
// block of a thread that has ended. Nothing of ours keeps its only pointer to an allocation there.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}
// NOLINTEND(bugprone-reserved-identifier)
