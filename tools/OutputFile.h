// Writing one generated file in a single step.
#pragma once

#include <QByteArray>

#include <filesystem>

namespace selvarin {

// Writes `bytes` to `file`, replacing it whole or not at all. Throws std::runtime_error on failure.
void writeOutputFile(const QByteArray &bytes, const std::filesystem::path &file);

} // namespace selvarin
