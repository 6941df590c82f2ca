#include "platform/core/Random.h"

#include <random>

namespace Platform::Random {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator(std::random_device{}());
  return generator;
}

}  // namespace

void Seed(std::uint32_t seed) { Generator().seed(seed); }

int Range(int min, int max) { return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Generator()); }

float Range(float min, float max) { return min + (max - min) * static_cast<float>(Value()); }

double Value() { return std::uniform_real_distribution()(Generator()); }

}  // namespace Platform::Random
