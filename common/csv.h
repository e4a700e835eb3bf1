#pragma once
// Tables as spreadsheets write and read them (RFC 4180): cells separated by commas, rows by line
// breaks (CR LF or LF); a cell between double quotes may hold commas, line breaks and quotes
// (doubled). A byte-order mark is the caller's to strip or write.

#include <QList>
#include <QString>
#include <QStringList>

// The rows of a table; a blank line holds no row.
QList<QStringList> readCsv(const QString& text);
// One row, each cell quoted where it needs to be, ending with CR LF.
QString csvLine(const QStringList& cells);
