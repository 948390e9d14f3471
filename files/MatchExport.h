#pragma once

#include "FileFailure.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

class MatchCollection;

// The forms the result table is exported in:
// - Csv: RFC 4180, UTF-8 with a byte order mark (spreadsheets then read Chinese), CR LF after
//   every record. A field is quoted when it holds a comma, a quote or a line break, and when it
//   starts with one of = + - @ TAB CR, so that a spreadsheet that takes quoted fields as text does
//   not run it as a formula; the text itself is never changed.
// - Tsv: UTF-8, LF after every record; a backslash, TAB, LF and CR inside a field are written \\,
//   \t, \n and \r, so every record is one line and every field reads back exactly.
// - JsonLines: one JSON object per line, UTF-8, keys in column order; a group that took no part
//   is null, and an unpaired surrogate is written as its \u escape.
enum class ExportFormat
{
    Csv,
    Tsv,
    JsonLines
};

// The column titles: "序号", "匹配文本", "子匹配文本 (1)" … "子匹配文本 (groupCount)", then
// "起始位置", "长度", "行号", "列号". 序号 counts from 1; 起始位置 and 长度 are counted in
// characters of the text (a surrogate pair is one) from 0, 行号 and 列号 from 1 (see TextPosition).
QStringList exportColumnTitles(int groupCount);

// One field of each form, as it stands between the separators.
QString csvField(QStringView text);
QString tsvField(QStringView text);
QString jsonString(QStringView text);

// Receives the exported bytes in pieces of some tens of kilobytes; false stops the export.
using ByteSink = std::function<bool(QByteArrayView bytes)>;

// Writes the title row and one row per match. `progress` hears of rows done and to do every few
// thousand rows and can stop the export. Returns false when the sink or the progress stopped it.
bool writeMatchExport(const MatchCollection& matches, ExportFormat format, const ByteSink& sink,
                      const FileProgress& progress = {});

// Exports into the file at path, replacing it atomically (AtomicFileWriter).
FileWriteResult exportMatchesToFile(const QString& path, const MatchCollection& matches, ExportFormat format,
                                    const FileProgress& progress = {});
