#!/usr/bin/env python3
"""The include checker's edit-path check, layer rule, working-mode check, tool key check and tool
room check: which texts and trees they refuse, and where they look."""
import io
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout

sys.dont_write_bytecode = True  # no cache beside the checker in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cmake"))
import check_includes  # noqa: E402

# (case, source text, lines refused)
CASES = [
    ("an append", "*runtime::AddElementAfterCurrent(shell::ObjectList) = record;", [1]),
    ("an append inside the namespace", "AddElementAfterCurrent( ObjectList );", [1]),
    ("a deletion of the current record", "runtime::DeleteCurrentElement(shell::ObjectList);", [1]),
    ("a group deletion", "shell::DeleteGroupRecords(shell::ObjectList, group);", [1]),
    ("an erase on the records", "shell::ObjectList.items().remove_if(isReplaced);", [1]),
    ("a push on the records", "shell::ObjectList.items().push_back(record);", [1]),
    ("an erase_if on the records", "std::erase_if(shell::ObjectList.items(), doomed);", [1]),
    ("an erase through a name for the records",
     "auto &items = shell::ObjectList.items();\nfor (auto it = items.begin(); it != items.end();) {\n"
     "  it = items.erase(it);\n}", [3]),
    ("an append to the undo list", "*runtime::AddElementAfterCurrent(shell::UndoList) = copy;", [1]),
    ("an erase on the redo list", "shell::RedoList.items().erase(it);", [1]),
    ("a read loop", "for (const DrawingObject &r : shell::ObjectList) {\n  n += r.Id;\n}", []),
    ("a read through a name for the records",
     "auto &items = shell::ObjectList.items();\nshell::ObjectList.cursor() = items.begin();", []),
    ("a cursor move", "runtime::StepToLastElement(shell::ObjectList);", []),
    ("an append to another list", "*runtime::AddElementAfterCurrent(shell::EditList) = segment;", []),
    ("an erase on another list", "shell::EditObjectList.items().erase(it);", []),
    ("an append to the series' own redo list", "AddElementAfterCurrent(shell::EditRedoList);", []),
    ("a comment", "// never AddElementAfterCurrent(shell::ObjectList) by hand", []),
]

# The other hand-made changes of the lists or their records: (case, source text, lines refused)
RECORD_WRITE_CASES = [
    ("the object list emptied", "runtime::EmptyList(shell::ObjectList);", [1]),
    ("the undo list emptied", "runtime::EmptyList( shell::UndoList );", [1]),
    ("a splice on the redo list", "shell::RedoList.items().splice(at, other, it);", [1]),
    ("the list bound to a changeable name", "auto &list = shell::ObjectList;", [1]),
    ("either history list bound to a changeable name",
     "shell::ObjectRecordList &from = undo ? shell::UndoList : shell::RedoList;", [1]),
    ("a changeable record in a loop", "for (shell::DrawingObject &record : shell::ObjectList) {\n  record.X1 = 0;\n}",
     [1]),
    ("a changeable record of the redo list in a loop", "for (auto &r : RedoList) {", [1]),
    ("a changeable record at the list cursor",
     "if (DrawingObject *current = runtime::CurrentElement(shell::ObjectList); current) {\n  current->X1 = 5;\n}",
     [1]),
    ("a helper that hands the records out changeable", "shell::ForEachCurrentPageRecord(shell::ObjectList, mark);",
     [1]),
    ("the group's records as changeable pointers", "auto records = shell::FindGroupRecords(ObjectList, id);", [1]),
    ("a const loop", "for (const shell::DrawingObject &record : shell::ObjectList) {", []),
    ("a const name for the list", "const auto &records = std::as_const(shell::ObjectList);", []),
    ("a const record at the list cursor", "const DrawingObject *object = runtime::CurrentElement(shell::ObjectList);",
     []),
    ("another list emptied", "runtime::EmptyList(shell::EditList);", []),
    ("a changeable loop over another list", "for (shell::DrawingObject &segment : shell::EditList) {", []),
    ("a write through a record found by std::ranges::find",
     "const auto found = std::ranges::find(shell::ObjectList, id, &DrawingObject::Id);\nfound->X1 = 0;", [2]),
    ("a field of a field written through a record found by std::find_if",
     "auto head = std::find_if(ObjectList.begin(), ObjectList.end(), isHead);\nhead->Text.X = 1;", [2]),
    ("a record found by std::ranges::find_if counted up", "auto at = std::ranges::find_if(shell::RedoList, p);\n"
     "at->Page++;", [2]),
    ("a record found by std::ranges::find overwritten", "auto at = std::ranges::find(shell::UndoList, 4, &R::Id);\n"
     "if (ok) {\n  *at = moved;\n}\n(*at).Y1 += 2;", [3, 5]),
    ("a changeable pointer made of a found record", "auto found = std::ranges::find(shell::ObjectList, id, &R::Id);\n"
     "return found != shell::ObjectList.end() ? &*found : nullptr;", [2]),
    ("a found record only read", "const auto found = std::ranges::find(shell::ObjectList, id, &R::Id);\n"
     "const float x = found->X1;\nif (found->Y1 == 0 && *found == other) {\n}", []),
    ("a record found in a const view", "const auto found = std::ranges::find(std::as_const(shell::ObjectList), id);\n"
     "return &*found;", []),
    ("a pointer to a found record of another table", "const auto *found = std::ranges::find(kRows, 3, &Row::Id);\n"
     "found->Take();", []),
]


