#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <streambuf>

#include "master/commands.h"

namespace {

// A stream buffer straight over a file descriptor, reading or writing in
// blocks. The standard streams read one character at a time unless unsynced
// from C stdio, and unsyncing them builds six new buffers (with their
// locales) at every start, which costs a short command more than its work.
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

// Puts the buffers under the standard streams for the tool's lifetime and
// gives the streams their own back before the buffers go, since the
// streams are flushed again after main returns.
class StandardStreams {
  public:
    StandardStreams()
        : in_(std::cin.rdbuf(&inBuffer_)),
          out_(std::cout.rdbuf(&outBuffer_)),
          err_(std::cerr.rdbuf(&errBuffer_)) {}
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;
    // What is left in the buffers is written as they go, after this.
    ~StandardStreams() {
        std::cin.rdbuf(in_);
        std::cout.rdbuf(out_);
        std::cerr.rdbuf(err_);
    }

  private:
    FdBuffer inBuffer_{STDIN_FILENO, FdBuffer::Input};
    FdBuffer outBuffer_{STDOUT_FILENO, FdBuffer::Output};
    FdBuffer errBuffer_{STDERR_FILENO, FdBuffer::Output};
    std::streambuf* in_;
    std::streambuf* out_;
    std::streambuf* err_;
};

}  // namespace

int main(int argc, char** argv) {
    // std::cin stays tied to std::cout and std::cerr unbuffered, so an
    // answer is out before the next line is waited for.
    const StandardStreams streams;
    kv::master::Args args(argv + 1, argv + argc);
    return kv::master::runMaster(args, {std::cin, std::cout, std::cerr});
}
