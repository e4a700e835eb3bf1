#pragma once
// The program's command line: every calculator usable from a shell or a script, headless, with
// the texts the window shows. `velsarino --help` lists the options.

// Whether the arguments ask for the command line rather than the desktop (one of its options).
bool wantsCommandLine(int argc, char* argv[]);
// Runs it and returns the exit status: 0 done, 1 a case raised a message, 2 a usage error, 3 a case
// ran past its time limit. Creates its own application on the offscreen platform; no window is
// ever shown on a screen.
int runCommandLine(int argc, char* argv[]);
