#include <ostream>

#include "master/commands.h"

namespace kv::master {

int cmdDemo(const Args&, Streams io) {
    io.err << "korvanth-master: 'demo' is not available in this build yet\n";
    return 2;
}

}  // namespace kv::master
