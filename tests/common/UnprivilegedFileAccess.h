#pragma once

#include <sys/fsuid.h>
#include <unistd.h>

// Checks file permissions as the unprivileged user "nobody" while it lives, on this thread only:
// root passes every permission check, so a test of an unreadable file or an unwritable directory
// needs another user. Changing the file-system user away from root also drops root's file
// capabilities; the destructor gives them back. When the process is not root the checks are made
// as its own user already and nothing changes.
class UnprivilegedFileAccess
{
public:
    static constexpr uid_t Nobody = 65534;

    UnprivilegedFileAccess()
    {
        if (::geteuid() != 0)
            return;
        ::setfsgid(Nobody);
        ::setfsuid(Nobody);
        m_switched = true;
        m_ok = static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1))) == Nobody;
    }
    ~UnprivilegedFileAccess()
    {
        if (m_switched) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }
    UnprivilegedFileAccess(const UnprivilegedFileAccess&) = delete;
    UnprivilegedFileAccess& operator=(const UnprivilegedFileAccess&) = delete;

    // False when this process is root and cannot take another file-system user.
    bool isUnprivileged() const { return m_ok; }

private:
    bool m_switched = false;
    bool m_ok = true;
};
