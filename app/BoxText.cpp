#include "BoxText.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

// Lives on the document it reads. contentsChange() is raised before contentsChanged(), which
// is what the box's textChanged() follows, so the kept text is dropped before any
// text-changed rule can read it.
class KeptText : public QObject
{
    Q_OBJECT

public:
    explicit KeptText(QTextDocument* document) : QObject(document), m_document(document)
    {
        setObjectName(QStringLiteral("KeptText"));
        connect(document, &QTextDocument::contentsChange, this, [this] { m_valid = false; });
        connect(document, &QTextDocument::contentsChanged, this, [this] { m_valid = false; });
    }

    QString text()
    {
        if (!m_valid) {
            m_text = m_document->toPlainText();
            m_valid = true;
        }
        return m_text;
    }

private:
    QTextDocument* m_document;
    QString m_text;
    bool m_valid = false;
};

} // namespace

QString BoxText(QPlainTextEdit* box)
{
    QTextDocument* document = box->document();
    auto* kept = document->findChild<KeptText*>(QStringLiteral("KeptText"), Qt::FindDirectChildrenOnly);
    if (!kept)
        kept = new KeptText(document);
    return kept->text();
}

#include "BoxText.moc"
