#pragma once
// The program's entry point, run on the process-wide application object: reads the command line,
// drives the application through start-up, the main loop and shut-down, and turns an escaping
// exception into a log entry and a message box.
int ApplicationMain(int argc, char** argv);
