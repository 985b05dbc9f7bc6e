// Settings for the sanitizer build, linked into the program and into the tests.

#include <cstdlib>

// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizers look these up by name.
extern "C" const char* __lsan_default_suppressions()
{
    // Qt's offscreen platform never frees its screen object. On a display, the session bus library loses the buffer of
    // a message that Qt's bus thread read.
    return "leak:libqoffscreen\n"
           "leak:libdbus-1\n";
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

#if defined(__SANITIZE_ADDRESS__)
// On a display, Qt's platform loads the GL driver to choose the visuals of native windows and unloads it before the
// leak check, so what the driver keeps from its start is reported without a name that a suppression could match.
// Nothing of ours draws with GL, so the platform is told to leave it out, unless somebody says otherwise.
[[gnu::constructor]] static void LeaveOutGL()
{
    setenv("QT_XCB_GL_INTEGRATION", "none", 0);  // NOLINT(concurrency-mt-unsafe): before any thread is started
}
#endif
