// The words that choose how the stand-in keeps names apart (xsihost::Naming), for minihost's
// --naming and for tests.
#include <xsihost/host.h>

#include <string>
#include <vector>

namespace xsihost {

std::vector<std::string> NamingWays() {
  return {"default", "from2", "underscore", "nocase", "scene", "copy", "increment", "pad3"};
}

namespace {

// Sets the way `word` names in `naming`; false for a word that names none.
bool Apply(const std::string& word, Naming& naming) {
  if (word == "from2")
    naming.firstNumber = 2;
  else if (word == "underscore")
    naming.underscore = true;
  else if (word == "nocase")
    naming.ignoreCase = true;
  else if (word == "scene")
    naming.wholeScene = true;
  else if (word == "copy")
    naming.copyTail = true;
  else if (word == "increment")
    naming.increment = true;
  else if (word == "pad3")
    naming.digits = 3;
  else
    return word == "default";
  return true;
}

}  // namespace

bool ParseNaming(const std::string& ways, Naming& naming, std::string& error) {
  Naming parsed;
  std::string::size_type start = 0;
  for (;;) {
    const std::string::size_type comma = ways.find(',', start);
    const std::string word = ways.substr(start, comma - start);
    // (An empty word names no way either.)
    if (!Apply(word, parsed) || (word == "default" && ways != word)) {
      error = word.empty()        ? "an empty way in \"" + ways + "\""
              : word == "default" ? "\"default\" stands alone"
                                  : "no way of naming called \"" + word + "\"";
      return false;
    }
    if (comma == std::string::npos)
      break;
    start = comma + 1;
  }
  naming = parsed;
  return true;
}

}  // namespace xsihost
