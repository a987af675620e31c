// Writing one generated file in a single step.
#include "OutputFile.h"

#include <fstream>
#include <stdexcept>

namespace selvarin {

void writeOutputFile(const QByteArray &bytes, const std::filesystem::path &file)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.constData(), bytes.size());
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace selvarin
