/*
 * Implements the settings controls in memory for tests: values sit in one map for each kind, and
 * each setter notes its write, so a test can check both the final values and the order in which
 * they were set. The maps are first filled from SettingsTable with values that are easy to tell
 * apart.
 */
#pragma once

#include "SettingsTransfer.h"

#include <QHash>
#include <QStringList>

// Controls held in maps, recording every write in order ("key=value").
class FakeControls : public SettingsControls
{
public:
    FakeControls()
    {
        for (const SettingEntry& entry : SettingsTable) {
            switch (entry.form) {
            case ValueForm::PlainText:
            case ValueForm::LineBreakCodedText:
                texts[entry.setting] = QStringLiteral("设计时的") + entry.key.toString();
                break;
            case ValueForm::TruthWord:
                ticks[entry.setting] = false;
                break;
            case ValueForm::DecimalInteger:
                // Adding the enum value gives different settings different numbers, so a mix-up
                // between two of them shows.
                numbers[entry.setting] = 10 + int(entry.setting);
                break;
            }
        }
        // Comes after the loop, so that no made-up number from it can remain as the window state.
        numbers[Setting::WindowState] = int(WindowShowState::Normal);
    }

    static QString keyOf(Setting setting)
    {
        for (const SettingEntry& entry : SettingsTable) {
            if (entry.setting == setting)
                return entry.key.toString();
        }
        return QString();
    }

    bool hasDesignValues() const
    {
        // Compares with a fresh instance and leaves writes out, so writing a value that was
        // already there still counts as unchanged here.
        const FakeControls design;
        return texts == design.texts && ticks == design.ticks && numbers == design.numbers;
    }

    QString text(Setting s) const override { return texts.value(s); }
    void setText(Setting s, const QString& t) override
    {
        texts[s] = t;
        // A setting outside the table has no key and is noted as =value.
        writes << keyOf(s) + u'=' + t;
    }
    bool isTicked(Setting s) const override { return ticks.value(s); }
    void setTicked(Setting s, bool t) override
    {
        ticks[s] = t;
        writes << keyOf(s) + (t ? QStringLiteral("=ticked") : QStringLiteral("=unticked"));
    }
    int number(Setting s) const override { return numbers.value(s); }
    void setNumber(Setting s, int v) override
    {
        numbers[s] = v;
        writes << keyOf(s) + u'=' + QString::number(v);
    }

    QHash<Setting, QString> texts;
    QHash<Setting, bool> ticks;
    QHash<Setting, int> numbers;
    QStringList writes;
};
