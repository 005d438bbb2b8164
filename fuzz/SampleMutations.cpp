#include "fuzz/SampleMutations.h"

#include <cctype>
#include <cstring>
#include <random>
#include <string>

namespace readers {
namespace {

constexpr int32_t kFieldValues[] = {0, -1, 2147483647};

class Random {
 public:
  explicit Random(uint32_t seed) : m_engine(seed) {}
  // A number from 0 to below - 1 (0 when below is 0).
  std::size_t Below(std::size_t below) {
    if (below == 0) return 0;
    return std::uniform_int_distribution<std::size_t>(0, below - 1)(m_engine);
  }

 private:
  std::mt19937 m_engine;
};

void PutInt(Bytes &bytes, std::size_t at, int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  for (std::size_t i = 0; i < 4 && at + i < bytes.size(); ++i)
    bytes[at + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

uint32_t GetUnsigned(const Bytes &bytes, std::size_t at, int width) {
  uint32_t value = 0;
  for (int i = 0; i < width; ++i)
    value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

// The length prefix of the text at `at` replaced by the four-byte form holding `length`.
Bytes WithTextLength(const Bytes &bytes, std::size_t at, int32_t length) {
  std::size_t prefix = 1;
  if (static_cast<unsigned char>(bytes[at]) == 0xFF && at + 3 <= bytes.size()) {
    prefix = GetUnsigned(bytes, at + 1, 2) == 0xFFFF ? 7 : 3;
  }
  Bytes out(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
  out.insert(out.end(), {'\xFF', '\xFF', '\xFF', 0, 0, 0, 0});
  PutInt(out, out.size() - 4, length);
  if (at + prefix < bytes.size())
    out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at + prefix), bytes.end());
  return out;
}

struct TextNumber {
  std::size_t at, length;
};

// The numbers of a text: runs of digits with their sign, point and exponent.
std::vector<TextNumber> TextNumbers(const Bytes &bytes) {
  std::vector<TextNumber> numbers;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (!std::isdigit(c)) {
      ++i;
      continue;
    }
    std::size_t start = i;
    if (start > 0 && (bytes[start - 1] == '-' || bytes[start - 1] == '+')) --start;
    while (i < bytes.size() &&
           (std::isdigit(static_cast<unsigned char>(bytes[i])) || bytes[i] == '.' ||
            bytes[i] == 'e' || bytes[i] == 'E' ||
            ((bytes[i] == '-' || bytes[i] == '+') && (bytes[i - 1] == 'e' || bytes[i - 1] == 'E'))))
      ++i;
    numbers.push_back({start, i - start});
  }
  return numbers;
}

Bytes WithNumber(const Bytes &bytes, const TextNumber &number, int32_t value) {
  const std::string text = std::to_string(value);
  Bytes out(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(number.at));
  out.insert(out.end(), text.begin(), text.end());
  out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(number.at + number.length),
             bytes.end());
  return out;
}

void AddFieldMutations(const Bytes &sample, const MutationPlan &plan, Random &random,
                       std::vector<Bytes> &out) {
  if (plan.format == SampleFormat::kText) {
    const std::vector<TextNumber> numbers = TextNumbers(sample);
    if (numbers.empty()) return;
    for (int k = 0; k < plan.fieldsPerSample; ++k) {
      const TextNumber &number = numbers[random.Below(numbers.size())];
      for (int32_t value : kFieldValues) out.push_back(WithNumber(sample, number, value));
    }
    return;
  }
  const std::vector<std::size_t> offsets = ArchiveFieldOffsets(sample, plan.fields);
  if (offsets.empty()) return;
  for (int k = 0; k < plan.fieldsPerSample; ++k) {
    const std::size_t field = random.Below(offsets.size());
    for (int32_t value : kFieldValues) {
      if (plan.fields[field] == FieldKind::kInt) {
        Bytes copy = sample;
        PutInt(copy, offsets[field], value);
        out.push_back(std::move(copy));
      } else {
        out.push_back(WithTextLength(sample, offsets[field], value));
      }
    }
  }
}

}  // namespace

std::vector<std::size_t> ArchiveFieldOffsets(const Bytes &bytes,
                                             std::span<const FieldKind> fields) {
  std::vector<std::size_t> offsets;
  std::size_t at = 0;
  for (FieldKind kind : fields) {
    if (at >= bytes.size()) break;
    offsets.push_back(at);
    if (kind == FieldKind::kInt) {
      at += 4;
      continue;
    }
    std::size_t length = static_cast<unsigned char>(bytes[at]);
    std::size_t prefix = 1;
    if (length == 0xFF) {
      if (at + 3 > bytes.size()) break;
      length = GetUnsigned(bytes, at + 1, 2);
      prefix = 3;
      if (length == 0xFFFF) {
        if (at + 7 > bytes.size()) break;
        length = GetUnsigned(bytes, at + 3, 4);
        prefix = 7;
      }
    }
    at += prefix + length;
  }
  return offsets;
}

std::vector<Bytes> MutatedSamples(std::span<const Bytes> samples, const MutationPlan &plan) {
  Random random(plan.seed);
  std::vector<Bytes> out;
  for (const Bytes &sample : samples) {
    if (sample.empty()) continue;
    for (int k = 0; k < plan.flipsPerSample; ++k) {
      Bytes copy = sample;
      for (std::size_t flips = 1 + random.Below(4); flips > 0; --flips)
        copy[random.Below(copy.size())] ^= static_cast<char>(1u << random.Below(8));
      out.push_back(std::move(copy));
    }
    for (int k = 0; k < plan.cutsPerSample; ++k) {
      out.emplace_back(sample.begin(),
                       sample.begin() + static_cast<std::ptrdiff_t>(random.Below(sample.size())));
    }
    AddFieldMutations(sample, plan, random, out);
  }
  for (int k = 0; k < plan.splices && !samples.empty(); ++k) {
    const Bytes &head = samples[random.Below(samples.size())];
    const Bytes &tail = samples[random.Below(samples.size())];
    Bytes copy(head.begin(), head.begin() + static_cast<std::ptrdiff_t>(random.Below(head.size())));
    copy.insert(copy.end(), tail.begin() + static_cast<std::ptrdiff_t>(random.Below(tail.size())),
                tail.end());
    out.push_back(std::move(copy));
  }
  return out;
}

}  // namespace readers
