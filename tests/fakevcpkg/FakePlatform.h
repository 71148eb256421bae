#pragma once

// What the tool double needs of the system it runs on: the same double, with the same captures, on
// Linux and on Windows. Process groups, FIFOs and flock are POSIX's; the Windows side does what
// the tool does there or says it cannot.
#include <string>

namespace fake {
// The folder the double's own executable lies in (its call log and control file are there).
std::string ownFolder();
int processId();
// The process group; on Windows, the tree's root: this process.
int processGroup();
std::string currentFolder();
// Appends text to the file as one write, so that lines of concurrent calls do not mix.
void appendText(const std::string &path, const std::string &text);
void makeFolder(const std::string &path);

// A Stop that comes while the call starts is held until its "begin" is logged: between these two,
// SIGINT and SIGTERM wait. Once they are let through, either ends the call after appending
// "end <ms> <pid> signal" to logPath (SIGINT is ignored when ignoreInterrupt).
void holdStops();
void letStopsThrough(const std::string &logPath, bool ignoreInterrupt);

// A child process that takes an exclusive lock on lockPath and keeps it until it is ended, as a
// build holds the tool's lock (returned once it holds it). endChild ends and reaps it.
long startLockHolder(const std::string &lockPath);
void endChild(long child);
// Where a child cannot be forked, it is this program started again with these arguments.
bool isLockHolderCall(int argc, char **argv);
[[noreturn]] void holdLock(const std::string &lockPath);

// Whether something listens on 127.0.0.1:port.
bool loopbackPortAnswers(int port);
// A shell command's standard output (empty when it failed).
std::string shellOutput(const std::string &command);
// Writes to standard output (1) or error (2) at once, unbuffered; on Windows in text mode, so that
// lines end in CR LF as the tool's do there. Bytes written, or -1.
long writeTo(int stream, const char *data, unsigned long size);
// From now on, writeTo writes the bytes as they are, on Windows too (an answer given as raw bytes).
void writeBytesAsGiven();
[[noreturn]] void waitForever();
} // namespace fake
