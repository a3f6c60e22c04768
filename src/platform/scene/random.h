// The engine's one seedable generator: the same seed gives the same game.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/base/math.h"

namespace kibu {

class Random {
public:
    static void Seed(std::uint32_t seed);

    /// From `from` up to, but without, `to`; `from` when the range is empty.
    static int Int(int from, int to);
    /// From x up to, but without, y of `range`.
    static int Int(IntVec2 range) { return Int(range.x, range.y); }
    /// Both ends included.
    static float Float(float from, float to);
    /// Between x and y of `range`.
    static float Float(Vec2 range) { return Float(range.x, range.y); }

    /// The list must not be empty.
    template <class List>
    static auto& Pick(List& list) {
        return list.at(static_cast<std::size_t>(Int(0, static_cast<int>(std::size(list)))));
    }

    /// Picks an entry that is not in `history` and adds it there; once all have come, the history starts
    /// afresh. The list must not be empty, nor hold an entry twice.
    template <class T>
    static T PickUnseen(std::vector<T> list, std::vector<T>& history) {
        if (history.size() >= list.size()) {
            history.clear();
        }
        for (const T& seen : history) {
            std::erase(list, seen);
        }
        return history.emplace_back(Pick(list));
    }

    /// Every order is equally likely.
    template <class List>
    static void Shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
            std::swap(list[last], list[Int(0, last + 1)]);
        }
    }
};

}  // namespace kibu
