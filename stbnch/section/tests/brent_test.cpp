// Brent's root and minimum searches: convergence, their status codes and the limits.
#include <gtest/gtest.h>

#include <cmath>

#include "stbnch/section/brent.h"

namespace {

// Counts the evaluations of both test functions below; a test that reads it has to set it to 0
// first, because the tests share it.
int Aufrufe = 0;

double Quadrat_Minus_Zwei(double x, void*)
{
    ++Aufrufe;
    return x * x - 2.0;
}

// The searches hand the user pointer through, so the minimum can be moved between calls by
// changing m; its value stays 1.
double Parabel(double x, void* user)
{
    ++Aufrufe;
    const double m = *static_cast<const double*>(user);
    return (x - m) * (x - m) + 1.0;
}

TEST(Brent, RootOfABracketedFunction)
{
    int status = 0;
    // The slope at the root is about 2.83, so a function value within 1e-12 puts x within about
    // 4e-13 of it.
    const double x = Find_Nullstelle_Brent(0.0, 2.0, Quadrat_Minus_Zwei, 100, 1e-15, 1e-12,
                                           nullptr, &status);
    EXPECT_NEAR(std::sqrt(2.0), x, 1e-12);
    EXPECT_GT(status, 0);
    EXPECT_LT(status, 20);
    // Without a function tolerance the interval criterion ends it.
    const double y = Find_Nullstelle_Brent(0.0, 2.0, Quadrat_Minus_Zwei, 100, 1e-10, -1.0, nullptr,
                                           &status);
    // No absolute value can fall below the tolerance of -1, so only the interval width can stop
    // the search, which is reported as -1 instead of an iteration count.
    EXPECT_EQ(-1, status);
    EXPECT_NEAR(std::sqrt(2.0), y, 1e-9);
}

TEST(Brent, RootFailures)
{
    int status = 0;
    Aufrufe = 0;
    // The end values 3 and 7 are passed in and have the same sign, so the search ends before it
    // calls the function.
    EXPECT_EQ(0.0, Find_Nullstelle_Brent_Werte(2.0, 2.0, 3.0, 7.0, Quadrat_Minus_Zwei, 100, 1e-15,
                                               1e-12, nullptr, &status));
    EXPECT_EQ(-3, status);
    EXPECT_EQ(0, Aufrufe);  // no iteration
    // Here the function itself supplies the end values 7 and 2, again without a change of sign.
    EXPECT_EQ(0.0, Find_Nullstelle_Brent(-3.0, -2.0, Quadrat_Minus_Zwei, 100, 1e-15, 1e-12,
                                         nullptr, &status));
    EXPECT_EQ(-3, status);
    // The iteration limit.
    EXPECT_EQ(0.0, Find_Nullstelle_Brent(0.0, 1000.0, Quadrat_Minus_Zwei, 3, 1e-15, 0.0, nullptr,
                                         &status));
    // A failed search returns 0.0 and not its last estimate, so the status has to be read before
    // the result is used.
    EXPECT_EQ(-2, status);
    // An end value of exactly 0 brackets: the end itself at the first iteration.
    EXPECT_EQ(0.0, Find_Nullstelle_Brent_Werte(0.0, 0.0, 1.0, 1.0, Quadrat_Minus_Zwei, 10, 1e-15,
                                               0.0, nullptr, &status));
    // The 0.0 returned here is a real root; only the positive status tells it from a failure.
    EXPECT_EQ(1, status);
}

TEST(Brent, MinimumOnAnInterval)
{
    double m = 1.3, x = 0, fx = 0, width = 0;
    int iterations = 0, status = -9;
    // The interval ends may be given in descending order.
    EXPECT_EQ(1, Find_Minimum_Brent(Parabel, &m, 3.0, 0.0, 1e-8, 100, &x, &fx, &width,
                                    &iterations, &status));
    EXPECT_EQ(0, status);
    // Near the minimum the function changes with the square of the distance: 1e-7 in x changes fx
    // by only 1e-14, hence the wider bound for x.
    EXPECT_NEAR(1.3, x, 1e-7);
    EXPECT_NEAR(1.0, fx, 1e-12);
    EXPECT_LT(width, 1e-6);
    EXPECT_GT(iterations, 0);
    // The minimum at an end of the interval.
    m = -2.0;
    // With m = -2 the parabola rises over the whole of 0..3, so the search can only close in on
    // the end 0.
    EXPECT_EQ(1, Find_Minimum_Brent(Parabel, &m, 0.0, 3.0, 1e-8, 100, &x, nullptr, nullptr,
                                    nullptr, &status));
    EXPECT_NEAR(0.0, x, 1e-6);
    // The iteration limit, and all outputs optional.
    m = 1.3;
    EXPECT_EQ(0, Find_Minimum_Brent(Parabel, &m, 0.0, 3.0, 1e-12, 2, nullptr, nullptr, nullptr,
                                    nullptr, &status));
    EXPECT_EQ(2, status);
}

TEST(Brent, MinimumWithoutAFunction)
{
    double x = 0, fx = 5;
    int status = 0;
    // Without a function the midpoint (4 + 1) / 2 = 2.5 is returned with fx = 0; status 1 keeps
    // this apart from the iteration limit, which gives 2.
    EXPECT_EQ(0, Find_Minimum_Brent(nullptr, nullptr, 4.0, 1.0, 0.0, 100, &x, &fx, nullptr,
                                    nullptr, &status));
    EXPECT_EQ(2.5, x);
    EXPECT_EQ(0.0, fx);
    EXPECT_EQ(1, status);
}

}  // namespace
