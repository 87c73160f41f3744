#include "Version.h"

#include <csignal>
#include <cstdio>

int main() {
    std::signal(SIGPIPE, SIG_IGN);
    std::printf("%s %s\n", sendrovi::kEngineName, sendrovi::engineVersion());
    return 0;
}
