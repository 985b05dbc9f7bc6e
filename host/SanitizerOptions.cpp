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

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}
// NOLINTEND(bugprone-reserved-identifier)
