#pragma once
// Byte layouts of the record files: one decoder and one encoder per record
// type, shared by the program and the data builder.
#include <cstdint>
#include <string>

#include "data/EmissionRecords.h"
#include "data/Records.h"

namespace halvora {

ElementRecord DecodeElement(const std::uint8_t* bytes);
NuclideRecord DecodeNuclide(const std::uint8_t* bytes);
BranchRecord DecodeDaughter(const std::uint8_t* bytes);
// The same, into an existing record (the loader fills its tables in place).
void DecodeNuclide(const std::uint8_t* bytes, NuclideRecord& rec);
void DecodeDaughter(const std::uint8_t* bytes, BranchRecord& rec);

// The encoders fill all bytes of the record (reserved and unused bytes zero).
// They return an empty string on success, otherwise the name of the field
// that does not fit its layout (text too long, number out of range).
std::string EncodeElement(const ElementRecord& rec, std::uint8_t* bytes);
std::string EncodeNuclide(const NuclideRecord& rec, std::uint8_t* bytes);
std::string EncodeDaughter(const BranchRecord& rec, std::uint8_t* bytes);

// The name of the first text field whose length byte exceeds its field, or
// nullptr when all fit.
const char* OverlongElementField(const std::uint8_t* bytes);
const char* OverlongNuclideField(const std::uint8_t* bytes);
const char* OverlongDaughterField(const std::uint8_t* bytes);

}  // namespace halvora
