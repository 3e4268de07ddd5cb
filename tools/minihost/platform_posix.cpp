// minihost's platform needs on Linux and other POSIX systems.
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "platform.h"

namespace minihost {

std::filesystem::path PathFromUtf8(const std::string& path) {
  return std::filesystem::path(path);
}

std::FILE* OpenFile(const std::string& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

bool IsStandardOutput(const std::string& path) {
  struct stat file {};
  struct stat output {};
  return fstat(STDOUT_FILENO, &output) == 0 && S_ISREG(output.st_mode) &&
         stat(path.c_str(), &file) == 0 && file.st_dev == output.st_dev &&
         file.st_ino == output.st_ino;
}

std::string ExecutablePath() {
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

bool StandardInputIsTerminal() {
  return isatty(STDIN_FILENO) != 0;
}

TerminalNames Terminal() {
  return {"/dev/tty", "/dev/tty"};
}

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

void PrepareStandardStreams() {
  // A reader that closes the pipe early (`minihost | head -1`) makes the next write fail with
  // EPIPE, which minihost reports and exits 3 for, instead of the signal killing it unheard.
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace minihost