class EditPathCheck(unittest.TestCase):
    def test_refuses_every_append_or_erase_on_the_object_list_and_nothing_else(self):
        for case, text, refused in CASES:
            with self.subTest(case):
                self.assertEqual([n for n, _ in check_includes.stray_object_list_edits(text)], refused)

    def test_refuses_every_other_change_of_the_lists_or_their_records_and_nothing_else(self):
        for case, text, refused in RECORD_WRITE_CASES:
            with self.subTest(case):
                found = check_includes.stray_object_list_edits(text) + check_includes.stray_object_record_writes(text)
                self.assertEqual(sorted({n for n, _ in found}), refused)

    def test_a_record_written_in_place_fails_the_check_outside_the_edit_path_and_the_named_files(self):
        stray = "void Stray() {\n  for (shell::DrawingObject &r : shell::ObjectList) {\n    r.X1 = 0;\n  }\n}\n"
        self.check_places(stray, 2, {"board/tools/stray.cpp": True, "board/render/stray_drawing.cpp": True,
                                     "shell/object_edits.cpp": False, "shell/undo_steps.cpp": False,
                                     "board/tool_frame/search_marks.cpp": False,
                                     "tests/board/stray_test.cpp": False})

    def test_a_file_named_as_changing_records_must_exist(self):
        with tempfile.TemporaryDirectory() as root, redirect_stderr(io.StringIO()) as errors:
            self.assertTrue(check_includes.missing_object_record_writers(root))
        self.assertIn("board/tool_frame/search_marks.cpp", errors.getvalue())

    def test_a_stray_append_fails_the_check_outside_the_edit_path_tests_and_benchmarks(self):
        stray = "void Stray() { *runtime::AddElementAfterCurrent(shell::ObjectList) = {}; }\n"
        self.check_places(stray, 1, {"board/tools/stray.cpp": True, "shell/object_edits.cpp": False,
                                     "worksheet/worksheet_data.cpp": False, "sheets/page_setup.cpp": False,
                                     "tests/board/stray_test.cpp": False, "bench/stray_bench.cpp": False,
                                     "assets/examples/stray.cpp": True})

    def check_places(self, stray, line, places):
        """Writes `stray` at each place of a fresh tree; the check refuses it (naming the line) or not."""
        for place, refused in places.items():
            with self.subTest(place), tempfile.TemporaryDirectory() as root:
                os.makedirs(os.path.join(root, os.path.dirname(place)))
                with open(os.path.join(root, place), "w", encoding="utf-8") as f:
                    f.write(stray)
                errors = io.StringIO()
                with redirect_stdout(io.StringIO()), redirect_stderr(errors):
                    self.assertEqual(check_includes.check_object_list_edits(root), refused)
                self.assertEqual(f"{place}:{line}:" in errors.getvalue(), refused)

