#pragma once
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

} // namespace runtime
