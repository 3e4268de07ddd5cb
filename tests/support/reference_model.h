// A plain model of the kelvane command, written from its rules apart from the plug-in, on
// std::u16string and recursion: given the scene before a run, the selected object, the user's
// answer and the faults the host fired, it gives the scene the run must leave, each copy named by
// the rule; Compare() then allows only what the promises allow beside it (a copy numbered apart
// where an object may hold its name, what the log says was left). The fault sweep and
// fuzz_command compare the host's scene with it after every run.
//
// What it promises, and nothing of how the command gets there:
// - Nothing changes unless the first selected object is a chain root (type "root") and the
//   user confirms the dialog.
// - A run completes unless the host raises, or refuses an operation the result depends on: a
//   rename, creating or showing the dialog, or the duplication. A run that does not complete
//   leaves the scene as it was: every source with exactly its name, no copy.
// - A complete run leaves every source with exactly its name and adds, as the last child of the
//   root's parent, a mirrored copy of the chain (x negated, types, order and custom properties
//   kept). Each copy is named by the rule: its source's name with the side token flipped,
//   taking the copies in the order children first, then each child's descendants, the root
//   last: a copy whose source's name holds the second token exchanges the two tokens (for it
//   and the copies after it); then every first token becomes the second. A token counts only
//   where it stands as one: "L_" with no ASCII letter before it, "Left" with no lowercase ASCII
//   letter after it. Only where that name is held by an object that was there before the run,
//   or by another copy whose name by the rule it is, may a copy carry the host's number instead
//   (as the host's way of naming numbers it: xsihost::Naming), and then the log names the copy
//   by its full name and the name it could not have. Names are kept apart as the host's way
//   says: per model or in the whole scene, exactly or without regard to ASCII case.
// - What the log says was left behind when the host refused to undo a run is allowed on top.
#pragma once

#include <xsihost/host.h>
#include <xsihost/text.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kelvane_model {

struct Node {
  std::uint64_t id = 0;  // the host's id; 0 in a model's result for an object the run made
  bool isProperty = false;
  std::u16string type;
  std::u16string name;
  std::optional<xsihost::Position> position;
  std::vector<Node> properties;
  std::vector<Node> children;
};

// ---- Reading the host's scene ----

// The whole scene, from the scene root, read in one walk in scene order: each entry goes under
// the last object met one level up.
inline Node Capture() {
  const XSI::CRef sceneRoot = xsihost::SceneRoot();
  const xsihost::ObjectInfo info = xsihost::Describe(sceneRoot);
  Node root;
  root.id = xsihost::ObjectId(sceneRoot);
  root.type = xsihost::Units(info.type);
  root.name = xsihost::Units(info.name);
  root.position = info.position;
  std::vector<Node*> owners{&root};  // owners[d]: what an entry at depth d goes under
  xsihost::VisitScene([&](const xsihost::SceneEntry& entry) {
    Node node;
    node.id = xsihost::ObjectId(entry.ref);
    node.isProperty = entry.isProperty;
    node.type = xsihost::Units(*entry.type);
    node.name = xsihost::Units(*entry.name);
    if (entry.position != nullptr)
      node.position = *entry.position;
    Node* owner = owners[static_cast<std::size_t>(entry.depth)];
    if (entry.isProperty) {
      owner->properties.push_back(std::move(node));
      return;
    }
    owner->children.push_back(std::move(node));
    owners.resize(static_cast<std::size_t>(entry.depth) + 1);
    owners.push_back(&owner->children.back());
  });
  return root;
}

// The ids of a scene's objects, sorted: a set that costs one allocation.
struct Ids {
  std::vector<std::uint64_t> sorted;
  std::size_t count(std::uint64_t id) const {
    return std::binary_search(sorted.begin(), sorted.end(), id) ? 1 : 0;
  }
};

inline void AddIds(const Node& node, std::vector<std::uint64_t>& ids) {
  ids.push_back(node.id);
  for (const Node& p : node.properties)
    AddIds(p, ids);
  for (const Node& c : node.children)
    AddIds(c, ids);
}

inline Ids CollectIds(const Node& node) {
  Ids ids;
  AddIds(node, ids.sorted);
  std::sort(ids.sorted.begin(), ids.sorted.end());
  return ids;
}

