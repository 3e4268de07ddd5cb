/*
 * Turns minihost's command line into an Options record and builds its help text. ParseOptions
 * walks the arguments once: a non-option becomes the scene, a flag goes to SetFlag, and a valued
 * option goes to AssignValue. AssignValue parses --fail and --raise through ParseFault and
 * --naming through the host library. Once every argument is read, CheckConflicts rejects
 * combinations that ask for different things, so the order of options never matters. Each failure
 * returns false with a message, and mistyped names get suggestions from Closest and DidYouMean.
 */
#include "options.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "printable.h"
#include "suggest.h"

namespace minihost {

namespace {

// KELVANE_PLUGIN_FILE is spliced in by adjacent-literal concatenation between the two raw strings,
// so it must expand to a string literal.
const char* const kUsage = R"(Usage: minihost [OPTIONS] [SCENE]

Loads the kelvane plug-in as the XSI host does, runs its command "kelvane" on SCENE (a scene
file; "-" reads standard input; without one, a built-in left arm rig), and prints the scene
afterwards on standard output and the host log on standard error.

Options (each OPTION VALUE may also be written OPTION=VALUE; "--" ends the options):
  --plugin PATH       the plug-in library (default: )" KELVANE_PLUGIN_FILE R"( beside minihost)
  --select FULLNAME   select this object; repeat to select several, in order
                      (default: the first object of type "root" in the scene, named in
                      a note)
  --no-select         run with nothing selected
  --answer CHOICE     answer the dialog with "Left,Right" (or 1), "L_,R_" (or 2) or cancel
                      (case and blanks around it do not matter; default: ask on the
                      terminal, or take the default item when standard input is not a
                      terminal)
  --fail OP[@K[+]][:HOW]
                      make the host refuse OP: every call, the K-th call of the run
                      (@K), or the K-th and every later one (@K+); repeatable. OP is
                      a host operation by its SDK method name (PutName, GetName,
                      ExecuteCommand, AddProperty, ...) or a host command's name
                      (DuplicateSymmetry, DeleteObj, InspectObj). A host command may
                      go wrong another way (HOW): clear-selection (refuses and leaves
                      nothing selected), select-other (reports success, does nothing,
                      selects another object), after-running (does its work, then
                      reports failure)
  --raise OP[@K[+]]   the same, but the operation raises an exception
  --naming WAY[,WAY...]
                      how the host numbers a name that another object holds: default
                      (N1, N2, ... per model), from2 (N2, N3, ...), underscore (N_1),
                      nocase (names equal but for ASCII case are one), scene (names
                      kept apart in the whole scene), copy (a duplicate of N is
                      N_copy), increment (arm1 taken gives arm2), pad3 (N001)
  --svg FILE.svg      also draw the scene after the run as an SVG picture (a file whose
                      name ends in .svg: not "-", since standard output carries the scene)
  --list              print each object's full name and type, one a line, and exit
  --info              print what the plug-in registered and exit
  --version           print minihost's version and exit
  -h, --help          show this help

Exit status: 0 when the command ran (also when it said "Select Root", "User cancelled"
or that the host refused something), 1 when the plug-in did not load or raised, 2 for bad
options (an --svg name that does not end in .svg, too), an unreadable or malformed scene,
or a --select that names no object, 3 when the output could not be written (also when
the reader of a pipe closes it, as `head` does).
)";

// Whether the file name `name` ends in ".svg", in any case (Windows names it ".SVG" as often).
bool EndsInSvg(const std::string& name) {
  // Only the name's characters are lowered; the suffix is already lower case, so "pic.SVG" passes,
  // while a name shorter than four bytes fails on the size test before any comparison.
  const std::string suffix = ".svg";
  return name.size() >= suffix.size() &&
         std::equal(suffix.begin(), suffix.end(), name.end() - suffix.size(), [](char s, char c) {
           // The cast to unsigned char keeps std::tolower defined for the high bytes of UTF-8
           // names.
           return s == std::tolower(static_cast<unsigned char>(c));
         });
}

// Options that ask for different things at once are a mistake the user should hear of.
bool CheckConflicts(Options& options, std::string& error) {
  if (options.noSelect && !options.select.empty()) {
    error = "--no-select and --select do not go together";
    return false;
  }
  if (options.answer) {
    // Normalizing first lets " Left,Right " and "CANCEL" match; an all-blank answer becomes "" and
    // is rejected below.
    const std::string answer = NormalizedAnswer(*options.answer);
    // What the dialog on the terminal takes: an item's text or its number, or cancel.
    if (answer != "cancel" && answer != "left,right" && answer != "l_,r_" && answer != "1" &&
        answer != "2") {
      error = "--answer takes \"Left,Right\" (or 1), \"L_,R_\" (or 2) or cancel, not " +
              Excerpt(*options.answer);
      return false;
    }
  }
  // This test must come before the suffix test, since "-" does not end in .svg and would otherwise
  // get the less helpful message.
  if (options.svg && *options.svg == "-") {
    error = "--svg -: standard output carries the scene after the run; give the picture a file";
    return false;
  }
  // The picture is SVG whatever the name says: "pic.png" would hold text that no PNG viewer opens.
  if (options.svg && !EndsInSvg(*options.svg)) {
    error = "--svg " + Excerpt(*options.svg) +
            ": the picture is SVG; give it a file name that ends in .svg";
    return false;
  }
  // --info, --list and --version each print one thing and exit: they take nothing of a run.
  const std::pair<bool, const char*> exits[] = {
      {options.version, "--version"}, {options.info, "--info"}, {options.list, "--list"}};
  // Options that only matter when the command runs; each one is rejected next to an exiting
  // option.
  const std::pair<bool, const char*> runOnly[] = {
      {options.svg.has_value(), "--svg"},          {options.answer.has_value(), "--answer"},
      {!options.select.empty(), "--select"},       {options.noSelect, "--no-select"},
      {!options.faults.empty(), "--fail/--raise"}, {options.naming.has_value(), "--naming"}};
  // Holds the first exiting option seen; a second one is an error, named in array order: "--list
  // --info" reports "--info and --list".
  const char* exiting = nullptr;
  for (const auto& [given, name] : exits) {
    if (!given)
      continue;
    if (exiting != nullptr) {
      error = std::string(exiting) + " and " + name + " do not go together";
      return false;
    }
    exiting = name;
  }
  // With no exiting option everything is compatible, and --help wins over any mix, so "--help
  // --svg x.svg" is accepted.
  if (exiting == nullptr || options.help)
    return true;
  for (const auto& [given, name] : runOnly) {
    if (given) {
      error = std::string(exiting) + " does not run the command: " + name + " has no use with it";
      return false;
    }
  }
  // --list prints the scene's objects; --info and --version read no scene.
  if (options.scene && !options.list) {
    // For example, "--info body.scene" fails here, while "--list body.scene" does not.
    error = std::string(exiting) + " reads no scene: " + Excerpt(*options.scene) +
            " has no use with it";
    return false;
  }
  return true;
}

}  // namespace

