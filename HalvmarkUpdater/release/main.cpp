/*
 * Ignores SIGPIPE, then runs releaseMain on the arguments after the program name.
 */
#include "ReleaseTool.h"

#include <csignal>
#include <iostream>

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    return halvmark::release::releaseMain(std::vector<std::string>(argv + 1, argv + argc),
                                          std::cout, std::cerr);
}
