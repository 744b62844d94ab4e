#!/usr/bin/env python3
"""Checks the include graph against the libraries' declared links.

Every folder whose CMakeLists.txt makes a library (brettolo_library, add_library) or a
program (add_executable) is that target's folder; a sub-folder with a CMakeLists.txt of its
own is a folder of its own (runtime/core, arithmetic/host). The targets' links come from
the same files (the arguments of brettolo_library after the name, and every
target_link_libraries). A file of folder X that includes "Y/..." of another folder Y must
belong to a target that links Y's target itself; a target that links a project library it
never includes from declares too much. Both are reported with the file and the include.

Every source file a target compiles is scanned: the files of its folder and of the sub-folders
without a CMakeLists.txt of their own (board/tools, board/instruments, board/drags are the
board's). A pure engine (a library that links the runtime's core and Qt Core, nothing else)
includes no widget or picture header in either form: neither the GUI runtime by "runtime/..."
(it does not link it) nor a Qt header outside Qt Core by <...>.

The libraries stand in layers (cmake/library_layers.txt, bottom up): a library links and
includes from lower layers only, so an upward include is refused even where its library
declares the upward link.

Usage: check_includes.py [source root]   (exit status 1 when anything is wrong)
"""
import glob
import os
import re
import subprocess
import sys

