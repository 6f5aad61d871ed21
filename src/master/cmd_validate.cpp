#include <ostream>

#include "master/commands.h"

namespace kv::master {

int cmdValidate(const Args&, Streams io) {
    io.err << "korvanth-master: 'validate' is not available in this build yet\n";
    return 2;
}

}  // namespace kv::master
