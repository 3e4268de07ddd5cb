#include "scene_host.h"

#include <xsihost/text.h>

#include <cstddef>
#include <utility>

#include "printable.h"

namespace minihost {

SceneBuilder::SceneBuilder() {
  xsihost::Reset();
  m_parents.push_back(xsihost::SceneRoot());
}

XSI::CRef SceneBuilder::Add(const SceneLine& line) {
  m_parents.resize(static_cast<size_t>(line.depth) + 1);
  const XSI::CRef& owner = m_parents.back();
  if (!line.isProperty && line.type != m_lastType) {
    // A scene has a handful of types, most often one line after the other.
    m_lastType = line.type;
    m_lastTypeText = xsihost::Str(line.type);
  }
  const XSI::CString name = xsihost::Str(line.name);
  XSI::CRef ref = line.isProperty ? xsihost::AddCustomProperty(owner, name)
                                  : xsihost::AddObject(owner, m_lastTypeText, name, line.position);
  m_keptName = line.isProperty || !ref.IsValid() || xsihost::NameOf(ref) == name;
  m_parents.push_back(ref);
  return ref;
}

namespace {

// What the host tells a name apart by, under its way of naming: the full name, or the own name
// where names are kept apart in the whole scene, with capitals made small where case does not
// count.
std::string NameKey(const std::string& fullName, const std::string& name) {
  const xsihost::Naming naming = xsihost::CurrentNaming();
  std::string key = naming.wholeScene ? name : fullName;
  if (naming.ignoreCase) {
    for (char& c : key)
      c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return key;
}

// The full name of the object of line `lineNumber` of a well-formed `text`, and the first line
// before it whose object the host holds under the same name (0 if none).
void FindFullNameTwice(std::string_view text, int lineNumber, std::string& fullName, int& first) {
  std::vector<std::string> prefixes{""};          // prefixes[d]: the models' names for depth d
  std::vector<std::pair<std::string, int>> seen;  // each earlier line's name key
  std::string key;
  std::string error;
  ParseScene(
      text, "",
      [&](const SceneLine& line) {
        if (line.isProperty || line.lineNumber > lineNumber)
          return;
        prefixes.resize(static_cast<std::size_t>(line.depth) + 1);
        const std::string full = prefixes.back() + line.name;
        prefixes.push_back(line.type == "model" ? full + "." : prefixes.back());
        if (line.lineNumber == lineNumber) {
          fullName = full;
          key = NameKey(full, line.name);
        } else {
          seen.emplace_back(NameKey(full, line.name), line.lineNumber);
        }
      },
      error);
  first = 0;
  for (const auto& [seenKey, number] : seen) {
    if (seenKey == key) {
      first = number;
      return;
    }
  }
}

}  // namespace

bool ReadSceneIntoHost(std::string_view text, const std::string& fileName,
                       const std::function<void(const SceneLine&, const XSI::CRef&)>& onLine,
                       std::string& error) {
  SceneBuilder builder;
  int twice = 0;  // the first line whose full name an earlier one has
  const bool parsed = ParseScene(
      text, fileName,
      [&](const SceneLine& line) {
        if (twice != 0)
          return;
        const XSI::CRef ref = builder.Add(line);
        if (!builder.KeptItsName()) {
          twice = line.lineNumber;
          return;
        }
        onLine(line, ref);
      },
      error);
  // (A line that ParseScene refuses comes after `twice`, whose line it read.)
  if (twice != 0) {
    std::string fullName;
    int first = 0;
    FindFullNameTwice(text, twice, fullName, first);
    const xsihost::Naming naming = xsihost::CurrentNaming();
    error = fileName + ":" + std::to_string(twice) + ": \"" + Printable(fullName) + "\" is the " +
            (naming.wholeScene ? "name" : "full name") + " of line " + std::to_string(first) +
            " too: no two objects of " + (naming.wholeScene ? "the scene" : "one model") +
            " share a name" + (naming.ignoreCase ? ", in any case of its letters" : "");
    return false;
  }
  return parsed;
}

std::vector<XSI::CRef> BuildScene(const Scene& scene) {
  SceneBuilder builder;
  std::vector<XSI::CRef> refs;
  refs.reserve(scene.size());
  for (const SceneLine& line : scene)
    refs.push_back(builder.Add(line));
  return refs;
}

Scene CaptureScene() {
  Scene scene;
  xsihost::VisitScene([&](const xsihost::SceneEntry& entry) {
    SceneLine line;
    line.depth = entry.depth;
    line.isProperty = entry.isProperty;
    line.type = entry.isProperty ? "property" : xsihost::ToUtf8(*entry.type);
    line.name = xsihost::ToUtf8(*entry.name);
    if (entry.position != nullptr)
      line.position = *entry.position;
    scene.push_back(std::move(line));
  });
  return scene;
}

}  // namespace minihost
