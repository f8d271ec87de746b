// The chart loads PLplot's cairo device through libltdl, and cairo finds its fonts through
// fontconfig; both keep caches for the life of the process that they never free. The leak
// checker of the sanitizer build is told to overlook those two libraries only (the hook is
// read by LeakSanitizer and is an unused symbol anywhere else).
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libltdl.so\n";
}
