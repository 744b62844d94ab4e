#pragma once
// The user, the computer and waiting.
#include <QString>
#include <functional>

namespace runtime {

// Waits the given time (nothing for 0 or less, and nothing while pauses are skipped). The
// shown windows stay painted meanwhile; nothing the user does is handled and no timer runs.
void PauseMilliseconds(int milliseconds);
// Skips every pause while true: tests and scenarios (the dialog script) run the program's
// progress pauses without waiting.
void SetPausesSkipped(bool skipped);
// Tests: what waits out a pause, given its milliseconds (an empty function puts the
// program's own wait back).
void SetPauseWaiter(std::function<void(int milliseconds)> waiter);
// Outside the program's loop: handles what the desktop has sent about showing, uncovering and
// painting the program's windows, and nothing else (no input of the user, no timer).
void HandleWindowShowing();

// The login name of the user the program runs as, from the password database (not from
// environment variables); an empty text when the database has no entry.
QString GetLoginUserName();

// The computer's host name; an empty text when it cannot be read.
QString GetComputerName();

// The operating system's display name, such as "Debian GNU/Linux 12 (bookworm)".
QString GetSystemName();

// The processor's brand name as the system reports it ("model name" of /proc/cpuinfo),
// or the processor architecture when the system names no model.
QString GetProcessorName();

} // namespace runtime
