#include "combination_search.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "expects.h"
#include "extended_arithmetic.h"

namespace barvohm {
namespace {

constexpr int kLowestDecade = -3;  // 100 x 10^-3 = 0,1 ohm
constexpr int kHighestDecade = 5;  // 976 x 10^5 = 97,6 M
// Errors closer than a few units in the last place of the values they measure count as equal, so
// that rounding in the sums never prunes a tie, and no more: at a target of 1e20 the errors of
// 182 M and 273 M differ by 1e-12 and still rank. `error` is signed, the value target x (1 +
// error).
double tieTolerance(double error) {
    constexpr double kUlps = 16 * std::numeric_limits<double>::epsilon();
    return kUlps * std::max(1.0, 1 + error);
}

double series2(double a, double b) {
    return a + b;
}
double parallel2(double a, double b) {
    return a * b / (a + b);
}

bool ranksBefore(const Combination& x, const Combination& y) {
    const double ex = std::fabs(x.relativeError);
    const double ey = std::fabs(y.relativeError);
    if (std::fabs(ex - ey) > tieTolerance(std::max(x.relativeError, y.relativeError))) {
        return ex < ey;
    }
    return std::tie(x.count, x.circuit, x.resistors) < std::tie(y.count, y.circuit, y.resistors);
}

// The best combinations offered so far, nearest first.
class Best {
  public:
    Best(double target, std::size_t count) : target_(target), count_(count) {}

    // Whether a value could still be among the best.
    bool admits(double ohms) const {
        return best_.size() < count_ || std::fabs(ohms - target_) / target_ <= reach();
    }
    // The relative distance from the target within which the best lie.
    double reach() const {
        if (best_.size() < count_) return std::numeric_limits<double>::infinity();
        const double worst = std::fabs(best_.back().relativeError);
        return worst + tieTolerance(worst);
    }
    double low() const { return target_ * (1 - reach()); }
    double high() const { return target_ * (1 + reach()); }

    void offer(Circuit circuit, std::array<double, 3> resistors, std::size_t count, double ohms) {
        if (!admits(ohms)) return;
        const Combination combination{circuit, resistors, count, ohms, (ohms - target_) / target_};
        best_.insert(std::upper_bound(best_.begin(), best_.end(), combination, ranksBefore),
                     combination);
        if (best_.size() > count_) best_.pop_back();
    }

    std::vector<Combination> take() { return std::move(best_); }

  private:
    double target_;
    std::size_t count_;
    std::vector<Combination> best_;
};

class Search {
  public:
    explicit Search(const CombinationRequest& request)
        : values_(seriesMembers(request.table)),
          target_(request.target),
          reach_(static_cast<std::ptrdiff_t>(request.count)),
          best_(request.target, request.count) {}

    // Offers the values for the members x from index `first` on that lie around `ideal`, where a
    // monotonic value(x) meets the target: the `count` nearest on either side hold the best, and
    // on each side a value that cannot be among the best ends the walk away from the ideal.
    template <typename Value, typename Offer>
    void aroundIdeal(double ideal, std::size_t first, Value value, Offer offer) {
        const auto begin = values_.begin() + static_cast<std::ptrdiff_t>(first);
        const auto at = std::lower_bound(begin, values_.end(), ideal);
        const auto from = at - begin > reach_ ? at - reach_ : begin;
        const auto to = values_.end() - at > reach_ ? at + reach_ : values_.end();
        const auto tryOne = [&](double x) {
            const double ohms = value(x);
            if (!best_.admits(ohms)) return false;
            offer(x, ohms);
            return true;
        };
        for (auto x = at; x != to && tryOne(*x); ++x) {
        }
        for (auto x = at; x != from && tryOne(x[-1]); --x) {
        }
    }

    void singles() {
        aroundIdeal(
            target_, 0, [](double a) { return a; },
            [&](double a, double ohms) { best_.offer(Circuit::Single, {a}, 1, ohms); });
    }

    void seriesPairs() {
        for (std::size_t i = 0; i < values_.size() && 2 * values_[i] <= best_.high(); ++i) {
            const double a = values_[i];
            aroundIdeal(
                target_ - a, i, [&](double b) { return series2(a, b); },
                [&](double b, double ohms) {
                    best_.offer(Circuit::Series, {a, b}, 2, ohms);
                });
        }
    }

    void parallelPairs() {
        for (std::size_t i = 0; i < values_.size() && values_[i] / 2 <= best_.high(); ++i) {
            const double a = values_[i];
            if (a < best_.low()) continue;  // a || b < a
            aroundIdeal(
                idealParallel(target_, a), i, [&](double b) { return parallel2(a, b); },
                [&](double b, double ohms) {
                    best_.offer(Circuit::Parallel, {a, b}, 2, ohms);
                });
        }
    }

