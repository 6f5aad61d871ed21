// The runner of the screens' tests: picks the test file named by the first
// argument and hands it the rest, with the program name it had as a program
// of its own (Qt derives the application name from it).
#include "ui/ui_test_main.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace kv::ui::test {

namespace {

std::map<std::string, UiTestMain>& registry() {
    static std::map<std::string, UiTestMain> tests;
    return tests;
}

std::string baseName(const char* path) {
    return std::filesystem::path(path).stem().string();
}

int usage(const char* program) {
    std::fprintf(stderr, "usage: %s TEST [Qt Test options]\ntests:\n", program);
    for (const auto& [name, main] : registry()) {
        std::fprintf(stderr, "  %s\n", name.c_str());
    }
    return 2;
}

}  // namespace

bool registerUiTest(const char* sourceFile, UiTestMain main) {
    const bool fresh = registry().emplace(baseName(sourceFile), main).second;
    if (!fresh) {
        std::fprintf(stderr, "two screen tests are named %s\n", baseName(sourceFile).c_str());
        std::abort();
    }
    return fresh;
}

}  // namespace kv::ui::test

int main(int argc, char** argv) {
    using kv::ui::test::registry;
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        return kv::ui::test::usage(argv[0]);
    }
    const auto found = registry().find(argv[1]);
    if (found == registry().end()) {
        std::fprintf(stderr, "%s: no test named %s\n", argv[0], argv[1]);
        return kv::ui::test::usage(argv[0]);
    }
    // The screens' tests read English texts whatever the machine's desktop
    // speaks; a test of another language installs it itself.
    setenv("LANGUAGE", "en", 1);
    // argv[0] becomes the test's own program path beside this one.
    std::string program = std::filesystem::path(argv[0]).replace_filename(found->first).string();
    std::vector<char*> args;
    args.push_back(program.data());
    for (int i = 2; i < argc; ++i) {
        args.push_back(argv[i]);
    }
    args.push_back(nullptr);
    return found->second(static_cast<int>(args.size()) - 1, args.data());
}
