/*
 * Draws every value from one shared generator, so a seed fixes the results only for the same calls
 * in the same order.
 */
#include "platform/core/Random.h"

#include <random>
#include <string_view>

namespace Platform::Random {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator(std::random_device{}());
  return generator;
}

}  // namespace

void Seed(std::uint32_t seed) { Generator().seed(seed); }

// The distribution includes both its ends, hence `max - 1`: Range(0, 16) gives 0 to 15. An empty
// range draws nothing, so it leaves the sequence where it was.
int Range(int min, int max) { return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Generator()); }

float Range(float min, float max) { return min + (max - min) * static_cast<float>(Value()); }

double Value() { return std::uniform_real_distribution()(Generator()); }

std::string Guid() {
  constexpr std::string_view digits = "0123456789abcdef";
  std::string text;
  for (int at = 0; at < 32; ++at) {
    if (at == 8 || at == 12 || at == 16 || at == 20) text += '-';
    int digit = Range(0, 16);
    if (at == 12) digit = 4;                // version 4
    // Gives 8, 9, a or b: a drawn 13 becomes 8 | 1 = 9.
    if (at == 16) digit = 8 | (digit & 3);  // the standard variant
    text += digits[digit];
  }
  return text;
}

}  // namespace Platform::Random
