#include "MatchFeed.h"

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
    {
        std::lock_guard lock(m_mutex);
        m_count = count;
    }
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
