#pragma once

#include <random>

namespace lexoba {

// The random source of the draw, passed in so that tests can fix it.
class Hasard {
public:
    virtual ~Hasard() = default;
    // Called at the start of every draw.
    virtual void Reinitialiser() = 0;
    // A uniform integer in [0, n).
    virtual int Aleatoire(int n) = 0;
};

// The program's source: reseeded from the time of day, in milliseconds, at every draw.
class HasardHorloge : public Hasard {
public:
    void Reinitialiser() override;
    int Aleatoire(int n) override;

private:
    std::mt19937 gen_;
};

// A fixed seed, for tests and benchmarks: the same games every run.
class HasardGraine : public Hasard {
public:
    explicit HasardGraine(unsigned graine) : gen_(graine) {}
    void Reinitialiser() override {}
    int Aleatoire(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }

private:
    std::mt19937 gen_;
};

}  // namespace lexoba
