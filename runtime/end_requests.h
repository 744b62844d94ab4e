#pragma once
#include <functional>

// Requests from outside to end the program: the signals a system sends at shutdown or when
// its terminal goes (SIGTERM, SIGHUP, SIGINT) and the desktop session's end (its session
// manager asks the program to commit its data, then to quit). Each arrives as one event of
// the program's queue, EventEndRequested, which the program answers by ending without a
// question. A signal received once an end was requested ends the process at once.
namespace runtime {

// The source of an end request (GetEventWParam of EventEndRequested): the signal's number,
// or this for the desktop session's end.
inline constexpr int kSessionEndRequest = 0;

// Starts listening; once per process, after the QApplication exists. The signals are
// received by a handler that only writes to a pipe the event loop watches.
void WatchEndRequests();

// The desktop session's end as the session manager announces it: queues the request.
// Called by the session manager's signals; the scenario line "session end" calls it too.
void RequestSessionEnd();

// Losing the connection to the display: Qt ends the process from inside its event
// processing (exit) before the program could answer, and the objects its windows still
// use would be torn down under them. Once WatchEndRequests ran, an end of the process
// before the runtime's end routine (EndRuntime) is taken for that: the handler runs (it
// saves what can be saved without a display), then the process ends at once with code 1,
// as Qt ends it, before any static object is destroyed. While the handler runs,
// IsDisplayLost is true and no dialog is shown (each is dismissed).
void SetDisplayLostHandler(std::function<void()> handler);
bool IsDisplayLost();
// The runtime's end routine has run: an end of the process from now on is the program's own.
void NoteRuntimeEnded();
// Called by every wait for an event: the first one after WatchEndRequests sets the watch
// for a lost display up again, to come before what the windows use is torn down (a display
// lost during the start-up may still meet torn-down objects).
void GuardTheProcessEnd();

} // namespace runtime
