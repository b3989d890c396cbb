#pragma once
// The data store: record layouts, the 6-byte real, text fields, the tables,
// their loading and lookups, and the emission reader.
#include "data/EmissionReader.h"
#include "data/EmissionRecords.h"
#include "data/NuclearData.h"
#include "data/NuclideQueries.h"
#include "data/Real6.h"
#include "data/RecordCodec.h"
#include "data/Records.h"
#include "data/TextField.h"
