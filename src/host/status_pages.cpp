#include "host/status_pages.h"

namespace kv::host {

std::string relativeTime(long long seconds) {
    return seconds >= 0 ? "in " + std::to_string(seconds / 3600) + " h"
                        : std::to_string(-seconds / 3600) + " h ago";
}

FileResult writeGamePages(const std::filesystem::path&, const GameStatus&) {
    return {};
}

FileResult writeIndexPage(const std::filesystem::path&, const std::vector<GameStatus>&) {
    return {};
}

}  // namespace kv::host