# The layer table of the planted trees, bottom up.
PLANTED_LAYERS = "core\nengine\nhelp extra\nboard\nworksheet\n"
# (case, {folder: CMakeLists.txt}, {file: text}, refused lines that name these words)
LAYER_CASES = [
    ("links and includes pointing down",
     {"board": "brettolo_library(board engine core)"},
     {"board/a.cpp": '#include "engine/e.h"\n#include "core/c.h"\n'}, []),
    ("a planted upward link, with the include it declares",
     {"engine": "brettolo_library(engine board core)"},
     {"engine/e.cpp": '#include "board/b.h"\n'},
     [["engine links board"], ["engine/e.cpp:1:", '"board/b.h"', "not below engine"]]),
    ("an upward link added by target_link_libraries",
     {"engine": "brettolo_library(engine core)\ntarget_link_libraries(engine PUBLIC worksheet)"},
     {}, [["engine links worksheet"]]),
    ("a link within one layer",
     {"extra": "brettolo_library(extra help core)"},
     {}, [["extra links help"]]),
    ("a name reserved by the build tools",
     {"worksheet": "brettolo_library(worksheet brettolo_help core)"},
     {"worksheet/w.cpp": '#include "help/h.h"\n'}, []),
    ("a library without a layer",
     {"stray": "brettolo_library(stray core)"}, {}, [["stray has no layer"]]),
]
# The tree every case starts from: a library per layer, each linking the core only.
LAYER_TREE = {"core": "brettolo_library(core Qt6::Core)", "engine": "brettolo_library(engine core)",
              "help": "brettolo_library(help core)", "extra": "brettolo_library(extra core)",
              "board": "brettolo_library(board core)",
              "worksheet": "brettolo_library(worksheet core)"}


class LayerOrderCheck(unittest.TestCase):
    @staticmethod
    def run_check(folders, files, table):
        with tempfile.TemporaryDirectory() as root:
            for folder, text in {**LAYER_TREE, **folders}.items():
                os.makedirs(os.path.join(root, folder), exist_ok=True)
                with open(os.path.join(root, folder, "CMakeLists.txt"), "w", encoding="utf-8") as f:
                    f.write(text + "\n")
            for place, text in files.items():
                with open(os.path.join(root, place), "w", encoding="utf-8") as f:
                    f.write(text)
            os.makedirs(os.path.join(root, "cmake"))
            with open(os.path.join(root, check_includes.LAYER_TABLE), "w", encoding="utf-8") as f:
                f.write(table)
            errors = io.StringIO()
            with redirect_stdout(io.StringIO()), redirect_stderr(errors):
                status = check_includes.check_layer_order(root)
            return status, [line.strip() for line in errors.getvalue().splitlines()[1:]]

    def test_refuses_every_link_and_include_that_does_not_point_down(self):
        for case, folders, files, refused in LAYER_CASES:
            with self.subTest(case):
                status, problems = self.run_check(folders, files, PLANTED_LAYERS)
                self.assertEqual(status, 1 if refused else 0, problems)
                self.assertEqual(len(problems), len(refused), problems)
                for words, problem in zip(refused, problems):
                    for word in words:
                        self.assertIn(word, problem)

    def test_refuses_a_table_that_names_no_library(self):
        status, problems = self.run_check({}, {}, PLANTED_LAYERS.replace("extra", "extra gone"))
        self.assertEqual(status, 1)
        self.assertEqual(len(problems), 1, problems)
        self.assertIn("gone is no library", problems[0])

    def test_the_project_tree_points_down_only(self):
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
        with redirect_stdout(io.StringIO()), redirect_stderr(io.StringIO()) as errors:
            self.assertEqual(check_includes.check_layer_order(root), 0, errors.getvalue())


