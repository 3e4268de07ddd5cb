// A library built the way the plug-in must not be (C++17, today's defaults): the symbol-floor
// check must refuse it, naming each of these.
#include <cstddef>
#include <cstring>
#include <new>
#include <string>

// memcpy@GLIBC_2.14, a newer glibc's default version.
extern "C" void* FloorCopy(void* to, const void* from, std::size_t count) {
  return std::memcpy(to, from, count);
}

// Sized operator delete: CXXABI_1.3.9.
void FloorFree(void* memory, std::size_t size) {
  ::operator delete(memory, size);
}

// Array new of a run-time length: CXXABI_1.3.8.
int* FloorArray(std::size_t count) {
  return new int[count];
}

// A string of libstdc++'s new ABI (cxx11).
std::string FloorName(const char* text) {
  return std::string(text) + text;
}
