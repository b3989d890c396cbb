#pragma once
// The edge between record text (Windows-1252 bytes) and the screen (Unicode).
#include <QString>
#include <string>

namespace halvora {

QString FromRecord(const std::string& bytes);
std::string ToRecord(const QString& text);  // characters outside the code page become '?'

}  // namespace halvora
