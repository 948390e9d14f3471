#include "ProfileStore.h"

ProfileStore::ProfileStore(QString path, QString section)
    : m_path(std::move(path)), m_section(std::move(section))
{
    if (!m_path.isEmpty())
        m_file = LoadIniFile(m_path);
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
    m_file.document.setValue(m_section, key, value);
}

void ProfileStore::removeSetting(QStringView key)
{
    if (!key.isEmpty())
        m_file.document.removeKey(m_section, key);
}

void ProfileStore::save() const
{
    if (m_path.isEmpty() || m_file.state == IniFileContents::State::Unusable)
        return;
    SaveIniFile(m_path, m_file.document);
}
