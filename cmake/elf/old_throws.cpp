// Compiled into the plug-in on Linux (cmake/PluginCode.cmake). The allocators of GCC 11's
// libstdc++ and later call std::__throw_bad_array_new_length (GLIBCXX_3.4.29) for a count too
// large to allocate; an optimized build proves that call unreachable, a Debug build keeps it,
// and the host's era's systems lack that symbol. Defined here, the call stays inside the plug-in
// (which exports only its entry points) and throws std::bad_alloc, the base of
// std::bad_array_new_length, which every libstdc++ has. Older headers never call it.
namespace std {

[[noreturn]] void __throw_bad_alloc();
[[noreturn]] void __throw_bad_array_new_length();

void __throw_bad_array_new_length() {
  __throw_bad_alloc();
}

}  // namespace std