SKIPPED_TOP_FOLDERS = {"tests", "bench", "cmake", "assets", ".git"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
CALL = re.compile(r"\b(brettolo_library|add_library|add_executable|target_link_libraries)\s*\(([^)]*)\)", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SYSTEM_INCLUDE = re.compile(r"^\s*#\s*include\s+<([^>]+)>", re.M)
LINK_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE", "STATIC", "SHARED", "OBJECT"}
# brettolo_library prefixes names the build tools reserve (cmake/BrettoloTargets.cmake).
TARGET_PREFIX = "brettolo_"
# A pure engine links these and nothing else.
ENGINE_LINKS = {"runtime_core", "Qt6::Core"}
# Qt's module of the headers a pure engine may include (<QtCore/QString> or <QString>).
ENGINE_QT_MODULE = "QtCore"
# Where Qt's headers are, when qtpaths6 cannot say.
QT_HEADER_GUESSES = ("/usr/include/*/qt6", "/usr/include/qt6", "/usr/local/include/qt6")
# Found by the recursive scan and to be mended by a change under way: (file, include) -> why.
# An entry whose include is gone is reported, so the list only ever names live findings.
KNOWN_FINDINGS = {}


def strip_comments(text):
    return "\n".join(line.split("#", 1)[0] for line in text.splitlines())


def read_targets(root):
    """folder -> target name, and target -> set of linked names."""
    folder_target, links = {}, {}
    for directory, subdirs, files in os.walk(root):
        relative = os.path.relpath(directory, root).replace(os.sep, "/")
        top = relative.split("/")[0]
        if top in SKIPPED_TOP_FOLDERS or top.startswith("build"):
            subdirs[:] = []
            continue
        if "CMakeLists.txt" not in files or relative == ".":
            continue
        with open(os.path.join(directory, "CMakeLists.txt"), encoding="utf-8") as f:
            text = strip_comments(f.read())
        for kind, arguments in CALL.findall(text):
            words = arguments.split()
            if not words or words[0].startswith("$"):
                continue
            name, rest = words[0], [w for w in words[1:] if w not in LINK_KEYWORDS]
            if kind == "target_link_libraries":
                links.setdefault(name, set()).update(rest)
                continue
            folder_target.setdefault(relative, name)
            links.setdefault(name, set())
            if kind == "brettolo_library":
                links[name].update(rest)
    return folder_target, links


def resolve(name, targets):
    """The project target a linked name stands for, or None."""
    if name in targets:
        return name
    if name.startswith(TARGET_PREFIX) and name[len(TARGET_PREFIX):] in targets:
        return name[len(TARGET_PREFIX):]
    return None


def folder_of(path, folders):
    """The deepest target folder that holds `path` (a path from the root), or None."""
    best = None
    for folder in folders:
        if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def source_files(root, folder_target):
    """(path from the root, target folder) of every source file a target compiles: the files of
    its folder and of its sub-folders that are no target folder of their own."""
    for directory, subdirs, files in os.walk(root):
        relative = os.path.relpath(directory, root).replace(os.sep, "/")
        top = relative.split("/")[0]
        if relative != "." and (top in SKIPPED_TOP_FOLDERS or top.startswith((".", "build"))):
            subdirs[:] = []
            continue
        subdirs.sort()
        folder = relative if relative in folder_target else folder_of(relative, folder_target)
        if folder is None:
            continue
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield (name if relative == "." else f"{relative}/{name}"), folder


def qt_header_folder():
    """Qt's header folder (holding QtCore/, QtGui/, QtWidgets/ ...), or None."""
    try:
        found = subprocess.run(["qtpaths6", "--query", "QT_INSTALL_HEADERS"], capture_output=True,
                               text=True, check=False).stdout.strip()
    except OSError:
        found = ""
    candidates = [found] if found else []
    for guess in QT_HEADER_GUESSES:
        candidates += sorted(glob.glob(guess))
    return next((c for c in candidates if os.path.isdir(os.path.join(c, ENGINE_QT_MODULE))), None)


def qt_module_of(header, qt_headers):
    """The Qt module a <...> include belongs to ("QtWidgets" for <QtWidgets/QWidget> and for
    <QWidget>), or None for a header that is not Qt's."""
    first = header.split("/")[0]
    if "/" in header:
        return first if re.fullmatch(r"Qt[A-Z]\w*", first) else None
    if not re.fullmatch(r"Q[A-Za-z]\w*", header):
        return None
    if qt_headers is None:
        return "an unknown Qt module"
    for module in sorted(os.listdir(qt_headers)):
        if os.path.isfile(os.path.join(qt_headers, module, header)):
            return module
    return None


def engine_targets(links, targets):
    """The pure engines: the project libraries that link the runtime's core and Qt Core only."""
    return {t for t in targets if links.get(t) and links[t] <= ENGINE_LINKS}


def reported(problems, failure, success):
    """Prints the failure and each problem to stderr, or else the success; returns the exit status."""
    if problems:
        print(failure, file=sys.stderr)
        for problem in problems:
            print("  " + problem, file=sys.stderr)
        return 1
    print(success)
    return 0


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    edit_path_broken = check_object_list_edits(root) or missing_object_record_writers(root)
    folder_target, links = read_targets(root)
    targets = set(folder_target.values())
    declared = {t: {resolve(n, targets) for n in links.get(t, ())} - {None} for t in targets}
    used = {t: set() for t in targets}
    problems = []
    engines = engine_targets(links, targets)
    qt_headers = qt_header_folder() if engines else None
    known = dict(KNOWN_FINDINGS)
    for relative, folder in source_files(root, folder_target):
        target = folder_target[folder]
        with open(os.path.join(root, relative), encoding="utf-8") as f:
            text = f.read()
        for line_number, match in ((m.string.count("\n", 0, m.start()) + 1, m)
                                   for m in INCLUDE.finditer(text)):
            included = match.group(1)
            other_folder = folder_of(included, folder_target)
            if other_folder is None or other_folder == folder:
                continue
            other = folder_target[other_folder]
            used[target].add(other)
            if known.pop((relative, included), None) is not None:
                continue
            if other not in declared[target]:
                problems.append(f'{relative}:{line_number}: includes "{included}", but {target} '
                                f"(folder {folder}/) does not link {other} (folder {other_folder}/)")
        if target not in engines:
            continue
        for line_number, match in ((m.string.count("\n", 0, m.start()) + 1, m)
                                   for m in SYSTEM_INCLUDE.finditer(text)):
            module = qt_module_of(match.group(1), qt_headers)
            if module is not None and module != ENGINE_QT_MODULE:
                problems.append(f"{relative}:{line_number}: includes <{match.group(1)}> of {module}, "
                                f"but {target} is a pure engine (Qt Core only, no widget or picture)")
    for (relative, included), reason in sorted(known.items()):
        problems.append(f'{relative}: the known finding "{included}" ({reason}) is gone: strike it '
                        f"from KNOWN_FINDINGS")
    for target in sorted(targets):
        for extra in sorted(declared[target] - used[target]):
            folder = next(f for f, t in folder_target.items() if t == target)
            problems.append(f"{folder}/CMakeLists.txt: {target} links {extra}, but no file of {folder}/ "
                            f"includes from it")
    if problems:
        print("Include check failed: every library links exactly the libraries its files include from.",
              file=sys.stderr)
        for problem in problems:
            print("  " + problem, file=sys.stderr)
        return 1
    print(f"Include check: {len(targets)} libraries and programs include only from what they link.")
    mode_branches_broken = check_work_mode_branches(root) != 0
    layers_broken = check_layer_order(root) != 0
    tool_keys_broken = check_tool_keys(root) != 0
    rooms_broken = check_tool_rooms(root) != 0
    return 1 if edit_path_broken or mode_branches_broken or layers_broken or tool_keys_broken or rooms_broken else 0


# The edit path: only these files append to or erase from ObjectList, UndoList and RedoList
# by hand. Every other change goes through shell/object_edits.h, which also writes the undo
# records; the worksheet reader and the page set-up fill ObjectList without undo records.
# Tests and benchmarks build their fixtures directly and are not scanned.
OBJECT_LIST_WRITERS = {"shell/object_edits.cpp", "shell/undo_groups.cpp", "shell/undo_steps.cpp",
                       "worksheet/worksheet_data.cpp", "sheets/page_setup.cpp"}
OBJECT_LIST_UNSCANNED_TOP_FOLDERS = {"tests", "bench", "cmake", ".git"}
OBJECT_LIST = r"(?:\w+::)*\b(?:ObjectList|UndoList|RedoList)\b"
LIST_WRITES = r"(?:erase|erase_if|remove|remove_if|insert|emplace\w*|push_\w+|pop_\w+|splice|clear|resize|assign)"
OBJECT_LIST_EDITS = [
    re.compile(r"\b(?:AddElementAfterCurrent|DeleteCurrentElement|DeleteGroupRecords)\s*\(\s*" + OBJECT_LIST),
    re.compile(r"\b" + OBJECT_LIST + r"\s*\.\s*items\s*\(\s*\)\s*\.\s*" + LIST_WRITES + r"\b"),
    re.compile(r"\b(?:std::)?erase(?:_if)?\s*\(\s*" + OBJECT_LIST),
]
# A name bound to a list's records ("auto &items = shell::ObjectList.items();"), whose
# writes are then searched under that name.
OBJECT_LIST_ALIAS = re.compile(r"&\s*(\w+)\s*=\s*" + OBJECT_LIST + r"\s*\.\s*items\s*\(\s*\)")


# The other ways to change the lists or their records by hand: emptying a list, binding a
# list to a name that can change it, handing it to a helper that changes its records, and
# taking a record of the list as changeable through a loop or the list cursor. Drawing code
# and every reader take the records as const.
OBJECT_RECORD_WRITES = [
    re.compile(r"\b(?:runtime::)?EmptyList\s*\(\s*" + OBJECT_LIST),
    re.compile(r"(?<!const\s)(?<![\w:])(?:shell::)?(?:ObjectRecordList|auto|(?:runtime::)?List\s*<[^;>]*>)\s*&\s*\w+\s*="
               r"[^;={}]*" + OBJECT_LIST + r"\s*[;:]"),
    re.compile(r"\b(?:FindGroupRecords|ForEachCurrentPageRecord|ForEachCurrentLayerRecord)\s*\(\s*" + OBJECT_LIST),
    re.compile(r"\bfor\s*\(\s*(?:shell::)?(?:DrawingObject|auto)\s*&&?\s*\w+\s*:\s*" + OBJECT_LIST + r"\s*\)"),
    re.compile(r"(?<!const\s)(?<![\w:])(?:shell::)?(?:DrawingObject|auto)\s*\*\s*\w+\s*=\s*(?:runtime::)?\w*Element\s*\(\s*"
               + OBJECT_LIST),
]
# Files that change records of the object list in place for a reason of their own; none of
# these is an edit of the worksheet a user would take back. Every other display-only mark (an
# object taken up into a tool, a reopened box hidden while it is open) is set through
# shell::SetDisplayMark.
OBJECT_RECORD_WRITES_ALLOWED = {
    "board/tools/selection/eraser_search.cpp": "marks what the eraser's search found (display mark)",
    "board/tool_frame/search_marks.cpp": "sets and clears the search marks (display mark)",
    "board/tools/selection/eraser_view_filters.cpp": "the View menu's filters (display mark)",
    "shell/script_steps.cpp": "a script document's own step history",
    "worksheet/script_layout.cpp": "lays a script document's elements out on its pages",
    "worksheet/opening.cpp": "empties the lists for the worksheet being opened",
    "worksheet/closing.cpp": "empties the lists with the worksheet closed",
}


# A name bound to a record found in a list by a search ("const auto found =
# std::ranges::find(shell::ObjectList, id, &DrawingObject::Id);"): the iterator reaches the
# record as changeable however the name itself is declared, so writes through it, and taking
# its address, are searched under that name. A search in a const view (std::as_const) is not.
OBJECT_RECORD_FOUND = re.compile(r"\b(?:const\s+)?auto\s+(\w+)\s*=\s*std::(?:ranges::)?(?:find|find_if|find_if_not)"
                                 r"\s*\(\s*" + OBJECT_LIST)
ASSIGNMENT = r"(?:[-+*/|&^]?=(?!=)|\+\+|--)"


def found_record_writes(alias):
    """The patterns of a write through an iterator named `alias`, or of taking its address."""
    return [re.compile(r"\b" + alias + r"\s*->\s*\w+(?:\s*\.\s*\w+)*\s*" + ASSIGNMENT),
            re.compile(r"\(\s*\*\s*" + alias + r"\s*\)\s*\.\s*\w+\s*" + ASSIGNMENT),
            re.compile(r"(?<![\w)\]])(?<!\w\s)\*\s*" + alias + r"\s*" + ASSIGNMENT),
            re.compile(r"(?<!&)&\s*\*\s*" + alias + r"\b")]


def stray_object_record_writes(text):
    """(line number, line) of every other hand-made change of the object lists or their records."""
    code = "\n".join(line.split("//", 1)[0] for line in text.splitlines())
    lines = text.splitlines()
    patterns = list(OBJECT_RECORD_WRITES)
    for alias in sorted(set(OBJECT_RECORD_FOUND.findall(code))):
        patterns += found_record_writes(alias)
    found = {code.count("\n", 0, m.start()) + 1 for p in patterns for m in p.finditer(code)}
    return [(number, lines[number - 1].strip()) for number in sorted(found)]


def missing_object_record_writers(root):
    """Reports every file of OBJECT_RECORD_WRITES_ALLOWED that is gone; True when there is one."""
    gone = [path for path in sorted(OBJECT_RECORD_WRITES_ALLOWED) if not os.path.isfile(os.path.join(root, path))]
    for path in gone:
        print(f"Edit path check failed: {path} is listed as changing object records, but gone.", file=sys.stderr)
    return bool(gone)


def stray_object_list_edits(text):
    """(line number, line) of every append or erase on the object lists in a source text."""
    code = "\n".join(line.split("//", 1)[0] for line in text.splitlines())
    patterns = list(OBJECT_LIST_EDITS)
    for alias in sorted(set(OBJECT_LIST_ALIAS.findall(code))):
        patterns.append(re.compile(r"\b" + alias + r"\s*\.\s*" + LIST_WRITES + r"\b"))
        patterns.append(re.compile(r"\b(?:std::)?erase(?:_if)?\s*\(\s*" + alias + r"\b"))
    lines = text.splitlines()
    found = set()
    for pattern in patterns:
        for match in pattern.finditer(code):
            found.add(code.count("\n", 0, match.start()) + 1)
    return [(number, lines[number - 1].strip()) for number in sorted(found)]


def check_object_list_edits(root):
    """Reports every hand-written append or erase on the object lists outside
    OBJECT_LIST_WRITERS; True when there is one."""
    problems = []
    for directory, subdirs, files in os.walk(root):
        relative = os.path.relpath(directory, root).replace(os.sep, "/")
        top = relative.split("/")[0]
        if top in OBJECT_LIST_UNSCANNED_TOP_FOLDERS or top.startswith("build"):
            subdirs[:] = []
            continue
        subdirs.sort()
        for name in sorted(files):
            path = name if relative == "." else f"{relative}/{name}"
            if not name.endswith(SOURCE_SUFFIXES) or path in OBJECT_LIST_WRITERS:
                continue
            with open(os.path.join(directory, name), encoding="utf-8") as f:
                text = f.read()
            problems += [f"{path}:{number}: {line}" for number, line in stray_object_list_edits(text)]
            if path not in OBJECT_RECORD_WRITES_ALLOWED:
                problems += [f"{path}:{number}: {line}" for number, line in stray_object_record_writes(text)]
    if problems:
        print("Edit path check failed: ObjectList, UndoList and RedoList are written only through "
              "shell/object_edits.h.", file=sys.stderr)
        for problem in problems:
            print("  " + problem, file=sys.stderr)
        return True
    print("Edit path check: the object lists are appended to and erased from only by the edit path.")
    return False


# The board's dispatch by working mode lives in the canvas dispatcher and the tool table;
# everything else asks the table (FindToolRow, IsToolInUse), a named predicate of the board
# defined in the tool's room, or a named predicate of shell/codes.h. A lower layer that keys
# its rules by the mode (the term rules of the calculation boxes) takes it from its caller.
WORK_MODE_DISPATCH_FILES = {
    "board/tool_frame/board_events.cpp": "the canvas dispatcher",
    "board/tool_frame/tool_table.cpp": "the tool table",
}
WORK_MODE_BRANCH = re.compile(
    r"\bWorkMode\s*(==|!=|<=|>=|<|>)(?!>)"                 # WorkMode == M::X
    r"|(==|!=|<=|>=|<|>)\s*[\w.:>-]*\bWorkMode\b(?!Codes)"  # M::X == Globals.WorkMode
    r"|\bswitch\s*\(\s*[\w.:>-]*\bWorkMode\s*\)"       # switch (Globals.WorkMode)
    r"|\b(?!WorkMode\b)\w+\s*=\s*[\w.:>-]*\bWorkMode\s*;"  # const int mode = g.WorkMode;
    r"|(?<!Globals\.)\bWorkMode\s*=\s*[\w.:>-]*\bGlobals\.WorkMode\s*;")  # Engine().WorkMode = Globals.WorkMode;
WORK_MODE_SKIPPED_FOLDERS = SKIPPED_TOP_FOLDERS | {"build"}


def code_lines_matching(pattern, text):
    """The lines of `text` (number, line) whose code before a "//" comment matches `pattern`."""
    return [(number, line.strip()) for number, line in enumerate(text.splitlines(), 1)
            if pattern.search(line.split("//", 1)[0])]


def work_mode_branches(text):
    """The lines of `text` (number, line) that compare, switch on or copy the working mode."""
    return code_lines_matching(WORK_MODE_BRANCH, text)


def check_work_mode_branches(root):
    """Refuses a comparison, switch or copy of the working mode outside the board's dispatch
    files. Returns the exit status."""
    problems = []
    for directory, folders, files in os.walk(root):
        relative_directory = os.path.relpath(directory, root)
        if relative_directory == ".":
            folders[:] = [f for f in folders
                          if f not in WORK_MODE_SKIPPED_FOLDERS and not f.startswith(("build", "."))]
        folders.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            relative = os.path.normpath(os.path.join(relative_directory, name)).replace(os.sep, "/")
            if relative in WORK_MODE_DISPATCH_FILES:
                continue
            with open(os.path.join(directory, name), encoding="utf-8") as f:
                problems += [f"{relative}:{number}: {line}" for number, line in work_mode_branches(f.read())]
    for relative in sorted(WORK_MODE_DISPATCH_FILES):
        if not os.path.isfile(os.path.join(root, relative)):
            problems.append(f"{relative}: named as deciding by the working mode, but gone")
    return reported(problems,
                    "Working-mode check failed: only the canvas dispatcher and the tool table decide by the "
                    "working mode; ask the tool table (FindToolRow, IsToolInUse) or a named predicate instead, "
                    "and hand the mode to a rule keyed by it.",
                    f"Working-mode check: only {', '.join(sorted(WORK_MODE_DISPATCH_FILES))} decide by the "
                    "working mode.")


# The layer order: the libraries by layer in cmake/library_layers.txt. A library's links and
# includes point down only; one that points to its own layer or above is refused, and so is
# a library missing from the table or a name in the table that is no library.
LAYER_TABLE = os.path.join("cmake", "library_layers.txt")


def read_layer_table(text):
    """library name -> layer (0 the lowest) from the table's text: one layer a line, bottom up."""
    layers = {}
    rows = [line.split("#", 1)[0].split() for line in text.splitlines()]
    for layer, names in enumerate(row for row in rows if row):
        for name in names:
            layers[name] = layer
    return layers


def layer_order_problems(links, includes, table):
    """The links and includes that do not point down. `links`: target -> linked names;
    `includes`: (place, target, included target) for each include from another project
    library; `table`: library name -> layer. Names resolve as the links do (brettolo_help is
    help)."""
    targets = set(links)
    layers, problems = {}, []
    for name, layer in table.items():
        target = resolve(name, targets)
        if target is None:
            problems.append(f"{LAYER_TABLE}: {name} is no library of the project: strike it")
        else:
            layers[target] = layer
    for target in sorted(targets - set(layers)):
        problems.append(f"{LAYER_TABLE}: {target} has no layer: give it its place in the table")
    for target in sorted(targets & set(layers)):
        for name in sorted(links[target]):
            other = resolve(name, targets)
            if other in layers and other != target and layers[other] >= layers[target]:
                problems.append(f"{target} links {other}, which is not below it (layer {layers[other] + 1} "
                                f"of {LAYER_TABLE}, {target} layer {layers[target] + 1})")
    for place, target, other in includes:
        if target in layers and other in layers and other != target and layers[other] >= layers[target]:
            problems.append(f"{place}: includes from {other}, which is not below {target} (layer "
                            f"{layers[other] + 1} of {LAYER_TABLE}, {target} layer {layers[target] + 1})")
    return problems


def project_includes(root, folder_target):
    """(file:line and the include, target, included target) of every include of a file from
    another project library's folder."""
    for relative, folder in source_files(root, folder_target):
        with open(os.path.join(root, relative), encoding="utf-8") as f:
            text = f.read()
        for match in INCLUDE.finditer(text):
            included = match.group(1)
            other_folder = folder_of(included, folder_target)
            if other_folder is not None and other_folder != folder:
                line_number = text.count("\n", 0, match.start()) + 1
                yield (f'{relative}:{line_number}: "{included}"', folder_target[folder],
                       folder_target[other_folder])


def check_layer_order(root):
    """Refuses a link or an include that points to the library's own layer or above, by the
    table of the tree at `root`. Returns the exit status."""
    folder_target, links = read_targets(root)
    path = os.path.join(root, LAYER_TABLE)
    if not os.path.isfile(path):
        print(f"Layer check failed: {LAYER_TABLE} is missing.", file=sys.stderr)
        return 1
    with open(path, encoding="utf-8") as f:
        table = read_layer_table(f.read())
    targets = {t: links.get(t, set()) for t in set(folder_target.values())}
    problems = layer_order_problems(targets, project_includes(root, folder_target), table)
    return reported(problems,
                    f"Layer check failed: every library links and includes from the layers below it only "
                    f"({LAYER_TABLE}).",
                    f"Layer check: {len(targets)} libraries link and include downwards only, in "
                    f"{len(set(table.values()))} layers.")


# A tool's keys, its sprite names and its tool buttons, are compared only in the tool's own
# files (its room: a family sub-folder of board/tools/, e.g. board/tools/instruments/) and in
# the frame that dispatches by them; everything else asks the tool descriptors
# (FindToolSprite, FindToolButton). The working mode has its own check above.
TOOL_ROOM_FOLDER = "board/tools/"
TOOL_KEY_DISPATCH_FILES = {
    "board/tool_frame/board_events.cpp": "the canvas dispatcher",
    "board/tool_frame/tool_table.cpp": "the tool table",
    "board/tool_frame/tool_descriptors.cpp": "the tables built from the descriptors",
    "board/tool_frame/tool_registry.cpp": "the registration lines",
}
TOOL_KEY_SKIPPED_FOLDERS = SKIPPED_TOP_FOLDERS | {"build"}
_SPRITE_NAME = r"(?:\w+::)*\w*Names::\w+"
_TOOL_BUTTON = r"(?:\w+::)*(?:ControlNumbers|C|cn)::\w+Button\b"
_TOOL_KEY = f"(?:{_SPRITE_NAME}|{_TOOL_BUTTON})"
TOOL_KEY_COMPARISON = re.compile(
    rf"(?:==|!=)\s*{_TOOL_KEY}"          # name == Names::SetSquare
    rf"|{_TOOL_KEY}\s*(?:==|!=)"         # C::MoneyButton != button
    rf"|\bcase\s+{_TOOL_KEY}\s*:")     # case C::SetSquareButton:


def tool_key_comparisons(text):
    """The lines of `text` (number, line) that compare a sprite name or a tool button."""
    return code_lines_matching(TOOL_KEY_COMPARISON, text)


def is_tool_room(relative):
    """Whether a file lies in a tool's room: a family sub-folder of board/tools/."""
    return relative.startswith(TOOL_ROOM_FOLDER) and "/" in relative[len(TOOL_ROOM_FOLDER):]


def check_tool_keys(root):
    """Refuses a comparison of a sprite name or a tool button outside the tools' rooms, the
    and the dispatching frame. Returns the exit status."""
    problems = []
    for directory, folders, files in os.walk(root):
        relative_directory = os.path.relpath(directory, root)
        if relative_directory == ".":
            folders[:] = [f for f in folders
                          if f not in TOOL_KEY_SKIPPED_FOLDERS and not f.startswith(("build", "."))]
        folders.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            relative = os.path.normpath(os.path.join(relative_directory, name)).replace(os.sep, "/")
            with open(os.path.join(directory, name), encoding="utf-8") as f:
                found = tool_key_comparisons(f.read())
            if not found:
                continue
            if is_tool_room(relative) or relative in TOOL_KEY_DISPATCH_FILES:
                continue
            problems += [f"{relative}:{number}: {line}" for number, line in found]
    return reported(problems,
                    "Tool key check failed: a sprite name or a tool button is compared only in the tool's own "
                    "files (board/tools/<family>/) and the dispatching frame; ask the tool descriptors "
                    "(FindToolSprite, FindToolButton) instead.",
                    "Tool key check: sprite names and tool buttons are compared only in the tools' rooms and "
                    "the frame.")


def tool_room_of(relative):
    """The tool room (board/tools/<family>/) a file or include path lies in, or None."""
    return relative[:relative.index("/", len(TOOL_ROOM_FOLDER)) + 1] if is_tool_room(relative) else None


def tool_room_includes(relative, text):
    """(line number, include) of every include of a file in a tool room from another tool room."""
    room = tool_room_of(relative)
    if room is None:
        return []
    return [(text.count("\n", 0, m.start(1)) + 1, m.group(1)) for m in INCLUDE.finditer(text)
            if tool_room_of(m.group(1)) not in (None, room)]


def check_tool_rooms(root):
    """Refuses an include of a tool room from another: a tool room includes the tool frame,
    render, drags, instruments and what lies below, and what two tools share lies there.
    Returns the exit status."""
    problems = []
    for directory, folders, files in os.walk(os.path.join(root, TOOL_ROOM_FOLDER)):
        folders.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            relative = os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")
            with open(os.path.join(directory, name), encoding="utf-8") as f:
                problems += [f'{relative}:{number}: includes "{included}"'
                             for number, included in tool_room_includes(relative, f.read())]
    return reported(problems,
                    "Tool room check failed: a tool room (board/tools/<family>/) includes no other tool room; "
                    "what two tools share moves down to the tool frame, render, drags or instruments, and a "
                    "tool reaches another through the tool descriptors.",
                    "Tool room check: no tool room includes another.")


if __name__ == "__main__":
    sys.exit(main())
