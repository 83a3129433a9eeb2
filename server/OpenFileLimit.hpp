#pragma once
// Every connection holds a socket, so the server may open as many files as
// the system lets this process.

namespace server {

// Raises the soft limit on open files to the hard limit and returns the limit
// now in force (0 when it cannot be read).
unsigned long raiseOpenFileLimit();

}  // namespace server
