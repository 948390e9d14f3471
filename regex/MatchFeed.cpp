#include "MatchFeed.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
#include <thread>

namespace {

// A spin's step: tells the CPU that this is a wait loop, which spares the other thread of its
// core and the memory bus.
void spinPause()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

} // namespace

bool MatchFeed::open(int groupCount)
{
    std::lock_guard lock(m_mutex);
    if (m_opened || m_closed)
        return false;
    m_opened = true;
    m_groupCount = groupCount;
    m_stride = static_cast<std::size_t>(groupCount + 1) * 2;
    return true;
}

void MatchFeed::addBlock(const std::int32_t* data)
{
    std::lock_guard lock(m_mutex);
    m_blocks.push_back(data);
}

void MatchFeed::publish(std::size_t count)
{
    bool sleeping = false;
    {
        std::lock_guard lock(m_mutex);
        m_count = count;
        m_countSeen.store(count, std::memory_order_relaxed);
        sleeping = m_waiting;
    }
    // A reader that spins sees the count itself: no system call to wake it.
    if (sleeping)
        m_changed.notify_all();
}

void MatchFeed::close(std::size_t count, bool complete)
{
    if (!complete)
        m_dropped = true;
    std::unique_lock lock(m_mutex);
    if (m_closed)
        return;
    m_closed = true;
    m_closedSeen.store(true, std::memory_order_relaxed);
    m_complete = complete && m_opened;
    if (m_opened)
        m_count = count;
    m_changed.notify_all();
    // A waiting reader that wakes to a closed feed with nothing it reads lets go without reading.
    if (m_waiting && (!m_complete || m_count < m_readsFrom))
        return;
    m_changed.wait(lock, [this] { return !m_reading; });
}

bool MatchFeed::begin(std::size_t readsFrom)
{
    std::lock_guard lock(m_mutex);
    if (m_closed)
        return false;
    m_reading = true;
    m_readsFrom = readsFrom;
    return true;
}

MatchFeed::Published MatchFeed::waitBeyond(std::size_t read)
{
    // What the spin sees is only a hint: the state is read again under the mutex below.
    const auto spinUntil = std::chrono::steady_clock::now() + SpinFor;
    for (unsigned spins = 1;
         m_countSeen.load(std::memory_order_relaxed) <= read && !m_closedSeen.load(std::memory_order_relaxed);
         ++spins) {
        spinPause();
        // Now and then the CPU is offered to any other thread that wants it (the window's,
        // painting a key), and the time is read.
        if (spins % 64 == 0) {
            std::this_thread::yield();
            if (std::chrono::steady_clock::now() >= spinUntil)
                break;
        }
    }
    std::unique_lock lock(m_mutex);
    m_waiting = true;
    m_changed.wait(lock, [&] { return m_closed || (m_opened && m_count > read); });
    m_waiting = false;
    if (m_readerBlocks.size() != m_blocks.size())
        m_readerBlocks = m_blocks;
    // A failed search's matches are not read any further.
    return {m_complete || !m_closed ? m_count : read, m_closed, m_complete};
}

void MatchFeed::end()
{
    {
        std::lock_guard lock(m_mutex);
        m_reading = false;
    }
    m_changed.notify_all();
}
