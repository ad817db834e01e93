#pragma once

#include <cstdint>
#include <random>

namespace lexoba {

// The random source of the draw, passed in so that tests can fix it.
class Hasard {
public:
    virtual ~Hasard() = default;
    // Called before every draw with the game's seed and the draw's number in the game (from 0);
    // a source that follows the game's code starts there, the others ignore it.
    virtual void Placer(std::uint64_t /*graine*/, int /*tirage*/) {}
    // Called at the start of every draw, after Placer.
    virtual void Reinitialiser() = 0;
    // A uniform integer in [0, n).
    virtual int Aleatoire(int n) = 0;
    // The seed of a new game's code, for a game started without one.
    virtual std::uint64_t NouvelleGraine() { return 0; }
};

// A fixed seed, for tests and benchmarks: the same games every run. The program draws with
// HasardCode (game/CodePartie.h), whose draws follow the game's code.
class HasardGraine : public Hasard {
public:
    explicit HasardGraine(unsigned graine) : gen_(graine) {}
    void Reinitialiser() override {}
    int Aleatoire(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }

private:
    std::mt19937 gen_;
};

}  // namespace lexoba
