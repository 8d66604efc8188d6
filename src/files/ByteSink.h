#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// Where bytes go in parts, as they are made: a file being written, or memory.
using ByteSink = std::function<void(const std::uint8_t* data, std::size_t size)>;
