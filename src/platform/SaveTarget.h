#pragma once
// Where the program may write a file the user named.
#include <QString>

namespace halvora {

// Why a file cannot be written to `path`; empty when it can. A name that
// exists but is not a regular file (a directory, a device, a pipe) is left
// alone: files are written whole and renamed into place, which would replace
// it. A folder that does not exist is said as such.
QString SaveTargetProblem(const QString& path);

}  // namespace halvora
