// Scenes in the host: built from the lines of a scene file, and captured as lines again.
#pragma once

#include <xsihost/host.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "scene_format.h"

namespace minihost {

// Builds a scene in the host line by line, in file order. Construction empties the host.
class SceneBuilder {
 public:
  SceneBuilder();
  // Adds the object or property of `line` under the last object one level up; gives its
  // reference.
  XSI::CRef Add(const SceneLine& line);
  // Whether the object of the last line added has the line's name: false where another object
  // of its model held that name already, so that the host numbered it (a scene file then has
  // two objects of one full name).
  bool KeptItsName() const { return m_keptName; }

 private:
  std::vector<XSI::CRef> m_parents;  // m_parents[d]: the owner of what lies at depth d
  std::string m_lastType;
  XSI::CString m_lastTypeText;
  bool m_keptName = true;
};

// Reads a scene file into the host as it is parsed (construction of a SceneBuilder empties it),
// handing each line and the reference its object got to `onLine`. Gives false with `error` set
// ("FILE:LINE: what is wrong") for what ParseScene refuses, and for a line whose object has the
// full name of one before it, which no scene of the host can hold:
//   rig.scene:5: "Rig.L_arm" is the full name of line 2 too: no two objects of one model share
//   a name
// whichever comes first.
bool ReadSceneIntoHost(std::string_view text, const std::string& fileName,
                       const std::function<void(const SceneLine&, const XSI::CRef&)>& onLine,
                       std::string& error);

// Empties the host and builds `scene` in it. Gives the references in the order of the lines.
std::vector<XSI::CRef> BuildScene(const Scene& scene);

// The host's scene as it is now, in host order: an object, its properties, its children.
Scene CaptureScene();

}  // namespace minihost