// A string of blanks has no first non-blank, so it returns "" before the substr arithmetic, which
// would otherwise use npos.
std::string NormalizedAnswer(const std::string& answer) {
  const auto first = answer.find_first_not_of(" \t");
  if (first == std::string::npos)
    return "";
  const auto last = answer.find_last_not_of(" \t");
  // For example, " L_,R_ " gives first 1 and last 5, so a length of 5, "L_,R_", which is then
  // lowered.
  std::string out = answer.substr(first, last - first + 1);
  for (char& c : out)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string Usage() {
  std::string text = kUsage;
  text += "\nNames that --fail and --raise accept:\n ";
  // column counts the leading space of the line; a name is written as a space plus the name.
  size_t column = 1;
  for (const std::string& name : xsihost::FaultTargets()) {
    if (name.find("::") != std::string::npos)
      continue;  // every one also stands alone
    // The line wraps before it passes 90 columns: at column 85, a 6-byte name gives 85+6+1 = 92,
    // so it starts a new line.
    if (column + name.size() + 1 > 90) {
      text += "\n ";
      column = 1;
    }
    text += " " + name;
    column += name.size() + 1;
  }
  return text + "\n";
}

namespace {

// The ways --fail's ":HOW" names, and the fault mode of each.
const std::pair<const char*, xsihost::FaultMode> kHows[] = {
    {"clear-selection", xsihost::FaultMode::RefuseClearingSelection},
    {"select-other", xsihost::FaultMode::SucceedSelectingOther},
    {"after-running", xsihost::FaultMode::FailAfterRunning}};

// Whether `operation` runs a host command: the command's name or ExecuteCommand.
bool IsHostCommand(const std::string& operation) {
  // The class-qualified form is listed because ParseFault keeps an operation's name exactly as
  // typed.
  return operation == "DuplicateSymmetry" || operation == "DeleteObj" ||
         operation == "InspectObj" || operation == "ExecuteCommand" ||
         operation == "Application::ExecuteCommand";
}

// Reads the ":HOW" at the end of --fail's `value` into `mode`; false with `error` set.
bool ParseHow(const std::string& value, std::string::size_type colon, xsihost::FaultMode& mode,
              std::string& error) {
  // An empty HOW, as in "DeleteObj:", matches no word and gets the error below.
  const std::string how = value.substr(colon + 1);
  for (const auto& [word, meant] : kHows) {
    if (how == word) {
      mode = meant;
      return true;
    }
  }
  // The words are collected as strings for Closest, which also suggests "select-other" for
  // "selectother".
  std::vector<std::string> words;
  for (const auto& known : kHows)
    words.emplace_back(known.first);
  error = "--fail " + Excerpt(value) + ": a host command goes wrong as clear-selection, " +
          "select-other or after-running, not '" + Excerpt(how) + "'" +
          DidYouMean(Closest(how, words, 3));
  return false;
}

}  // namespace

bool ParseFault(const std::string& given, xsihost::FaultMode mode, xsihost::Fault& fault,
                std::string& error) {
  // The option's own name is used in every message, so a --raise error never says --fail.
  const std::string option = mode == xsihost::FaultMode::Raise ? "--raise" : "--fail";
  // (The "::" of an operation named with its class is no ":HOW".)
  auto colon = mode == xsihost::FaultMode::Raise ? std::string::npos : given.rfind(':');
  // rfind finds the last ':'; one preceded by ':' belongs to a "Class::Method" name, so
  // "Application::ExecuteCommand" keeps its name, while
  // "Application::ExecuteCommand:after-running" still splits at the last ':'. For --raise, colon
  // stays npos, so a ":HOW" remains in the name and fails as an unknown operation.
  if (colon != std::string::npos && colon > 0 && given[colon - 1] == ':')
    colon = std::string::npos;
  // ParseHow replaces the mode (Refuse) with the HOW's mode, which the host-command check below
  // relies on.
  if (colon != std::string::npos && !ParseHow(given, colon, mode, error))
    return false;
  const std::string value = given.substr(0, colon);
  const auto at = value.find('@');
  // The defaults are call 1, persistent, meaning every call from the first; with no '@', substr(0,
  // npos) takes the whole value as the operation.
  fault = xsihost::Fault{value.substr(0, at), 1, true, mode};
  if (!xsihost::IsFaultTarget(fault.operation)) {
    const std::string suggestions =
        DidYouMean(Closest(fault.operation, xsihost::FaultTargets(), 3));
    error = option + " " + Excerpt(value) + ": no host operation or command named '" +
            Excerpt(fault.operation) + "'" +
            (suggestions.empty() ? " (see --help for the names)" : suggestions);
    return false;
  }
  // Refusing and raising apply to any target; the other modes only come from a HOW, and only host
  // commands take one.
  if (mode != xsihost::FaultMode::Raise && mode != xsihost::FaultMode::Refuse &&
      !IsHostCommand(fault.operation)) {
    error = "--fail " + Excerpt(given) + ": only a host command (DuplicateSymmetry, DeleteObj, " +
            "InspectObj or ExecuteCommand) goes wrong in another way than refusing";
    return false;
  }
  if (at == std::string::npos)
    return true;
  std::string call = value.substr(at + 1);
  // "DeleteObj@3+" gives call 3, persistent; "DeleteObj@3" gives call 3 only.
  fault.persistent = !call.empty() && call.back() == '+';
  if (fault.persistent)
    call.pop_back();
  // At most nine digits keeps stoull far from overflow. An empty count ("@", "@+"), a non-digit,
  // ten or more digits, or "@0" all leave call at 0 and reach the error.
  const bool digits = !call.empty() && call.size() <= 9 &&
                      call.find_first_not_of("0123456789") == std::string::npos;
  fault.call = digits ? std::stoull(call) : 0;
  if (fault.call == 0) {
    error = option + " " + value + ": after '@' comes the call, a whole number from 1, as in " +
            fault.operation + "@3 or " + fault.operation + "@3+";
    return false;
  }
  return true;
}

namespace {

// The options that take a value.
const char* const kValued[] = {"--plugin", "--answer", "--svg",   "--select",
                               "--fail",   "--raise",  "--naming"};

// The options that take none, and what each sets.
const std::pair<const char*, bool Options::*> kFlags[] = {
    {"--no-select", &Options::noSelect}, {"--list", &Options::list}, {"--info", &Options::info},
    {"--version", &Options::version},    {"--help", &Options::help}, {"-h", &Options::help}};

// Called with the text before any '=', so "--svg=a.svg" counts as valued.
bool TakesValue(const std::string& name) {
  return std::any_of(std::begin(kValued), std::end(kValued),
                     [&](const char* valued) { return name == valued; });
}

// The words of --naming closest to the first one of `value` that names no way.
std::vector<std::string> NearestWay(const std::string& value) {
  // Checks the comma-separated words in order and suggests against the first one that is not a
  // known way. When every word is known, it returns none, so DidYouMean adds nothing.
  const std::vector<std::string> ways = xsihost::NamingWays();
  std::string::size_type start = 0;
  for (;;) {
    const auto comma = value.find(',', start);
    const std::string word = value.substr(start, comma - start);
    if (std::find(ways.begin(), ways.end(), word) == ways.end())
      return Closest(word, ways, 3);
    if (comma == std::string::npos)
      return {};
    start = comma + 1;
  }
}

// Puts the value of the option `name` where it goes; false with `error` set for a bad one.
bool AssignValue(const std::string& name, const std::string& value, Options& options,
                 std::string& error) {
  // A repeated single-valued option keeps its last value, while --select appends in order. A name
  // missing from these branches returns true unchanged, but ParseOptions only calls this for names
  // in kValued.
  if (name == "--plugin") {
    options.plugin = value;
  } else if (name == "--answer") {
    options.answer = value;
  } else if (name == "--svg") {
    options.svg = value;
  } else if (name == "--select") {
    options.select.push_back(value);
  } else if (name == "--fail" || name == "--raise") {
    xsihost::Fault fault;
    const auto mode = name == "--raise" ? xsihost::FaultMode::Raise : xsihost::FaultMode::Refuse;
    if (!ParseFault(value, mode, fault, error))
      return false;
    options.faults.push_back(fault);
  } else if (name == "--naming") {
    xsihost::Naming naming;
    std::string why;
    // ParseNaming supplies why the value is bad; the suggestion and the pointer to --help are
    // added here.
    if (!xsihost::ParseNaming(value, naming, why)) {
      error = "--naming " + Excerpt(value) + ": " + why + DidYouMean(NearestWay(value)) +
              " (the ways: see --help)";
      return false;
    }
    options.naming = naming;
  }
  return true;
}

// Sets the flag `arg`; false with `error` set for an option minihost does not have (with the
// names it may have meant) or a flag given a value.
bool SetFlag(const std::string& arg, Options& options, std::string& error) {
  // Only an exact match sets a flag, so "--list=1" falls through to the error below.
  for (const auto& [flag, member] : kFlags) {
    if (arg == flag) {
      options.*member = true;
      return true;
    }
  }
  // "--list=1" has a flag name differing from arg and gets "takes no value"; "--lst" is unknown
  // and is compared with every valued and flag name.
  const std::string name = arg.substr(0, arg.find('='));
  std::vector<std::string> names(std::begin(kValued), std::end(kValued));
  bool isFlag = false;
  for (const auto& flag : kFlags) {
    names.push_back(flag.first);
    isFlag = isFlag || name == flag.first;
  }
  error = isFlag && name != arg
              ? "option " + name + " takes no value"
              : "unknown option " + Excerpt(arg) + DidYouMean(Closest(name, names, 3));
  return false;
}

}  // namespace

bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error) {
  bool operandsOnly = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" is an operand, reading the scene from standard input; after "--", every argument
    // is an operand.
    const bool option = !operandsOnly && arg.size() > 1 && arg[0] == '-';
    if (!option) {
      if (options.scene) {
        // Both names pass through Printable, so control bytes in an argument do not reach the
        // terminal raw.
        error = "only one scene file, got " + Printable(*options.scene) + " and " + Printable(arg);
        return false;
      }
      options.scene = arg;
      continue;
    }
    if (arg == "--") {
      operandsOnly = true;
      continue;
    }
    const auto equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    // A non-valued name includes unknown options, which SetFlag reports.
    if (!TakesValue(name)) {
      if (!SetFlag(arg, options, error))
        return false;
      continue;
    }
    // Only the spaced form can run out of arguments; "--select=" gives an empty value and passes
    // here.
    if (equals == std::string::npos && i + 1 == args.size()) {
      error = "option " + name + " needs a value";
      return false;
    }
    // The next argument is taken whatever it looks like: "--select --list" selects an object named
    // "--list".
    const std::string value = equals != std::string::npos ? arg.substr(equals + 1) : args[++i];
    if (!AssignValue(name, value, options, error))
      return false;
  }
  // Conflicts are checked once everything is read, so they depend on the final values, not on
  // argument order.
  return CheckConflicts(options, error);
}

}  // namespace minihost
