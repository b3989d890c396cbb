#pragma once
// The record files built from the real evaluated data (build/bin), for tests
// that check facts of the real data.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/NuclearData.h"

namespace halvora::testing {

std::filesystem::path RecordDir();
// The loaded real tables; nullptr when the build made no record files.
const NuclearData* RealData();
// Index of a nuclide of the real data by name; fails the test when absent.
int RealNuclide(const std::string& name);

}  // namespace halvora::testing

// Skips the test when the build was configured without the data builder;
// fails it when the record files should exist but cannot be loaded.
#define REQUIRE_REAL_DATA()                                                                         \
  do {                                                                                              \
    if (!HALVORA_HAVE_RECORDS) GTEST_SKIP() << "built without the record files";                    \
    ASSERT_NE(::halvora::testing::RealData(), nullptr) << "record files in " << HALVORA_RECORD_DIR; \
  } while (0)
