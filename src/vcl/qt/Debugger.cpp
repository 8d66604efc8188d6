#include "Debugger.h"

#include <fstream>
#include <string>

bool IsDebuggerPresent()
{
    // The kernel names the tracing process's id in the status file; 0 means none.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("TracerPid:", 0) == 0)
            return std::stoi(line.substr(10)) != 0;
    }
    return false;
}
