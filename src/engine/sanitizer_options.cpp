// The system's window and graphics libraries keep memory to the end. Nothing of ours is excused.
// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizers look these names up
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libEGL\nleak:libGLX\nleak:libgallium\nleak:libLLVM\nleak:libdbus\nleak:libX11\n"
         "leak:libfontconfig\nleak:<unknown module>\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
// NOLINTEND(bugprone-reserved-identifier)
