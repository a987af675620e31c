// Writing one generated file in a single step.
#include "OutputFile.h"

#include <QSaveFile>

#include <stdexcept>

namespace selvarin {

// QSaveFile writes beside the file and renames over it only once everything is written, so an interrupted run
// leaves the old file or none, never half of the new one.
void writeOutputFile(const QByteArray &bytes, const std::filesystem::path &file)
{
    QSaveFile out(QString::fromStdString(file.string()));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace selvarin
