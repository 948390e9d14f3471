#pragma once

#include <QByteArray>
#include <QString>

// The two tutorials that travel inside the program, as the exact bytes written out on request.

// 正则表达式30分钟入门教程: a MIME HTML archive (RFC 2557, CR LF line ends) holding the page
// (text/html, utf-8) and its picture (image/jpeg), both base64.
QByteArray BeginnerTutorial();

// 揭开正则表达式的神秘面纱: plain text, GB18030 bytes, CR LF line ends, the title on the first line.
QByteArray AdvancedTutorial();

// The names the documents are written under, in the directory chosen for them.
QString beginnerTutorialFileName(); // "正则表达式30分钟入门教程.mht"
QString advancedTutorialFileName(); // "揭开正则表达式的神秘面纱.txt"

// The page of a MIME HTML archive as one self-contained HTML file: the root text/html part,
// decoded, with every reference to another part's Content-Location replaced by a data: URI
// of that part. Empty when the bytes are not such an archive.
QByteArray singlePageFromMhtml(const QByteArray& mhtml);
