#include "rules/EngineVersion.h"

#include <csignal>
#include <cstdio>

int main() {
    std::signal(SIGPIPE, SIG_IGN);
    std::printf("Halvmark %.*s\n", static_cast<int>(sendrovi::EngineVersion::current.size()),
                sendrovi::EngineVersion::current.data());
    return 0;
}
