// A fixed, repeatable set of damaged copies of sample files, of the kinds that files from the field
// show: flipped bits, files cut short, length and count fields set to 0, -1 and 2^31-1, and pieces
// of two files joined.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace readers {

using Bytes = std::vector<char>;

enum class FieldKind { kInt, kText };

// Where the fields of a sample stand, so that their lengths and counts can be set.
enum class SampleFormat {
  kArchive,  // ints and length-prefixed texts of the given kinds, in order
  kText      // lines of text; every number in them is a field
};

struct MutationPlan {
  SampleFormat format = SampleFormat::kText;
  std::vector<FieldKind> fields;  // for kArchive
  int flipsPerSample = 0;         // copies with one to four flipped bits
  int cutsPerSample = 0;          // copies cut short at a random length
  int fieldsPerSample = 0;        // fields each set to 0, -1 and 2^31-1 (three copies each)
  int splices = 0;                // copies joined from the heads and tails of two samples
  uint32_t seed = 20261217;
};

// The same plan and samples always give the same copies, in the same order.
std::vector<Bytes> MutatedSamples(std::span<const Bytes> samples, const MutationPlan &plan);

// The start of each field of an archive read as `fields`, as far as the bytes decode.
std::vector<std::size_t> ArchiveFieldOffsets(const Bytes &bytes, std::span<const FieldKind> fields);

}  // namespace readers
