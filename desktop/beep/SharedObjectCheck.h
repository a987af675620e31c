// Whether shared objects would load whole, told before they are loaded.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace selvarin {

// Why one of the shared objects at `paths`, or a library they need that this process has not loaded, is shorter than
// its ELF headers say (the loader would map it and die of SIGBUS); nothing where all are whole or not ELF. Needed
// libraries are looked for as the loader does: LD_LIBRARY_PATH, RUNPATH, then the folders of the libraries loaded.
std::optional<QString> cutShortSharedObject(const QStringList &paths);

} // namespace selvarin
