#include <unistd.h>

#include <cerrno>
#include <istream>
#include <ostream>
#include <streambuf>

#include "master/commands.h"

namespace {

// A stream buffer straight over a file descriptor, reading or writing in
// blocks. The standard streams read one character at a time unless unsynced
// from C stdio, and unsyncing them builds six new buffers at every start;
// the tool uses three streams, and by leaving out <iostream> it does not
// build the eight standard ones either.
class FdBuffer : public std::streambuf {
  public:
    enum Direction { Input, Output };
    FdBuffer(int fd, Direction direction) : fd_(fd) {
        if (direction == Output) {
            setp(buffer_, buffer_ + sizeof buffer_);
        }
    }
    FdBuffer(const FdBuffer&) = delete;
    FdBuffer& operator=(const FdBuffer&) = delete;
    ~FdBuffer() override { sync(); }

  protected:
    int_type underflow() override {
        ssize_t n;
        do {
            n = ::read(fd_, buffer_, sizeof buffer_);
        } while (n < 0 && errno == EINTR);
        if (n <= 0) {
            return traits_type::eof();
        }
        setg(buffer_, buffer_, buffer_ + n);
        return traits_type::to_int_type(*gptr());
    }

    int_type overflow(int_type ch) override {
        if (sync() != 0) {
            return traits_type::eof();
        }
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(ch);
            pbump(1);
        }
        return traits_type::not_eof(ch);
    }

    int sync() override {
        for (const char* p = pbase(); p < pptr();) {
            const ssize_t n = ::write(fd_, p, static_cast<size_t>(pptr() - p));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return -1;
            }
            p += n;
        }
        if (pbase() != nullptr) {
            setp(buffer_, buffer_ + sizeof buffer_);
        }
        return 0;
    }

  private:
    int fd_;
    char buffer_[1 << 16];
};

}  // namespace

int main(int argc, char** argv) {
    FdBuffer inBuffer(STDIN_FILENO, FdBuffer::Input);
    FdBuffer outBuffer(STDOUT_FILENO, FdBuffer::Output);
    FdBuffer errBuffer(STDERR_FILENO, FdBuffer::Output);
    std::istream in(&inBuffer);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    // As the standard streams do: the output is out before the tool waits
    // for a line or writes a message, and every message is out at once.
    in.tie(&out);
    err.tie(&out);
    err.setf(std::ios_base::unitbuf);
    kv::master::Args args(argv + 1, argv + argc);
    return kv::master::runMaster(args, {in, out, err});
}
