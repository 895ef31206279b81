// Linked into every program of a sanitized build, so that the leak check at exit reports the program's own leaks.

/// The graphics and sound drivers keep their memory in globals of libraries that are opened at run time and closed
/// again. Once closed, their globals are gone, and the check would take what they held for leaks without a stack to
/// tell whose. So nothing is closed.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}

/// Leaks of the libraries themselves, which the program cannot mend.
extern "C" const char* __lsan_default_suppressions()
{
    // The sound file library loses its Vorbis state when it gives up on a damaged file; the bus library keeps what it
    // read of a session bus that could not be started.
    return "leak:vorbis_info_init\n"
           "leak:libdbus-1.so\n";
}