inline std::string Print(const Node& node, int depth = 0) {
  std::string text = std::string(2 * static_cast<size_t>(depth), ' ') +
                     xsihost::ToUtf8(xsihost::FromUnits(node.type)) + " '" +
                     xsihost::ToUtf8(xsihost::FromUnits(node.name)) + "'";
  if (node.position) {
    text += " " + std::to_string(node.position->x) + " " + std::to_string(node.position->y) + " " +
            std::to_string(node.position->z);
  }
  text += node.id == 0 ? " (new)\n" : " #" + std::to_string(node.id) + "\n";
  for (const Node& p : node.properties)
    text += Print(p, depth + 1);
  for (const Node& c : node.children)
    text += Print(c, depth + 1);
  return text;
}

// ---- The rules ----

// Every occurrence of `from` replaced by `to`, searching again from the start after each
// replacement. Needs: `to` does not contain `from`.
inline std::u16string ReplaceAll(std::u16string text, const std::u16string& from,
                                 const std::u16string& to) {
  if (from.empty())
    return text;
  for (auto at = text.find(from); at != std::u16string::npos; at = text.find(from))
    text.replace(at, from.size(), to);
  return text;
}

// Whether `token` stands as a token at `at` of `name` (the name as the user knows it): a token
// ending in "_" where no ASCII letter comes before it, any other where no lowercase ASCII letter
// comes after it.
inline bool CountsAt(const std::u16string& name, const std::u16string& token, std::size_t at) {
  if (token.empty() || name.compare(at, token.size(), token) != 0)
    return false;
  const auto letter = [](char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
  };
  if (token.back() == u'_')
    return at == 0 || !letter(name[at - 1]);
  const std::size_t end = at + token.size();
  return end == name.size() || !(name[end] >= u'a' && name[end] <= u'z');
}

inline bool HoldsToken(const std::u16string& name, const std::u16string& token) {
  for (std::size_t at = 0; at < name.size(); ++at) {
    if (CountsAt(name, token, at))
      return true;
  }
  return false;
}

// Every occurrence of `from` that counts as a token replaced by `to`, left to right.
inline std::u16string ReplaceTokens(const std::u16string& name, const std::u16string& from,
                                    const std::u16string& to) {
  std::u16string out;
  for (std::size_t at = 0; at < name.size();) {
    if (CountsAt(name, from, at)) {
      out += to;
      at += from.size();
    } else {
      out += name[at++];
    }
  }
  return out;
}

// Whether `fault` is "InspectObj" reporting success without showing the dialog: the plug-in
// cannot tell, and takes the rule's default as confirmed.
inline bool DialogSkipped(const xsihost::FaultReport& fault) {
  return fault.command == "InspectObj" && fault.mode == xsihost::FaultMode::SucceedSelectingOther;
}

// Whether a run whose host fired these faults completes.
inline bool Completes(const std::vector<xsihost::FaultReport>& faults) {
  for (const xsihost::FaultReport& fault : faults) {
    if (fault.mode == xsihost::FaultMode::Raise)
      return false;
    if (DialogSkipped(fault))
      continue;
    const std::string method = fault.operation.substr(fault.operation.rfind(':') + 1);
    if (method == "PutName" || method == "AddProperty" || method == "AddParameter" ||
        method == "AddEnumControl")
      return false;
    if (method == "ExecuteCommand" &&
        (fault.command == "DuplicateSymmetry" || fault.command == "InspectObj"))
      return false;
  }
  return true;
}

inline const Node* FindNode(const Node& node, std::uint64_t id, const Node** parent = nullptr) {
  for (const Node& c : node.children) {
    if (c.id == id) {
      if (parent != nullptr)
        *parent = &node;
      return &c;
    }
    if (const Node* found = FindNode(c, id, parent))
      return found;
  }
  return nullptr;
}

inline Node* FindNode(Node& node, std::uint64_t id) {
  return const_cast<Node*>(FindNode(static_cast<const Node&>(node), id));
}

// Full names as the host makes them: the enclosing models below the scene root, each followed
// by ".", then the own name. Calls `visit(node, fullName)` for every object in scene order.
template <typename Visit>
void VisitFullNames(const Node& node, const std::u16string& models, Visit& visit) {
  for (const Node& c : node.children) {
    visit(c, models + c.name);
    VisitFullNames(c, c.type == u"model" ? models + c.name + u"." : models, visit);
  }
}

// The descendants of `node` in the command's order: its children, then each child's
// descendants in turn.
inline void Descendants(Node& node, std::vector<Node*>& out) {
  for (Node& c : node.children)
    out.push_back(&c);
  for (Node& c : node.children)
    Descendants(c, out);
}

