#include "BoxFileOpener.h"

#include "AppGlobals.h"
#include "BoxText.h"
#include "EditBox.h"
#include "FormLabels.h"
#include "TextFileLoader.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

#include <algorithm>

BoxFileOpener::BoxFileOpener(EditBox* box, FormLabel* header, QObject* parent)
    : QObject(parent), m_box(box), m_header(header), m_loader(new TextFileLoader(this))
{
    m_caption = header ? header->text() : QString();
    m_shownCaption = m_caption;
    m_shownToolTip = header ? header->toolTip() : QString();
    connect(m_loader, &TextFileLoader::progress, this, &BoxFileOpener::onProgress);
    connect(m_loader, &TextFileLoader::finished, this, &BoxFileOpener::onFinished);
    if (box) {
        connect(box->document(), &QTextDocument::contentsChange, this, [this] {
            if (!m_placingText)
                m_unchanged = false;
        });
    }
}

BoxFileOpener::~BoxFileOpener() = default;

QString BoxFileOpener::loadingCaption(const QString& caption, const QString& fileName, int percent)
{
    // One arg() call, so that a "%2" in the file's name is left as it is.
    return tr("%1 - 正在读取 %2 %3%").arg(caption, fileName, QString::number(percent));
}

QString BoxFileOpener::openedCaption(const QString& caption, const QString& fileName, TextEncoding encoding)
{
    return QStringLiteral("%1 - %2 (%3)").arg(caption, fileName, encodingName(encoding));
}

void BoxFileOpener::open(const QString& path)
{
    m_loadingPath = path;
    m_percent = -1;
    onProgress(0, 1);
    m_loader->start(path);
}

bool BoxFileOpener::isLoading() const
{
    return m_loader->isRunning();
}

void BoxFileOpener::onProgress(qint64 done, qint64 total)
{
    const int percent = total > 0 ? int(std::min<qint64>(100, done * 100 / total)) : 0;
    if (percent == m_percent)
        return;
    m_percent = percent;
    showCaption(loadingCaption(m_caption, QFileInfo(m_loadingPath).fileName(), percent),
                QDir::toNativeSeparators(m_loadingPath));
}

void BoxFileOpener::onFinished(const TextFileContents& contents)
{
    const QString path = m_loadingPath;
    if (!contents.ok()) {
        showCaption(m_shownCaption, m_shownToolTip);
        if (contents.failure == FileFailure::Cancelled)
            return;
        const QString message = describeReadFailure(path, contents);
        if (globals().FileNotice)
            globals().FileNotice(m_box ? m_box->window() : nullptr, message);
        emit refused(path, message);
        return;
    }
    m_openedPath = path;
    m_encoding = contents.encoding;
    m_crlf = contents.text.contains(QLatin1String("\r\n"));
    m_shownCaption = openedCaption(m_caption, QFileInfo(path).fileName(), contents.encoding);
    m_shownToolTip = tr("%1\n编码：%2").arg(QDir::toNativeSeparators(path), encodingName(contents.encoding));
    if (contents.replacedInvalidBytes)
        m_shownToolTip += tr("\n有些字节不是这种编码的文字，已换成 %1").arg(QChar(0xFFFD));
    showCaption(m_shownCaption, m_shownToolTip);
    if (m_box) {
        m_placingText = true;
        setBoxText(m_box, contents.text);
        m_placingText = false;
        m_unchanged = true;
    }
    emit opened(path);
}

void BoxFileOpener::showCaption(const QString& caption, const QString& toolTip)
{
    if (!m_header)
        return;
    m_header->setText(caption);
    m_header->setToolTip(toolTip);
}
