#include <ostream>

#include "master/commands.h"

namespace kv::master {

int cmdNewGame(const Args&, Streams io) {
    io.err << "korvanth-master: 'newgame' is not available in this build yet\n";
    return 2;
}

}  // namespace kv::master