    void seriesTriples() {
        for (std::size_t i = 0; i < values_.size() && 3 * values_[i] <= best_.high(); ++i) {
            const double a = values_[i];
            for (std::size_t j = i; j < values_.size() && a + 2 * values_[j] <= best_.high(); ++j) {
                const double b = values_[j];
                aroundIdeal(
                    target_ - a - b, j, [&](double c) { return a + b + c; },
                    [&](double c, double ohms) {
                        best_.offer(Circuit::Series, {a, b, c}, 3, ohms);
                    });
            }
        }
    }

    void parallelTriples() {
        for (std::size_t i = 0; i < values_.size() && values_[i] / 3 <= best_.high(); ++i) {
            const double a = values_[i];
            if (a < best_.low()) continue;  // a || b || c < a
            for (std::size_t j = i; j < values_.size(); ++j) {
                const double b = values_[j];
                const double ab = parallel2(a, b);
                if (ab < best_.low()) continue;              // grows with b
                if (parallel2(ab, b) > best_.high()) break;  // c >= b
                aroundIdeal(
                    idealParallel(target_, ab), j, [&](double c) { return parallel2(ab, c); },
                    [&](double c, double ohms) {
                        best_.offer(Circuit::Parallel, {a, b, c}, 3, ohms);
                    });
            }
        }
    }

    // R1 + (R2 || R3), R2 <= R3: R2 || R3 is at least R2 / 2 and grows with R3.
    void seriesParallelTriples() {
        for (std::size_t i = 0; i < values_.size() && values_[i] / 2 <= best_.high(); ++i) {
            const double b = values_[i];
            for (std::size_t j = i; j < values_.size(); ++j) {
                const double bc = parallel2(b, values_[j]);
                if (bc > best_.high()) break;
                const double c = values_[j];
                aroundIdeal(
                    target_ - bc, 0, [&](double a) { return a + bc; },
                    [&](double a, double ohms) {
                        best_.offer(Circuit::SeriesParallel, {a, b, c}, 3, ohms);
                    });
            }
        }
    }

    // (R1 + R2) || R3, R1 <= R2: below R1 + R2, which grows with R2.
    void parallelSeriesTriples() {
        for (std::size_t i = 0; i < values_.size(); ++i) {
            const double a = values_[i];
            for (std::size_t j = i; j < values_.size(); ++j) {
                const double ab = a + values_[j];
                if (ab < best_.low()) continue;
                const double b = values_[j];
                aroundIdeal(
                    idealParallel(target_, ab), 0, [&](double c) { return parallel2(ab, c); },
                    [&](double c, double ohms) {
                        best_.offer(Circuit::ParallelSeries, {a, b, c}, 3, ohms);
                    });
            }
        }
    }

    std::vector<Combination> take() { return best_.take(); }

  private:
    // The x for which known || x is the target; infinite where no x reaches it.
    static double idealParallel(double target, double known) {
        const double inverse = 1 / target - 1 / known;
        return inverse > 0 ? 1 / inverse : std::numeric_limits<double>::infinity();
    }

    std::vector<double> values_;
    double target_;
    std::ptrdiff_t reach_;
    Best best_;
};

}  // namespace

std::string_view circuitName(Circuit circuit) {
    switch (circuit) {
        case Circuit::Single:
            return "single";
        case Circuit::Series:
            return "series";
        case Circuit::Parallel:
            return "parallel";
        case Circuit::SeriesParallel:
            return "series_parallel";
        case Circuit::ParallelSeries:
            return "parallel_series";
    }
    return {};
}

std::vector<double> seriesMembers(std::span<const int> table) {
    expects(!table.empty() && table.back() == 1000, "a series table closed by 1000");
    std::vector<double> members;
    for (int decade = kLowestDecade; decade <= kHighestDecade; ++decade) {
        const long double power = powerOfTen(decade < 0 ? -decade : decade);
        for (const int member : table.first(table.size() - 1)) {
            members.push_back(static_cast<double>(decade < 0 ? member / power : member * power));
        }
    }
    return members;
}

CombinationReach combinationReach(const CombinationRequest& request) {
    const std::vector<double> members = seriesMembers(request.table);
    const double most = request.maxResistors;
    return {request.parallel ? members.front() / most : members.front(),
            request.series ? members.back() * most : members.back()};
}

std::vector<Combination> bestCombinations(const CombinationRequest& request) {
    expects(request.target > 0 && std::isfinite(request.target), "a target above 0 ohms");
    expects(request.maxResistors >= 1 && request.maxResistors <= 3, "1 to 3 resistors");
    expects(request.count >= 1, "at least one combination asked for");
    Search search(request);
    search.singles();
    if (request.maxResistors >= 2) {
        if (request.series) search.seriesPairs();
        if (request.parallel) search.parallelPairs();
    }
    if (request.maxResistors >= 3) {
        if (request.series) search.seriesTriples();
        if (request.parallel) search.parallelTriples();
        if (request.series && request.parallel) {
            search.seriesParallelTriples();
            search.parallelSeriesTriples();
        }
    }
    return search.take();
}

}  // namespace barvohm
