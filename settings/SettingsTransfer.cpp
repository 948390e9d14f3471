#include "SettingsTransfer.h"

#include "ProfileStore.h"

#include <algorithm>

namespace {

QString companionKey(QStringView key)
{
    return key.toString() + QString::fromUtf16(EscapedKeySuffix);
}

bool isPlacementGeometry(Setting setting)
{
    return setting == Setting::WindowLeft || setting == Setting::WindowTop ||
           setting == Setting::WindowWidth || setting == Setting::WindowHeight;
}

void saveEntry(ProfileStore& store, const SettingEntry& entry, const SettingsControls& controls)
{
    switch (entry.form) {
    case ValueForm::PlainText:
    case ValueForm::LineBreakCodedText: {
        const StoredText stored = storeText(controls.text(entry.setting), entry.form);
        store.writeSetting(entry.key, stored.value);
        if (stored.escaped)
            store.writeSetting(companionKey(entry.key), u"1");
        else
            store.removeSetting(companionKey(entry.key));
        break;
    }
    case ValueForm::TruthWord:
        store.writeSetting(entry.key, truthWord(controls.isTicked(entry.setting)));
        break;
    case ValueForm::DecimalInteger:
        store.writeSetting(entry.key, decimalText(controls.number(entry.setting)));
        break;
    }
}

// Loads one entry; returns false when the entries of the window's geometry are to be skipped.
bool loadEntry(const ProfileStore& store, const SettingEntry& entry, SettingsControls& controls)
{
    switch (entry.form) {
    case ValueForm::PlainText:
    case ValueForm::LineBreakCodedText: {
        // A missing key leaves the control's text as it is (decoding it as a stored value could
        // turn a backslash and n in it into a line break).
        const std::optional<QString> stored = store.find(entry.key);
        if (!stored)
            return true;
        const bool escaped = store.readSetting(companionKey(entry.key), QString()) == u"1";
        controls.setText(entry.setting, loadText(*stored, escaped, entry.form));
        return true;
    }
    case ValueForm::TruthWord: {
        const QString stored = store.readSetting(entry.key, truthWord(controls.isTicked(entry.setting)));
        controls.setTicked(entry.setting, isTruthWordTrue(stored));
        return true;
    }
    case ValueForm::DecimalInteger:
        break;
    }

    const QString stored = store.readSetting(entry.key, decimalText(controls.number(entry.setting)));
    if (entry.setting == Setting::WindowState) {
        if (stored == u"2")
            return false;
        if (stored == u"3") {
            controls.setNumber(Setting::WindowState, int(WindowShowState::Maximised));
            return false;
        }
        return true;
    }
    controls.setNumber(entry.setting, profileNumber(stored));
    return true;
}

} // namespace

namespace {

bool isText(const SettingEntry& entry)
{
    return entry.form == ValueForm::PlainText || entry.form == ValueForm::LineBreakCodedText;
}

// Writes every entry but those in `skipped` into the store; returns how much each text entry
// written grew the file, in bytes.
QList<std::pair<qsizetype, Setting>> saveEntries(ProfileStore& store, const SettingsControls& controls,
                                                 const QList<Setting>& skipped)
{
    QList<std::pair<qsizetype, Setting>> growth;
    for (const SettingEntry& entry : SettingsTable) {
        if (skipped.contains(entry.setting))
            continue;
        const qsizetype before = isText(entry) ? store.pendingSize() : 0;
        saveEntry(store, entry, controls);
        if (isText(entry))
            growth.append({store.pendingSize() - before, entry.setting});
    }
    return growth;
}

QList<Setting> saveAll(ProfileStore& store, const SettingsControls& controls)
{
    QList<Setting> notKept;
    for (;;) {
        QList<std::pair<qsizetype, Setting>> growth = saveEntries(store, controls, notKept);
        qsizetype excess = store.pendingSize() - IniFileMaxBytes;
        if (excess <= 0 || growth.isEmpty())
            break;
        // The texts that grow the file most keep their old values, until the rest fits.
        std::sort(growth.begin(), growth.end(),
                  [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [grown, setting] : growth) {
            notKept.append(setting);
            excess -= grown;
            if (excess <= 0)
                break;
        }
        store.discardWrites();
    }
    store.save();
    return notKept;
}

} // namespace

QList<Setting> transferSettings(const QString& path, const QString& section, SettingsControls& controls,
                                bool saving)
{
    // Without a file to use the controls keep their values: reading every key as the empty
    // text, as a profile read without a path gives, would empty the window.
    if (path.isEmpty() || section.isEmpty())
        return {};
    ProfileStore store(path, section);
    if (saving)
        return saveAll(store, controls);
    bool restorePlacement = true;
    for (const SettingEntry& entry : SettingsTable) {
        if (!isPlacementGeometry(entry.setting) || restorePlacement) {
            if (!loadEntry(store, entry, controls))
                restorePlacement = false;
        }
    }
    return {};
}
