#pragma once

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>

#include <memory>

// A stand-in for a translation into another language: every text becomes "⟦Context:h %1 %2⟧",
// its context, a hash that tells texts apart, and its place markers only. What a function returns while it is
// installed shows every piece that bypassed the translator (any Chinese left outside quoted user text), and
// whatever went in through arg() is still there. Needs no application object: one is made if the test has
// none.
class PseudoTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char*, int) const override
    {
        static const QRegularExpression marker(QStringLiteral("%(?:[1-9][0-9]?|n)"));
        QStringList pieces{QStringLiteral("⟦") + QString::fromUtf8(context) + QLatin1Char(':') +
                           QString::number(qHash(QByteArrayView(source)), 16)};
        for (const QRegularExpressionMatch& m : marker.globalMatch(QString::fromUtf8(source)))
            pieces << m.captured();
        return pieces.join(QLatin1Char(' ')) + QStringLiteral("⟧");
    }
};

class PseudoTranslation
{
public:
    PseudoTranslation()
    {
        if (!QCoreApplication::instance())
            m_application = std::make_unique<QCoreApplication>(m_argc, m_argv);
        QCoreApplication::installTranslator(&m_translator);
    }
    ~PseudoTranslation() { QCoreApplication::removeTranslator(&m_translator); }
    PseudoTranslation(const PseudoTranslation&) = delete;
    PseudoTranslation& operator=(const PseudoTranslation&) = delete;

    // The Chinese of `text` outside “quoted” spans, which hold the user's own text.
    static QString untranslated(const QString& text)
    {
        static const QRegularExpression quoted(QStringLiteral("“[^”]*”"));
        static const QRegularExpression chinese(
            QStringLiteral("[\\x{3000}-\\x{303F}\\x{3400}-\\x{9FFF}\\x{FF00}-"
                           "\\x{FFEF}]+"));
        QString outside = text;
        outside.remove(quoted);
        QStringList found;
        for (const QRegularExpressionMatch& m : chinese.globalMatch(outside))
            found << m.captured();
        return found.join(QLatin1Char(' '));
    }

    // Whether a text of `context` made `text`.
    static bool translatedIn(const QString& text, const char* context)
    {
        return text.contains(QStringLiteral("⟦") + QString::fromUtf8(context) + QLatin1Char(':'));
    }

private:
    int m_argc = 1;
    char m_name[8] = "tarsel";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QCoreApplication> m_application;
    PseudoTranslator m_translator;
};