# (case, source text, lines refused)
WORK_MODE_CASES = [
    ("the mode compared", "const bool takes = !deleteKey || Globals.WorkMode == Modes::TaskBoxEntry;", [1]),
    ("the mode compared unequal", "const bool ran = Globals.WorkMode != WorkModeCodes::NoTool;", [1]),
    ("the mode compared last", "if (shell::WorkModeCodes::Idle == g.WorkMode) {", [1]),
    ("the mode ordered", "if (Globals.WorkMode >= M::DeleteGuideLines) {", [1]),
    ("a switch on the mode", "switch (shell::Globals.WorkMode) {\n  case 8:\n    break;\n}", [1]),
    ("the mode copied into a name", "const int mode = g.WorkMode;", [1]),
    ("the mode copied into an engine's record", "TermGlobals().WorkMode = shell::Globals.WorkMode;", [1]),
    ("the mode set", "Globals.WorkMode = M::Idle;", []),
    ("the mode set from a tool's record", "Globals.WorkMode = tool.WorkMode;", []),
    ("the mode handed to a named predicate", "if (EditsInBoardEditor(Globals.WorkMode)) {", []),
    ("the mode handed to a rule keyed by it", "CheckTermSyntax(term, Globals.WorkMode);", []),
    ("the table asked", "if (!board::IsToolInUse(WorkModeCodes::NoTool)) {", []),
    ("a code of the table", "static_assert(kWorkModeTaskBox == shell::WorkModeCodes::TaskBoxEntry);", []),
    ("a comment", "// never Globals.WorkMode == M::Idle outside the frame", []),
]


class WorkModeCheck(unittest.TestCase):
    def test_refuses_every_comparison_switch_or_copy_of_the_working_mode_and_nothing_else(self):
        for case, text, refused in WORK_MODE_CASES:
            with self.subTest(case):
                self.assertEqual([n for n, _ in check_includes.work_mode_branches(text)], refused)

    def test_a_comparison_passes_only_in_the_dispatching_frame(self):
        stray = "void Stray() {\n  if (Globals.WorkMode == Modes::TaskBoxEntry) {\n  }\n}\n"
        places = {"app/board_typing.cpp": True, "app/tool_bar_switching.cpp": True,
                  "arithmetic/host/term_check.cpp": True, "arithmetic/stray.cpp": True,
                  "board/tools/boxes/calc_box.cpp": True, "board/render/stray_drawing.cpp": True,
                  "board/tool_frame/board_events.cpp": False, "board/tool_frame/tool_table.cpp": False,
                  "tests/app/stray_test.cpp": False}
        assert_refused_only_at(self, check_includes.check_work_mode_branches, stray, places, WORK_MODE_FRAME)

    def test_a_dispatching_file_must_exist(self):
        status, errors = run_check(check_includes.check_work_mode_branches, {})
        self.assertEqual(status, 1)
        for place in check_includes.WORK_MODE_DISPATCH_FILES:
            self.assertIn(f"{place}: named as deciding by the working mode, but gone", errors)

    def test_the_project_tree_decides_by_the_working_mode_only_in_the_frame(self):
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
        with redirect_stdout(io.StringIO()), redirect_stderr(io.StringIO()) as errors:
            self.assertEqual(check_includes.check_work_mode_branches(root), 0, errors.getvalue())


# The dispatching files of a planted tree, empty.
WORK_MODE_FRAME = {place: "" for place in check_includes.WORK_MODE_DISPATCH_FILES}


def assert_refused_only_at(test, check, stray, places, frame=None):
    """Plants `stray` (its line 2 the refused one) at each place of a tree of `frame` and
    `check` refuses it, naming the line, or lets it pass."""
    for place, refused in places.items():
        with test.subTest(place):
            status, errors = run_check(check, {**(frame or {}), place: stray})
            test.assertEqual(status, 1 if refused else 0, errors)
            test.assertEqual(f"{place}:2:" in errors, refused)


def run_check(check, files):
    """Runs `check` on a tree of `files`; its status and what it wrote to stderr."""
    with tempfile.TemporaryDirectory() as root:
        for place, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(place)), exist_ok=True)
            with open(os.path.join(root, place), "w", encoding="utf-8") as f:
                f.write(text)
        errors = io.StringIO()
        with redirect_stdout(io.StringIO()), redirect_stderr(errors):
            status = check(root)
    return status, errors.getvalue()


# (case, source text, lines refused)
TOOL_KEY_CASES = [
    ("a sprite name compared", "if (sprite.Name == Names::SetSquare) {", [1]),
    ("a sprite name compared first", "if (shell::BoardItemNames::Compass != active) {", [1]),
    ("a sprite name through the full namespace", "return name == shell::BoardItemNames::ActionBox;", [1]),
    ("a tool button compared", "if (button != C::MoneyButton) {", [1]),
    ("a tool button of the number table", "return control == shell::ControlNumbers::SetSquareButton;", [1]),
    ("a tool button as a case", "switch (button) {\n  case C::CompassButton:\n    break;\n}", [2]),
    ("a sprite name handed on", "FindFirstSprite(shell::BoardSprites, Names::SetSquare);", []),
    ("a sprite name kept", "Globals.ActiveSpriteName = Names::Compass.toString();", []),
    ("a tool button pressed", "runtime::SetControlState(C::SetSquareButton, kPressed);", []),
    ("a descriptor entry", "{.Button = C::SetSquareButton, .Starter = ActivateSetSquareTool},", []),
    ("two names compared with each other", "if (sprite.Name == active) {", []),
    ("a comment", "// never name == Names::SetSquare outside the tool", []),
]


