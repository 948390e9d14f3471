#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

// The matches of a search in progress, for one reader on another thread that goes through
// them while the search goes on (the window sums the widths of the result list's cells so).
// The search tells the feed every Piece matches how many are written in full; the reader waits
// for them, reads their offsets where the search keeps them (blocks that never move) and never
// writes. When the search ends it closes the feed, and closing waits until a reader that began
// has let go: the matches may then move or be freed. A reader that begins after the close
// reads nothing.
//
// The reader spins a short while for the next piece before it sleeps: a sleeping reader is
// woken at every piece, and a woken thread is often put on the CPU of the search that wakes it
// (where that search then shares its time with the reader) rather than on an idle one.
class MatchFeed
{
public:
    static constexpr std::size_t Piece = 2048;

    // The search's side, all on the search's thread.

    // Whether this search may feed its matches here: only the first search that asks, and only
    // while the feed is not closed. `groupCount` sets the layout of a match's offsets.
    bool open(int groupCount);
    // A new block of offsets, where matches from the next one on are written.
    void addBlock(const std::int32_t* data);
    // The first `count` matches are written in full.
    void publish(std::size_t count);
    // No more matches: `count` in all, `complete` false when the search failed and what it found
    // is dropped. Returns once a reader that began has let go of the matches.
    void close(std::size_t count, bool complete);

    // The reader's side, all on the reader's thread.

    // Whether the reader may read: false once the feed is closed before the reader began. The
    // reader reads nothing of a closed feed with fewer than `readsFrom` matches, so the search
    // need not wait for it to close then.
    bool begin(std::size_t readsFrom = 0);
    struct Published
    {
        std::size_t count = 0; // matches readable
        bool closed = false;   // no more will come
        bool complete = false; // closed, and the search succeeded
    };
    // Waits until more than `read` matches are readable or the feed is closed: spins for up to
    // SpinFor, then sleeps.
    Published waitBeyond(std::size_t read);
    static constexpr std::chrono::microseconds SpinFor{500};
    // The offsets of match i (start and end of the match, then of each group; -1 where a group
    // took no part), for i below a count waitBeyond gave.
    const std::int32_t* offsetsOf(std::size_t i) const
    {
        return m_readerBlocks[i >> BlockShift] + (i & (BlockMatches - 1)) * m_stride;
    }
    int groupCount() const { return m_groupCount; }
    // Whether the search failed and closes the feed: the reader should let go at once.
    bool dropped() const { return m_dropped.load(std::memory_order_relaxed); }
    // The reader lets go of the matches and never reads them again.
    void end();

    // As MatchOffsets keeps them.
    static constexpr int BlockShift = 16;
    static constexpr std::size_t BlockMatches = std::size_t(1) << BlockShift;

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_opened = false;
    bool m_closed = false;
    bool m_complete = false;
    bool m_reading = false; // a reader began and has not ended
    bool m_waiting = false; // the reader sleeps in waitBeyond
    std::size_t m_readsFrom = 0;
    std::atomic<bool> m_dropped{false};
    std::size_t m_count = 0;
    // m_count, and whether the feed is closed, for the spinning reader to look at without the
    // mutex; the mutex still guards what the reader takes once they change.
    std::atomic<std::size_t> m_countSeen{0};
    std::atomic<bool> m_closedSeen{false};
    std::vector<const std::int32_t*> m_blocks;
    // Set by open() before anything is published, read by the reader after it.
    int m_groupCount = 0;
    std::size_t m_stride = 2;
    // The reader's own copy of the block list, taken under the mutex as the list grows.
    std::vector<const std::int32_t*> m_readerBlocks;
};
