#pragma once
// A small JSON writer for the tool's outputs: compact, keys in the order
// written (callers write them sorted where a format asks for it).
#include <string>
#include <string_view>

namespace kv::master {

std::string jsonString(std::string_view s);

}  // namespace kv::master
