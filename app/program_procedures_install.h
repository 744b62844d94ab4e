#pragma once
// Installing the top layer's procedures for the subsystems below (shell/program_procedures.h).

namespace shell::program {

// Called once at start-up, before anything below can call up.
void InstallProgramProcedures();

} // namespace shell::program
