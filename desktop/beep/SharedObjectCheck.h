// Whether a shared object would load whole, told before it is loaded.
#pragma once

#include <QString>

#include <optional>

namespace selvarin {

// Why the shared object at `path`, or a library it needs that this process has not loaded yet, is cut short: a
// file shorter than its ELF headers say it is. The dynamic loader maps such a file and the process dies of SIGBUS
// when the loader touches what is missing. Nothing where the files are whole, or are not ELF at all (the loader
// then refuses them with an error of its own). Needed libraries are looked for as the loader looks for them: in
// LD_LIBRARY_PATH, then in the folders that the libraries already loaded came from. Reads the files' headers only.
std::optional<QString> cutShortSharedObject(const QString &path);

} // namespace selvarin
