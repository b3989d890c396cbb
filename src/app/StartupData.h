#pragma once
// Loading the record files for the windows: a failure is shown in a message
// box that says what the user can do about it.
#include <QString>
#include <functional>
#include <optional>

#include "data/NuclearData.h"

namespace halvora {

// The tables of the record files in dataDir; none after the message has been
// shown (a missing file, or a damaged one named with its problem).
// beforeMessage runs first, so that the splash screen can go before the box
// comes (it would otherwise stand over it).
std::optional<NuclearData> LoadStartupData(const QString& dataDir, const std::function<void()>& beforeMessage = {});

}  // namespace halvora
