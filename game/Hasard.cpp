/*
 * Seeds the generator from the milliseconds elapsed in the current UTC day, so there are at most
 * 86 400 000 distinct seeds.
 */
#include "game/Hasard.h"

#include <chrono>

namespace lexoba {

void HasardHorloge::Reinitialiser() {
    using namespace std::chrono;
    const auto maintenant = system_clock::now().time_since_epoch();
    const auto ms = duration_cast<milliseconds>(maintenant % hours(24)).count();
    gen_.seed(static_cast<std::mt19937::result_type>(ms));
}

// n must be at least 1.
int HasardHorloge::Aleatoire(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }

}  // namespace lexoba