class ToolKeyCheck(unittest.TestCase):
    def test_refuses_every_comparison_of_a_sprite_name_or_tool_button_and_nothing_else(self):
        for case, text, refused in TOOL_KEY_CASES:
            with self.subTest(case):
                self.assertEqual([n for n, _ in check_includes.tool_key_comparisons(text)], refused)

    def test_a_comparison_passes_only_in_a_tools_room_and_the_frame(self):
        stray = "void Stray() {\n  if (name == Names::SetSquare) {\n  }\n}\n"
        places = {"board/render/stray_drawing.cpp": True, "board/tools/stray.cpp": True,
                  "app/stray.cpp": True, "board/tools/instruments/set_square.cpp": False,
                  "board/tools/boxes/action_box_tool.cpp": False, "board/tool_frame/tool_table.cpp": False,
                  "board/tool_frame/pick_object.cpp": True, "tests/board/stray_test.cpp": False}
        assert_refused_only_at(self, check_includes.check_tool_keys, stray, places)

    def test_the_project_tree_compares_tool_keys_only_where_allowed(self):
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
        with redirect_stdout(io.StringIO()), redirect_stderr(io.StringIO()) as errors:
            self.assertEqual(check_includes.check_tool_keys(root), 0, errors.getvalue())


# (case, file, source text, lines refused)
TOOL_ROOM_CASES = [
    ("a tool room including another", "board/tools/boxes/money_box.cpp",
     '#include "board/tools/boxes/money_box.h"\n#include "board/tools/selection/eraser.h"\n', [2]),
    ("a header of a tool room including another", "board/tools/selection/hammer.h",
     '#pragma once\n\n#include "board/tools/series/series.h"\n', [3]),
    ("a tool room including its own files, the frame, render, drags and instruments",
     "board/tools/series/series_tool.cpp",
     '#include "board/tools/series/series.h"\n#include "board/tool_frame/tool_rows.h"\n'
     '#include "board/render/quick_redraw.h"\n#include "board/drags/frame_drag.h"\n'
     '#include "board/instruments/sprite_list.h"\n#include "board/tools/step_moves.h"\n', []),
    ("the tool frame registering every tool", "board/tool_frame/tool_registry.cpp",
     '#include "board/tools/boxes/calc_box.h"\n#include "board/tools/series/series.h"\n', []),
    ("a commented include", "board/tools/lines/timber.cpp", '// #include "board/tools/boxes/calc_box.h"\n', []),
]


class ToolRoomCheck(unittest.TestCase):
    def test_refuses_a_tool_room_including_another_and_nothing_else(self):
        for case, place, text, refused in TOOL_ROOM_CASES:
            with self.subTest(case):
                self.assertEqual([n for n, _ in check_includes.tool_room_includes(place, text)], refused)

    def test_a_planted_include_of_another_tool_room_fails_the_check(self):
        stray = '#include "board/render/quick_redraw.h"\n#include "board/tools/curves/curve.h"\n'
        places = {"board/tools/boxes/calc_box_typing.cpp": True, "board/tools/lines/stray.h": True,
                  "board/tools/selection/stray.cpp": True, "board/tool_frame/tool_registry.cpp": False,
                  "board/render/stray.cpp": False, "tests/board/tools/stray_test.cpp": False}
        assert_refused_only_at(self, check_includes.check_tool_rooms, stray, places)

    def test_the_project_tree_has_no_tool_room_including_another(self):
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
        with redirect_stdout(io.StringIO()), redirect_stderr(io.StringIO()) as errors:
            self.assertEqual(check_includes.check_tool_rooms(root), 0, errors.getvalue())


if __name__ == "__main__":
    unittest.main()
