// Included by one source file of a test program that draws through Qt's
// image and font libraries: its leak check leaves thread-local storage out.
// With those libraries loaded, the sanitizer's walk of the dynamic TLS
// blocks faults at exit on this system (a fault of the sanitizer, not a
// leak). What glib keeps only in thread-local storage then looks lost, and
// is let through.
#pragma once

extern "C" const char* __lsan_default_options() { return "use_tls=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libglib-2.0.so\n"; }
