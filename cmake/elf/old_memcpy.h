// Forced into every source of the plug-in on x86-64 Linux (cmake/PluginCode.cmake): calls to
// memcpy, the compiler's own among them, bind to its first version, GLIBC_2.2.5, which every
// glibc has, rather than to the GLIBC_2.14 one that a newer glibc gives by default and that the
// host's older systems (glibc 2.12) lack. The old version is no less safe: a newer glibc gives
// it memmove's behaviour, so it copies overlapping buffers too.
#pragma once

__asm__(".symver memcpy,memcpy@GLIBC_2.2.5");
