#include <iostream>

#include "master/commands.h"

int main(int argc, char** argv) {
    kv::master::Args args(argv + 1, argv + argc);
    return kv::master::runMaster(args, {std::cin, std::cout, std::cerr});
}
