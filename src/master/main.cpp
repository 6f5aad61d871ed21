#include <iostream>

#include "master/commands.h"

int main(int argc, char** argv) {
    // All input and output goes through the standard streams: unsynced from
    // C stdio they read and write in blocks instead of one character at a
    // time, which is most of the reading cost of `battle -`.
    std::ios_base::sync_with_stdio(false);
    kv::master::Args args(argv + 1, argv + argc);
    return kv::master::runMaster(args, {std::cin, std::cout, std::cerr});
}