// ---- The names of a model ----
// No two scene objects of one model share a name. An object's model is its nearest enclosing
// model, the scene root for one outside any.

// Whether the host's way holds `a` and `b` for one name.
inline bool SameName(const std::u16string& a, const std::u16string& b) {
  if (!xsihost::CurrentNaming().ignoreCase)
    return a == b;
  const auto fold = [](char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
  };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [&](char16_t x, char16_t y) { return fold(x) == fold(y); });
}

// Whether an object below `owner` other than `self` is named `name` and may hold it: one that
// was there before the run (in `old`), or a new one in `rightful` (whose name is the one the
// rule gives it). Below `owner` down to the next models (which are among them themselves), or
// the whole scene where the host keeps names apart in it.
template <typename Old, typename Rightful>
bool HeldBelow(const Node& owner, const Node* self, const std::u16string& name, const Old& old,
               const Rightful& rightful) {
  for (const Node& c : owner.children) {
    if (&c != self && SameName(c.name, name) && (old.count(c.id) != 0 || rightful.count(&c) != 0))
      return true;
    if ((c.type != u"model" || xsihost::CurrentNaming().wholeScene) &&
        HeldBelow(c, self, name, old, rightful))
      return true;
  }
  return false;
}

inline bool AllDigits(const std::u16string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

inline std::uint64_t Value(const std::u16string& digits) {
  std::uint64_t value = 0;
  for (char16_t c : digits)
    value = 10 * value + static_cast<std::uint64_t>(c - u'0');
  return value;
}

// `name` is `base` with a number the host's way gives a taken name: `base`, "_" under
// "underscore", and digits (at least three under "pad3", no other leading 0), from the way's
// first number up; under "increment", a `base` ending in digits may have them raised instead.
inline bool IsNumbered(const std::u16string& name, const std::u16string& base) {
  const xsihost::Naming naming = xsihost::CurrentNaming();
  const std::u16string stem = naming.underscore ? base + u"_" : base;
  if (name.size() > stem.size() && name.compare(0, stem.size(), stem) == 0) {
    const std::u16string digits = name.substr(stem.size());
    const bool padded = digits.size() == naming.digits || digits[0] != u'0';
    if (AllDigits(digits) && digits.size() <= 18 && padded && digits.size() >= naming.digits &&
        Value(digits) >= naming.firstNumber)
      return true;
  }
  std::size_t end = base.size();
  while (end > 0 && base[end - 1] >= u'0' && base[end - 1] <= u'9')
    --end;
  if (!naming.increment || end == base.size() || base.size() - end > 18 ||
      name.compare(0, end, base, 0, end) != 0)
    return false;
  const std::u16string raised = name.substr(std::min(end, name.size()));
  return AllDigits(raised) && raised.size() <= 18 && Value(raised) > Value(base.substr(end));
}

// The mirror image of `from` as a new object, with its hierarchy: x negated, type, position and
// custom properties (as new ones) kept, each object named as `names` gives it.
inline Node MirroredCopy(const Node& from, const std::map<const Node*, std::u16string>& names) {
  Node copy{0, false, from.type, names.at(&from), from.position, {}, {}};
  if (copy.position)
    copy.position->x = -copy.position->x;
  for (const Node& p : from.properties)
    copy.properties.push_back(Node{0, true, p.type, p.name, p.position, {}, {}});
  for (const Node& child : from.children)
    copy.children.push_back(MirroredCopy(child, names));
  return copy;
}

// The name the rule gives each copy of the chain under `root`, by source.
inline std::map<const Node*, std::u16string> NamesByTheRule(Node& root, std::u16string from,
                                                            std::u16string to) {
  std::vector<Node*> sources;
  Descendants(root, sources);
  sources.push_back(&root);
  std::map<const Node*, std::u16string> names;
  for (const Node* s : sources) {
    if (HoldsToken(s->name, to))
      std::swap(from, to);
    names.emplace(s, ReplaceTokens(s->name, from, to));
  }
  return names;
}

struct Run {
  std::uint64_t selected = 0;  // the first selected object; 0 for nothing
  // (The rule of a dialog that "InspectObj" skipped is the default, "Left,Right".)
  std::optional<XSI::LONG> rule;  // the confirmed rule value (4: "Left,Right"); none: cancelled
  std::vector<xsihost::FaultReport> faults;
};

struct Prediction {
  Node scene;              // each copy with the name the rule gives it
  bool completes = false;  // the run made its copy
};

inline Prediction Predict(const Node& before, const Run& run) {
  Prediction prediction{before, false};
  const Node* parent = nullptr;
  const Node* root = FindNode(before, run.selected, &parent);
  const bool skipped = std::any_of(run.faults.begin(), run.faults.end(), DialogSkipped);
  if (root == nullptr || root->isProperty || root->type != u"root" || (!run.rule && !skipped) ||
      !Completes(run.faults)) {
    return prediction;
  }
  Node* copyParent = parent == &before ? &prediction.scene : FindNode(prediction.scene, parent->id);
  Node* sourceRoot = FindNode(prediction.scene, run.selected);
  const bool left = skipped || *run.rule == 4;
  const auto names = NamesByTheRule(*sourceRoot, left ? u"Left" : u"L_", left ? u"Right" : u"R_");
  Node copy = MirroredCopy(*sourceRoot, names);
  copyParent->children.push_back(std::move(copy));
  prediction.completes = true;
  return prediction;
}

// ---- Comparing with what the log says was left ----

// The text of the temporary suffix, which every suffix a run gives its sources begins with.
inline const std::u16string kSuffixText = u"rename_temp_suffix";

struct LeftOvers {
  using Rename = std::pair<std::u16string, std::u16string>;  // (name now, name before)
  std::vector<Rename> names;                                 // what the log says
  // Sources a log that may lack lines allows to keep a name that begins with their own followed
  // by the suffix text, by their own name.
  std::vector<std::u16string> allowedSuffixed;
  std::vector<std::u16string> copies;  // full names of copies
  int properties = 0;                  // "Rule of Rename" left
  bool unknownCopy = false;  // a copy of the chain may be left: the host failed to find it
  // Copies the host numbered, as the log names them: (full name now, the name by the rule).
  std::vector<Rename> numbered;
  bool numberedUnsaid = false;  // a log that may lack lines: a numbered copy may go unnamed
};

// `inner` is `text` less `start` and `end`, where it begins and ends with them.
inline bool Between(const std::string& text, const std::string& start, const std::string& end,
                    std::string& inner) {
  if (text.size() < start.size() + end.size() || text.compare(0, start.size(), start) != 0 ||
      text.compare(text.size() - end.size(), end.size(), end) != 0)
    return false;
  inner = text.substr(start.size(), text.size() - start.size() - end.size());
  return true;
}

// `inner` split at `middle` into the pair of names it joins, if it holds `middle`.
inline bool Pair(const std::string& inner, const std::string& middle, LeftOvers::Rename& pair) {
  const auto at = inner.find(middle);
  if (at == std::string::npos)
    return false;
  pair = {xsihost::Units(xsihost::Str(inner.substr(0, at))),
          xsihost::Units(xsihost::Str(inner.substr(at + middle.size())))};
  return true;
}

// Reads the log lines that say what the host did not undo, and which copies it numbered.
inline LeftOvers ReadLeftOvers() {
  LeftOvers left;
  const std::string copyStart = "The host did not delete the mirrored copy \"";
  const std::string deleteEnd = "\" (DeleteObj): delete it by hand.";
  const std::string unknownCopy = "\" could be found: if there is one, delete it by hand.";
  const std::string property =
      "The host did not delete the temporary property \"Rule of Rename\" (DeleteObj): delete it "
      "by hand.";
  for (const xsihost::LogEntry& entry : xsihost::Log()) {
    const std::string text = xsihost::ToUtf8(entry.message);
    std::string inner;
    LeftOvers::Rename pair;
    if (text == property) {
      ++left.properties;
    } else if (text.find("The host did not delete the mirrored copy of \"") == 0) {
      left.unknownCopy = true;
    } else if (text.size() > unknownCopy.size() &&
               text.compare(text.size() - unknownCopy.size(), unknownCopy.size(), unknownCopy) ==
                   0) {
      left.unknownCopy = true;
    } else if (Between(text, copyStart, deleteEnd, inner)) {
      left.copies.push_back(xsihost::Units(xsihost::Str(inner)));
    } else if (Between(text, "The host did not give \"", "\" by hand.", inner) &&
               Pair(inner, "\" its name back (PutName): rename it \"", pair)) {
      left.names.push_back(pair);
    } else if (Between(text, "The mirrored copy \"", "\": another object has that name.", inner) &&
               Pair(inner, "\" could not be named \"", pair)) {
      left.numbered.push_back(pair);
    }
  }
  return left;
}

inline bool RemoveNewCopy(Node& node, const std::u16string& models, const std::u16string& fullName,
                          const Ids& old) {
  for (size_t i = 0; i < node.children.size(); ++i) {
    Node& c = node.children[i];
    if (old.count(c.id) == 0 && models + c.name == fullName) {
      node.children.erase(node.children.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
    if (RemoveNewCopy(c, c.type == u"model" ? models + c.name + u"." : models, fullName, old))
      return true;
  }
  return false;
}

// Where a compared object stands in the host's scene: its model, the full-name prefix of the
// objects of that model, and the path of expected nodes down to it, for naming a failure.
struct Place {
  const Node* model;
  std::u16string models;
  std::vector<const Node*> path;
  const Node* scene;                      // the whole scene
  const Ids* old;                         // the objects that were there before the run
  const std::set<const Node*>* rightful;  // the new objects named as the rule names them
};

// The new objects of `actual` whose names are the ones `expected` gives them, where both hold
// the same objects in the same places.
inline void CollectRightful(const Node& expected, const Node& actual,
                            std::set<const Node*>& rightful) {
  if (expected.id == 0 && expected.name == actual.name)
    rightful.insert(&actual);
  if (expected.children.size() != actual.children.size())
    return;
  for (std::size_t i = 0; i < expected.children.size(); ++i)
    CollectRightful(expected.children[i], actual.children[i], rightful);
}

// Whether a name that differs from the expected one is one that the log accounts for: a source
// the log says was left so, or a new copy the host numbered because an object that may hold it
// holds the name the rule gives it, which the log names.
inline bool Accounted(const Node& expected, const Node& actual, const Place& place,
                      LeftOvers& left) {
  const auto erase = [](std::vector<LeftOvers::Rename>& list, const LeftOvers::Rename& item) {
    const auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end())
      return false;
    list.erase(it);
    return true;
  };
  if (erase(left.names, {actual.name, expected.name}))
    return true;
  const auto allowed =
      std::find(left.allowedSuffixed.begin(), left.allowedSuffixed.end(), expected.name);
  if (allowed != left.allowedSuffixed.end() &&
      actual.name.compare(0, expected.name.size() + kSuffixText.size(),
                          expected.name + kSuffixText) == 0) {
    left.allowedSuffixed.erase(allowed);
    return true;
  }
  const Node& names = xsihost::CurrentNaming().wholeScene ? *place.scene : *place.model;
  if (expected.id != 0 || !IsNumbered(actual.name, expected.name) ||
      !HeldBelow(names, &actual, expected.name, *place.old, *place.rightful))
    return false;
  return erase(left.numbered, {place.models + actual.name, expected.name}) || left.numberedUnsaid;
}

inline void Diff(const Node& expected, const Node& actual, const Ids& old, LeftOvers& left,
                 Place& place, std::string& failures) {
  auto fail = [&](const std::string& what) {
    std::string where;
    for (const Node* n : place.path)
      where += xsihost::ToUtf8(xsihost::FromUnits(n->name)) + "/";
    where += xsihost::ToUtf8(xsihost::FromUnits(expected.name));
    failures += "\n  " + where + ": " + what;
  };
  if (expected.id != 0 ? actual.id != expected.id : old.count(actual.id) != 0)
    fail("another object (#" + std::to_string(actual.id) + ")");
  if (expected.type != actual.type || expected.isProperty != actual.isProperty)
    fail("type differs");
  if (expected.name != actual.name && !Accounted(expected, actual, place, left)) {
    fail("named '" + xsihost::ToUtf8(xsihost::FromUnits(actual.name)) + "', expected '" +
         xsihost::ToUtf8(xsihost::FromUnits(expected.name)) + "'");
  }
  const bool samePosition = expected.position.has_value() == actual.position.has_value() &&
                            (!expected.position || (expected.position->x == actual.position->x &&
                                                    expected.position->y == actual.position->y &&
                                                    expected.position->z == actual.position->z));
  if (!samePosition)
    fail("position differs");
  if (expected.properties.size() != actual.properties.size() ||
      expected.children.size() != actual.children.size()) {
    fail("holds " + std::to_string(actual.properties.size()) + " properties and " +
         std::to_string(actual.children.size()) + " children, expected " +
         std::to_string(expected.properties.size()) + " and " +
         std::to_string(expected.children.size()));
    return;
  }
  // Below a model, its own objects' names are kept apart from the others'.
  Place below = place;
  if (actual.type == u"model" && place.path.size() > 0) {
    below.model = &actual;
    below.models += actual.name + u".";
  }
  below.path.push_back(&expected);
  for (size_t i = 0; i < expected.properties.size(); ++i)
    Diff(expected.properties[i], actual.properties[i], old, left, below, failures);
  for (size_t i = 0; i < expected.children.size(); ++i)
    Diff(expected.children[i], actual.children[i], old, left, below, failures);
}

// Whether `node` or an object below it is one the run made.
inline bool HoldsNew(const Node& node) {
  return node.id == 0 || std::any_of(node.children.begin(), node.children.end(), HoldsNew);
}

// Removes every new child of `node` of the type `type`, with all below it.
inline void RemoveNewOfType(Node& node, const std::u16string& type, const Ids& old) {
  auto& children = node.children;
  children.erase(
      std::remove_if(children.begin(), children.end(),
                     [&](const Node& c) { return old.count(c.id) == 0 && c.type == type; }),
      children.end());
}

// Compares the host's scene now with `expected`, allowing only what the log says was left
// behind or numbered. `before` is the scene before the run, whose ids are the old objects, and
// `run` what the run was given. When the host refused or raised on a log message (`logTrusted`
// false), the log may lack a line; then whatever the command would have reported is allowed
// too: the dialog's property, a copy of the chain beside it (where the run was to leave none: the
// only object of the root's type that a run puts there), sources still named with the suffix,
// copies numbered apart. What the log says was left or numbered must be so. Gives the failures
// as text, with both scenes; empty when the scene is as expected.
inline std::string Compare(const Node& expected, const Node& before, const Run& run,
                           bool logTrusted = true) {
  const Ids old = CollectIds(before);
  Node actual = Capture();
  LeftOvers left = ReadLeftOvers();
  left.numberedUnsaid = !logTrusted;
  const Node* rootParent = nullptr;
  const Node* root = FindNode(before, run.selected, &rootParent);
  std::string failures;
  auto untrue = [&](const std::string& what) {
    failures += "\n  the log says " + what + ", but it is not";
  };
  for (const std::u16string& copy : left.copies) {
    if (!RemoveNewCopy(actual, u"", copy, old))
      untrue("the copy '" + xsihost::ToUtf8(xsihost::FromUnits(copy)) + "' was left");
  }
  // What the log names goes first: a copy it names may hold the suffix's text by its source.
  if (root != nullptr && (left.unknownCopy || !logTrusted) && !HoldsNew(expected)) {
    // A copy is made beside its source, as the last child of the root's parent.
    Node* parent = rootParent == &before ? &actual : FindNode(actual, rootParent->id);
    if (parent != nullptr)
      RemoveNewOfType(*parent, root->type, old);
  }
  auto removeProperty = [&] {
    auto& props = actual.properties;
    auto it = std::find_if(props.begin(), props.end(), [&](const Node& p) {
      return p.name == u"Rule of Rename" && old.count(p.id) == 0;
    });
    if (it == props.end())
      return false;
    props.erase(it);
    return true;
  };
  for (int i = 0; i < left.properties; ++i) {
    if (!removeProperty())
      untrue("the property \"Rule of Rename\" was left");
  }
  if (root != nullptr && !logTrusted) {
    std::vector<const Node*> chain{root};
    for (size_t i = 0; i < chain.size(); ++i) {
      for (const Node& c : chain[i]->children)
        chain.push_back(&c);
    }
    for (const Node* source : chain)
      left.allowedSuffixed.push_back(source->name);
    removeProperty();
  }
  std::set<const Node*> rightful;
  CollectRightful(expected, actual, rightful);
  Place place{&actual, u"", {}, &actual, &old, &rightful};
  Diff(expected, actual, old, left, place, failures);
  const auto text = [](const std::u16string& name) {
    return xsihost::ToUtf8(xsihost::FromUnits(name));
  };
  for (const auto& [now, was] : left.names)
    untrue("'" + text(was) + "' was left named '" + text(now) + "'");
  // (A log that failed half-way may name copies that the undoing then deleted.)
  for (const auto& [now, wanted] : logTrusted ? left.numbered : std::vector<LeftOvers::Rename>{})
    untrue("the copy '" + text(now) + "' was numbered apart from '" + text(wanted) + "'");
  if (failures.empty())
    return "";
  return failures + "\nexpected:\n" + Print(expected) + "actual:\n" + Print(Capture());
}

}  // namespace kelvane_model
