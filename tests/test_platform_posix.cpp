// The tests' platform needs on Linux.
#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "test_platform.h"

namespace kelvane_test {

CommandOutcome RunCommandLine(const std::string& commandLine) {
  const std::string outPath = TemporaryFile("out");
  const std::string errPath = TemporaryFile("err");
  // The braces group the whole command line, so both redirections cover every command in it: "a;
  // b" sends the output of a and of b to the same two files.
  const std::string command = "{ " + commandLine + "; } >" + outPath + " 2>" + errPath;
  const int raw = std::system(command.c_str());
  CommandOutcome outcome;
  // std::system gives a wait status, not the exit code: WEXITSTATUS pulls the code out, and a
  // program killed by a signal does not count as exited, so it gets -1.
  outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  outcome.out = ReadWholeFile(outPath);
  outcome.err = ReadWholeFile(errPath);
  std::remove(outPath.c_str());
  std::remove(errPath.c_str());
  return outcome;
}

std::string ShellQuoted(const std::string& path) {
  std::string quoted = "'";
  for (char c : path)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string TemporaryFile(const std::string& stem) {
  const char* folder = std::getenv("TMPDIR");
  // An empty TMPDIR is treated like an unset one, so the file goes to /tmp.
  std::string path = std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") +
                     "/kelvane-" + stem + "-XXXXXX";
  // mkstemp puts a unique name in place of the six X's and creates the file; only the descriptor
  // is closed, so the empty file stays for the caller.
  const int fd = mkstemp(path.data());
  if (fd >= 0)
    close(fd);
  return path;
}

const char* NullDevice() {
  return "/dev/null";
}

bool HasPosixShell() {
  return true;
}

std::string ProgramFolder() {
  char path[4096];
  // readlink does not end the text with a zero, so the length it gives sets where the string ends.
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  const std::string self = length > 0 ? std::string(path, static_cast<size_t>(length)) : "";
  return self.substr(0, self.find_last_of('/'));
}

std::optional<bool> IsModuleLoaded(const std::string& fileName) {
  std::ifstream maps("/proc/self/maps");
  if (!maps)
    return std::nullopt;
  for (std::string line; std::getline(maps, line);) {
    // Each maps line is matched on its end against "/" plus the name, so "libm.so.6" matches
    // ".../lib/libm.so.6" but not ".../lib/xlibm.so.6".
    if (line.size() > fileName.size() &&
        line.compare(line.size() - fileName.size() - 1, std::string::npos, "/" + fileName) == 0)
      return true;
  }
  return false;
}

std::optional<std::size_t> OpenHandles() {
  DIR* dir = opendir("/proc/self/fd");
  if (dir == nullptr)
    return std::nullopt;
  std::size_t count = 0;
  // The count includes "." and ".." and the descriptor this directory stream holds.
  while (readdir(dir) != nullptr)
    ++count;
  closedir(dir);
  return count;
}

std::optional<std::size_t> ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  // The second field of statm is resident pages: 1000 pages of 4096 bytes give 4096000.
  if (!(statm >> pages >> resident))
    return std::nullopt;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

std::set<std::string> ExportedSymbols(const std::string& path) {
  const std::string command = "nm -D --defined-only " + ShellQuoted(path);
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::set<std::string> symbols;
  if (!pipe)
    return symbols;
  char line[1024];
  while (fgets(line, sizeof line, pipe.get()) != nullptr) {
    std::istringstream fields(line);
    std::string address, type, name;
    // Lines with fewer than three fields are skipped.
    if (fields >> address >> type >> name)
      symbols.insert(name);
  }
  return symbols;
}

}  // namespace kelvane_test
