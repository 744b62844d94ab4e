#pragma once
// The user, the computer and waiting.
#include <QString>
#include <functional>

namespace runtime {

// Waits the given time without handling events (nothing for 0 or less, and nothing while
// pauses are skipped).
void PauseMilliseconds(int milliseconds);
// Skips every pause while true: tests and scenarios (the dialog script) run the program's
// progress pauses without waiting.
void SetPausesSkipped(bool skipped);
// Tests: what waits out a pause, given its milliseconds (a sleep of the calling thread; an
// empty function puts the sleep back).
void SetPauseWaiter(std::function<void(int milliseconds)> waiter);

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
