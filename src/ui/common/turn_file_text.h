#pragma once
// What a handed-over game or turn file is, said in the player's language:
// the same sentences the rules write in English, built from whole patterns
// so that each language orders them its own way.
#include <QString>
#include <filesystem>

#include "gamedata/turn_file_info.h"

namespace kv::ui {

QString turnFileText(const std::filesystem::path& file, const TurnFileInfo& info);

}  // namespace kv::ui
