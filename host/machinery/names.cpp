#include "names.h"

#include <xsihost/text.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "representation.h"

namespace xsihost::machinery {

using XSI::CString;
using XSI::Representation;
using NameEntry = State::NameEntry;

namespace {

// A name's hash as the table keeps it: 32 bits, whose low ones give its place (the table is
// never longer than 2^32), so that neither growing the table nor closing a gap reads an
// object's record, and a probe reads one only for a name that is likely its own.
char16_t Folded(char16_t unit) {
  return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

// The hash of `name` with its ASCII capitals made small: "nocase" files names by it.
std::uint32_t FoldedHash(const CString& name) {
  std::u16string units = Representation::Units(name);
  for (char16_t& unit : units)
    unit = Folded(unit);
  return static_cast<std::uint32_t>(Representation::Hash(Representation::FromUnits(units)));
}

// Under "nocase" names that differ only in ASCII case hash alike. (Small enough to be inlined:
// every name the host keeps passes here.)
inline std::uint32_t NameHash(const CString& name) {
  return Host().naming.ignoreCase ? FoldedHash(name)
                                  : static_cast<std::uint32_t>(Representation::Hash(name));
}

// Whether the host holds `a` and `b` for one name.
bool SameName(const CString& a, const CString& b) {
  if (!Host().naming.ignoreCase)
    return a == b;
  if (a.Length() != b.Length())
    return false;
  for (XSI::ULONG i = 0; i < a.Length(); ++i) {
    if (Folded(a[i]) != Folded(b[i]))
      return false;
  }
  return true;
}

constexpr NameEntry kEmpty{kNone, 0};

void Insert(std::vector<NameEntry>& table, NameEntry entry) {
  const std::size_t mask = table.size() - 1;
  std::size_t i = entry.hash & mask;
  while (table[i].slot != kNone)
    i = (i + 1) & mask;
  table[i] = entry;
}

// Room for one more name, the table at most half full.
void MakeRoom(State& state) {
  if (2 * (state.namesHeld + 1) <= state.names.size())
    return;
  std::vector<NameEntry> larger(state.names.empty() ? 1024 : 2 * state.names.size(), kEmpty);
  for (const NameEntry& entry : state.names) {
    if (entry.slot != kNone)
      Insert(larger, entry);
  }
  state.names.swap(larger);
}

// Whether a scene object of `object`'s model other than `object` holds `name`. The models are
// looked up only for an object of that very name: most names are held by none.
bool Taken(const Object& object, const CString& name, std::uint32_t hash) {
  State& state = Host();
  if (state.names.empty())
    return false;
  const std::size_t mask = state.names.size() - 1;
  Slot model = kNone;
  bool modelKnown = false;
  for (std::size_t i = hash & mask; state.names[i].slot != kNone; i = (i + 1) & mask) {
    if (state.names[i].hash != hash || state.names[i].slot == object.self)
      continue;
    const Object& other = state.At(state.names[i].slot);
    if (!SameName(other.name, name))
      continue;
    if (state.naming.wholeScene)
      return true;
    if (!modelKnown) {
      model = ModelOf(object);
      modelKnown = true;
    }
    if (ModelOf(other) == model)
      return true;
  }
  return false;
}

// Gives `object` the name, and keeps it among the names.
void Hold(Object& object, const CString& name, std::uint32_t hash) {
  State& state = Host();
  MakeRoom(state);
  object.name = name;
  Insert(state.names, NameEntry{object.self, hash});
  ++state.namesHeld;
}

// `number` in decimal, with leading zeros up to `digits` digits.
CString Decimal(std::uint64_t number, unsigned digits) {
  std::string text = std::to_string(number);
  if (text.size() < digits)
    text.insert(0, digits - text.size(), '0');
  return Representation::FromBytes(text);
}

// How many decimal digits `name` ends in; a run too long to be a number counts as none.
std::size_t TrailingDigits(const CString& name) {
  std::size_t count = 0;
  while (count < name.Length() && name[name.Length() - 1 - count] >= u'0' &&
         name[name.Length() - 1 - count] <= u'9')
    ++count;
  return count <= 18 ? count : 0;
}

// `base` numbered as the host's way says, with the lowest number that no other object holds:
// "N1" (from 1), "N2" (from2), "N_1" (underscore), "N001" (pad3); under "increment" a base that
// ends in digits has them raised instead ("arm1" gives "arm2").
void NumberApart(Object& object, const CString& base) {
  const State& state = Host();
  const Naming& naming = state.naming;
  const std::size_t digits = naming.increment ? TrailingDigits(base) : 0;
  if (digits == 0) {
    // Most names taken are free with the first number: its text is made once for the way.
    const CString name = base + state.firstNumberTail;
    const std::uint32_t hash = NameHash(name);
    if (!Taken(object, name, hash)) {
      Hold(object, name, hash);
      return;
    }
  }
  CString stem;
  std::uint64_t number = naming.firstNumber + 1;
  if (digits == 0) {
    stem = naming.underscore ? base + L"_" : base;
  } else {
    const XSI::ULONG at = base.Length() - static_cast<XSI::ULONG>(digits);
    stem = Representation::FromUnits(Representation::Units(base).substr(0, at));
    number = std::stoull(ToUtf8(Representation::From(base, at))) + 1;
  }
  for (;; ++number) {
    const CString name = stem + Decimal(number, naming.digits);
    const std::uint32_t hash = NameHash(name);
    if (!Taken(object, name, hash)) {
      Hold(object, name, hash);
      return;
    }
  }
}

// Takes `object`'s entry, of the name hash `hash`, out of the table.
void Forget(State& state, const Object& object, std::uint32_t hash) {
  const std::size_t mask = state.names.size() - 1;
  std::size_t gap = hash & mask;
  for (; state.names[gap].slot != object.self; gap = (gap + 1) & mask) {
    if (state.names[gap].slot == kNone)
      return;  // never held: the scene root
  }
  // Backward-shift deletion: each entry after the gap whose home does not lie between the gap
  // and its place moves into the gap, which moves to where it was.
  state.names[gap] = kEmpty;
  for (std::size_t j = (gap + 1) & mask; state.names[j].slot != kNone; j = (j + 1) & mask) {
    const std::size_t home = state.names[j].hash & mask;
    const bool between = gap <= j ? (gap < home && home <= j) : (gap < home || home <= j);
    if (!between) {
      state.names[gap] = state.names[j];
      state.names[j] = kEmpty;
      gap = j;
    }
  }
  --state.namesHeld;
}

}  // namespace

Slot ModelOf(const Object& object) {
  State& state = Host();
  Slot model = kNone;
  for (Slot s = object.parent; s != kNone; s = state.At(s).parent) {
    const Object& owner = state.At(s);
    if (IsModel(owner) || s == state.sceneRoot) {
      model = s;
      break;
    }
    // An owner that is no model has the model of the objects under it.
    const State::ModelMemo& known = state.modelMemo[s % State::kModelMemo];
    if (known.slot == s && known.generation == owner.generation) {
      model = known.model;
      break;
    }
  }
  state.modelMemo[object.self % State::kModelMemo] = {object.self, object.generation, model};
  return model;
}

void NameApart(Object& object, const CString& wanted) {
  const std::uint32_t hash = NameHash(wanted);
  // The table's two places a rename reads, the old name's and the new one's, lie far apart in a
  // large scene: both are asked for at once, so that the waits for them overlap.
  State& state = Host();
  if (!state.names.empty()) {
    const std::size_t mask = state.names.size() - 1;
    __builtin_prefetch(&state.names[hash & mask]);
    if (object.name.Length() != 0) {
      const std::uint32_t old = NameHash(object.name);
      __builtin_prefetch(&state.names[old & mask]);
      Forget(state, object, old);
    }
  }
  if (Taken(object, wanted, hash))
    NumberApart(object, wanted);
  else
    Hold(object, wanted, hash);
}

void NameCopy(Object& copy, const CString& original, const CString& tail) {
  const Naming& naming = Host().naming;
  if (tail.Length() == 0 && !naming.copyTail) {
    NumberApart(copy, original);
    return;
  }
  const CString wanted = original + (tail.Length() != 0 ? tail : CString(L"_copy"));
  const std::uint32_t hash = NameHash(wanted);
  if (!Taken(copy, wanted, hash))
    Hold(copy, wanted, hash);
  else
    NumberApart(copy, tail.Length() != 0 ? original : wanted);
}

void RehashNames() {
  State& state = Host();
  state.firstNumberTail = (state.naming.underscore ? CString(L"_") : CString()) +
                          Decimal(state.naming.firstNumber, state.naming.digits);
  std::vector<NameEntry> table(state.names.size(), kEmpty);
  for (const NameEntry& entry : state.names) {
    if (entry.slot != kNone)
      Insert(table, NameEntry{entry.slot, NameHash(state.At(entry.slot).name)});
  }
  state.names.swap(table);
}

void ForgetName(const Object& object) {
  // An object without a name was never held: a new one, or one of another kind.
  State& state = Host();
  if (object.kind == Kind::SceneObject && !state.names.empty() && object.name.Length() != 0)
    Forget(state, object, NameHash(object.name));
}

}  // namespace xsihost::machinery
