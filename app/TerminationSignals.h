#pragma once

// SIGTERM, SIGINT and SIGHUP (the desktop session ending, a kill from a terminal) close every
// top-level window through its ordinary close handling, so the settings are saved and the
// program ends normally with exit code 0.
void closeWindowsOnTerminationSignals();

// True once a termination signal has begun to close the windows.
bool closingOnTerminationSignal();
