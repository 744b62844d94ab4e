#pragma once
// What the program shows a scenario script besides the runtime's own dumps.
namespace shell::program {

// Registers `dump objects`: one line per record of the object list, in list order, as
// `Field=value` pairs named like the record's fields, the text last and quoted; and
// `dump sprites`: one line per board sprite in stacking order; `dump history`: whether the
// "Bearbeiten" menu's undo and redo items can be chosen, one line each
// (`undo disabled=0`).
void RegisterProgramScenarioDumps();

} // namespace shell::program
