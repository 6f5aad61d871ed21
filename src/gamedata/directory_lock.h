#pragma once
// One writer at a time per game directory. Two turn runs (the command line
// and the Turn Manager screen, or two cron jobs) on one directory would each
// rename and delete the other's files; the lock makes the second one stop
// before it touches anything.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace kv {

class DirectoryLock {
  public:
    DirectoryLock() = default;
    DirectoryLock(DirectoryLock&& other) noexcept;
    DirectoryLock& operator=(DirectoryLock&& other) noexcept;
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock();

    // Takes the directory for this holder without waiting. Fails when another
    // holder (this process or another) has it, or when it cannot be opened;
    // `why` then says which. The lock ends with the object or with the
    // process, however it ends, so a crashed run never leaves it taken.
    static DirectoryLock tryAcquire(const std::filesystem::path& directory, std::string* why);

    // The same, waiting up to `limit` while another holder has it (a turn
    // being made). `onWait` is called once when the wait begins, so that the
    // caller can say why it stands still.
    static DirectoryLock acquire(const std::filesystem::path& directory,
                                 std::chrono::milliseconds limit,
                                 const std::function<void()>& onWait, std::string* why);

    bool held() const { return fd_ >= 0; }
    explicit operator bool() const { return held(); }

  private:
    int fd_ = -1;
};

// The text every refusal uses when another run holds the directory.
inline constexpr const char* kDirectoryBusyText =
    "another turn is being made in this game directory; try again when it has finished";

}  // namespace kv
