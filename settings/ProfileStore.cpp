#include "ProfileStore.h"

namespace {

bool isForeign(IniFileContents::State state)
{
    return state == IniFileContents::State::Binary || state == IniFileContents::State::Oversized;
}

} // namespace

ProfileStore::ProfileStore(QString path, QString section)
    : m_path(std::move(path)), m_section(std::move(section))
{
    if (!m_path.isEmpty())
        m_file = loadIniFile(m_path);
    discardWrites();
}

QString ProfileStore::readSetting(QStringView key, const QString& defaultValue) const
{
    if (m_path.isEmpty() || m_section.isEmpty() || key.isEmpty())
        return QString();
    return find(key).value_or(defaultValue);
}

std::optional<QString> ProfileStore::find(QStringView key) const
{
    if (m_path.isEmpty() || m_section.isEmpty() || key.isEmpty())
        return std::nullopt;
    return m_file.document.value(m_section, key);
}

void ProfileStore::writeSetting(QStringView key, QStringView value)
{
    if (m_path.isEmpty() || m_section.isEmpty() || key.isEmpty())
        return;
    m_pending.setValue(m_section, key, value);
}

void ProfileStore::removeSetting(QStringView key)
{
    if (!key.isEmpty())
        m_pending.removeKey(m_section, key);
}

void ProfileStore::discardWrites()
{
    // A foreign file's lines are not carried into the clean file that takes its place.
    m_pending = isForeign(m_file.state) ? IniDocument() : m_file.document;
}

void ProfileStore::save() const
{
    using State = IniFileContents::State;
    if (m_path.isEmpty() || m_file.state == State::Unusable)
        return;
    // Never destroyed and never written through a link: the file keeps its bytes under a name
    // that says why, and the link (if it is one) goes with it.
    if (isForeign(m_file.state) &&
        moveAside(m_path, m_file.state == State::Oversized ? u"过大" : u"二进制").isEmpty())
        return;
    saveIniFile(m_path, m_pending);
}
