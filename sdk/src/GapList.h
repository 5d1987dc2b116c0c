// An ordered list that keeps a gap at the place of its last change: a run of
// insertions or removals at neighbouring places (an undo step that puts back
// one element after another) costs constant time each, instead of moving
// every element behind the place.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

template <class T>
class GapList {
public:
    size_t size() const { return buf.size() - (gapEnd - gapStart); }
    T& operator[](size_t i) { return buf[i < gapStart ? i : i + (gapEnd - gapStart)]; }

    void Insert(size_t i, const T& value) {
        if (gapStart == gapEnd) Grow();
        MoveGap(i);
        buf[gapStart++] = value;
    }
    void Erase(size_t i) {
        MoveGap(i);
        ++gapEnd;
    }

private:
    // Puts the gap in front of element i.
    void MoveGap(size_t i) {
        if (i < gapStart) {
            std::move_backward(buf.begin() + static_cast<long>(i),
                               buf.begin() + static_cast<long>(gapStart),
                               buf.begin() + static_cast<long>(gapEnd));
            gapEnd -= gapStart - i;
            gapStart = i;
        } else if (i > gapStart) {
            size_t n = i - gapStart;
            std::move(buf.begin() + static_cast<long>(gapEnd),
                      buf.begin() + static_cast<long>(gapEnd + n),
                      buf.begin() + static_cast<long>(gapStart));
            gapStart += n;
            gapEnd += n;
        }
    }
    void Grow() {
        size_t tail = buf.size() - gapEnd;
        size_t extra = std::max<size_t>(8, buf.size());
        buf.resize(buf.size() + extra);
        std::move_backward(buf.end() - static_cast<long>(extra + tail),
                           buf.end() - static_cast<long>(extra), buf.end());
        gapEnd += extra;
    }

    std::vector<T> buf;
    size_t gapStart = 0;
    size_t gapEnd = 0;
};
