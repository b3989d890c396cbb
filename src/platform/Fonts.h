#pragma once
// The window fonts the program asks for by their Windows names. On a system
// without "MS Sans Serif" and "System" they stand in as Arial (metric-
// compatible Liberation Sans), so fixed layouts keep their widths.
namespace halvora {

void InstallFontSubstitutes();

}  // namespace halvora
